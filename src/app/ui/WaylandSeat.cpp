/*
 * Decides whether to start without an input method. Environment checks come first; only if they
 * leave the question open does a short-lived Wayland connection list the display's globals and
 * look for a seat.
 */
#include "app/ui/WaylandSeat.h"

#include <wayland-client.h>

#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {

// A variable set to an empty string counts as unset.
bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Whether the Wayland display (WAYLAND_DISPLAY, else wayland-0) answers and announces no seat.
bool displayHasNoSeat() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool seat = false;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, wl_seat_interface.name) == 0)
                *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    // The listener runs inside the roundtrip below, while the local flag it writes to still
    // exists.
    wl_registry_add_listener(registry, &listener, &seat);
    // Every global is announced by the time the compositor answers.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    // A failed roundtrip proves nothing about seats, so the input method is then kept.
    return answered && !seat;
}

} // namespace

bool withoutInputMethod(const std::string& platform) {
    const bool wayland =
        platform.starts_with("wayland") || (platform.empty() && set("WAYLAND_DISPLAY"));
    if (!wayland || set("QT_IM_MODULE") || set("WAYLAND_SOCKET"))
        return false;
    return displayHasNoSeat();
}

} // namespace velmora
