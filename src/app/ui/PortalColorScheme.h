#pragma once
// The desktop's light-or-dark preference as the XDG desktop portal publishes it
// ("color-scheme" in the "org.freedesktop.appearance" settings), read over D-Bus.

#include "app/AppDelegate.h"

#include <QDBusConnection>

#include <chrono>

namespace velmora {

// One question to the portal on `bus`, waiting at most `timeout` (it is asked on the way to the
// first window); unknown without a bus, a portal, or an answer that names dark or light.
DesktopColorScheme
readPortalColorScheme(const QDBusConnection& bus,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(250));

} // namespace velmora
