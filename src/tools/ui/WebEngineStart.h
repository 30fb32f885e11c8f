#pragma once

namespace velmora {

// Prepares Qt WebEngine; call it before the QGuiApplication is made, saying whether Qt Quick
// draws the window in software. The web engine itself starts only when the first page opens.
// Chromium's sandbox stays on, except for root (as in CI and containers), which it refuses to
// run under.
void prepareWebEngine(bool windowDrawsInSoftware);

} // namespace velmora
