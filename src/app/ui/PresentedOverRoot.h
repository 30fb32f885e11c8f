#pragma once

class QQuickWindow;

namespace velmora {

// Whether a screen is presented over the window's root screen: an alert, a sheet, a picker or
// the rating card is open (popups), or an item that presents screens says it shows one (its
// property presentsOverRoot: the tools catalogue, the screens pushed over the calculator). The
// side menu slides beside the root rather than over it, and the progress loader is no screen, so
// neither counts.
bool isPresentingOverRoot(const QQuickWindow& window);

} // namespace velmora
