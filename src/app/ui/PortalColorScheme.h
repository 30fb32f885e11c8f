#pragma once
// The desktop's light-or-dark preference as the XDG desktop portal publishes it
// ("color-scheme" in the "org.freedesktop.appearance" settings), read over D-Bus.
//
// The question is asked on a thread of its own, on a connection of its own (GDBus), and given
// up when its time is over, connection included: a session bus that accepts a connection and
// then never answers would otherwise hold whoever asked for as long as the bus library waits.

#include "app/AppDelegate.h"

#include <chrono>
#include <memory>
#include <string>

namespace velmora {

class PortalColorSchemeQuestion {
public:
    // Asks at once. `busAddress` empty: the session bus ($DBUS_SESSION_BUS_ADDRESS).
    explicit PortalColorSchemeQuestion(
        std::string busAddress = {},
        std::chrono::milliseconds timeout = std::chrono::milliseconds(250));
    // Gives the question up if it still runs; nobody waits for it.
    ~PortalColorSchemeQuestion();
    PortalColorSchemeQuestion(const PortalColorSchemeQuestion&) = delete;
    PortalColorSchemeQuestion& operator=(const PortalColorSchemeQuestion&) = delete;

    // Waits at most until `timeout` after the question was asked; unknown without a bus, a
    // portal, or an answer that names dark or light in time.
    DesktopColorScheme answer();

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// One question, waited for: at most `timeout` in all.
DesktopColorScheme
readPortalColorScheme(const std::string& busAddress = {},
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(250));

} // namespace velmora
