#pragma once

class QQuickWindow;

namespace velmora {

// Whether a screen is presented over the window's root screen: an alert or a sheet is open. The
// side menu slides beside the root rather than over it, and the progress loader is no screen, so
// neither counts.
bool isPresentingOverRoot(const QQuickWindow& window);

} // namespace velmora
