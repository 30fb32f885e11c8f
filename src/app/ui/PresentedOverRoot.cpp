#include "app/ui/PresentedOverRoot.h"

#include <QQuickWindow>

#include <algorithm>

namespace velmora {

bool isPresentingOverRoot(const QQuickWindow& window) {
    // Popups are not items: they are found among the window's objects, not its items.
    const auto objects = window.findChildren<QObject*>();
    return std::any_of(objects.begin(), objects.end(), [](const QObject* object) {
        return object->inherits("QQuickPopup") && !object->inherits("QQuickDrawer") &&
               object->objectName() != "loaderOverlay" && object->property("opened").toBool();
    });
}

} // namespace velmora
