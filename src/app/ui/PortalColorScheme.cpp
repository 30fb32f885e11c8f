// GLib names a member "signals", which Qt defines as a keyword: GIO comes first, without it.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "app/ui/PortalColorScheme.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace velmora {

struct PortalColorSchemeQuestion::Shared {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<DesktopColorScheme> scheme;
    std::chrono::steady_clock::time_point deadline;
    GCancellable* cancellable = g_cancellable_new();
    ~Shared() { g_object_unref(cancellable); }
};

namespace {

// 0 is "no preference"; values beyond 2 may come one day and mean nothing to us yet.
DesktopColorScheme schemeOf(GVariant* reply) {
    GVariant* value = g_variant_get_child_value(reply, 0);
    // Read wraps the value in a second variant, which ReadOne does not; both are unwrapped.
    while (g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
        GVariant* inner = g_variant_get_variant(value);
        g_variant_unref(value);
        value = inner;
    }
    DesktopColorScheme scheme = DesktopColorScheme::unknown;
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) {
        const guint32 number = g_variant_get_uint32(value);
        scheme = number == 1   ? DesktopColorScheme::preferDark
                 : number == 2 ? DesktopColorScheme::preferLight
                               : DesktopColorScheme::unknown;
    }
    g_variant_unref(value);
    return scheme;
}

DesktopColorScheme ask(const std::string& busAddress, PortalColorSchemeQuestion::Shared& shared) {
    GCancellable* cancellable = shared.cancellable;
    GError* error = nullptr;
    gchar* address = busAddress.empty()
                         ? g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, cancellable, &error)
                         : g_strdup(busAddress.c_str());
    GDBusConnection* bus =
        address
            ? g_dbus_connection_new_for_address_sync(
                  address,
                  static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                    G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                  nullptr, cancellable, &error)
            : nullptr;
    g_free(address);
    DesktopColorScheme scheme = DesktopColorScheme::unknown;
    if (bus) {
        // Read rather than ReadOne: every portal version has it (ReadOne came later).
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            shared.deadline - std::chrono::steady_clock::now());
        GVariant* reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
            "org.freedesktop.portal.Settings", "Read",
            g_variant_new("(ss)", "org.freedesktop.appearance", "color-scheme"), nullptr,
            G_DBUS_CALL_FLAGS_NO_AUTO_START, static_cast<gint>(std::max<long>(1, left.count())),
            cancellable, &error);
        if (reply) {
            scheme = schemeOf(reply);
            g_variant_unref(reply);
        }
        g_dbus_connection_close(bus, nullptr, nullptr, nullptr);
        g_object_unref(bus);
    }
    g_clear_error(&error);
    return scheme;
}

} // namespace

PortalColorSchemeQuestion::PortalColorSchemeQuestion(std::string busAddress,
                                                     std::chrono::milliseconds timeout)
    : shared_(std::make_shared<Shared>()) {
    shared_->deadline = std::chrono::steady_clock::now() + timeout;
    // Detached, holding what it writes to: a bus library that waits on past the deadline keeps
    // only this thread, never the program or its quitting.
    std::thread([shared = shared_, address = std::move(busAddress)] {
        const DesktopColorScheme scheme = ask(address, *shared);
        const std::lock_guard lock(shared->mutex);
        shared->scheme = scheme;
        shared->answered.notify_all();
    }).detach();
}

PortalColorSchemeQuestion::~PortalColorSchemeQuestion() {
    g_cancellable_cancel(shared_->cancellable);
}

DesktopColorScheme PortalColorSchemeQuestion::answer() {
    std::unique_lock lock(shared_->mutex);
    if (!shared_->answered.wait_until(lock, shared_->deadline,
                                      [this] { return shared_->scheme.has_value(); })) {
        lock.unlock();
        g_cancellable_cancel(shared_->cancellable);
        return DesktopColorScheme::unknown;
    }
    return *shared_->scheme;
}

DesktopColorScheme readPortalColorScheme(const std::string& busAddress,
                                         std::chrono::milliseconds timeout) {
    return PortalColorSchemeQuestion(busAddress, timeout).answer();
}

} // namespace velmora
