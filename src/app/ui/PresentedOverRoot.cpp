#include "app/ui/PresentedOverRoot.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace velmora {

namespace {

// Items made by views and loaders have no QObject parent: the item tree is walked instead.
bool presentsOverRoot(const QQuickItem* item) {
    if (!item || !item->isVisible())
        return false;
    if (item->property("presentsOverRoot").toBool())
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [](const QQuickItem* child) { return presentsOverRoot(child); });
}

} // namespace

bool isPresentingOverRoot(const QQuickWindow& window) {
    // Popups are not items: they are found among the window's objects, not its items.
    const auto objects = window.findChildren<QObject*>();
    const bool popup = std::any_of(objects.begin(), objects.end(), [](const QObject* object) {
        return object->inherits("QQuickPopup") && !object->inherits("QQuickDrawer") &&
               object->objectName() != "loaderOverlay" && object->property("opened").toBool();
    });
    return popup || presentsOverRoot(window.contentItem());
}

} // namespace velmora
