#pragma once
// Qt 6.4's Wayland input method reaches for the compositor's first input seat whenever a text
// field changes, and crashes where there is none (a headless compositor, a kiosk whose keyboard
// is not plugged in yet). Without a seat nothing can be typed, so there Velmora starts with no
// input method; everywhere else the desktop's input method stays (Hindi is typed through one).

#include <string>

namespace velmora {

// Whether the application object about to be made (for the platform plugin `platform` asks
// for, empty for Qt's own choice) should get no input method: it would connect to a Wayland
// display that announces no seat, and the user chose no input method (QT_IM_MODULE) themselves.
// Asks the display itself, over a connection of its own; not when the display is handed over
// as an open socket (WAYLAND_SOCKET), which only one connection may use.
bool withoutInputMethod(const std::string& platform);

} // namespace velmora
