#pragma once

#include <functional>

class QQuickWindow;

namespace velmora {

// Runs `then` once, on the window's thread, after the window's next frame is on screen; or after
// `fallbackMs` when no frame comes (a window that is never exposed must not stall start-up).
void afterNextFrame(QQuickWindow* window, std::function<void()> then, int fallbackMs = 1000);

} // namespace velmora
