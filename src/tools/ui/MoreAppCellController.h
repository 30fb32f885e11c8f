#pragma once

#include "tools/CarouselAutoScroll.h"
#include "tools/MoreApps.h"
#include "tools/ZoomAndSnapFlowLayout.h"
#include "tools/ui/ToolsScreenContext.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace velmora {

// The more-apps card: a carousel of the maker's other apps that zooms the centred icon, comes
// to rest with an icon centred, names the centred app and advances by itself every 1.5 seconds
// until the first drag. The view reports its scroll position; the card posts "scrollIndex" for
// the item at the middle and shows that app's name when the notification comes back.
class MoreAppCellController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ToolsListVC")
    Q_PROPERTY(QStringList appArray READ appArray CONSTANT)
    Q_PROPERTY(QString lblName READ lblName NOTIFY lblNameChanged)
    Q_PROPERTY(double itemSide READ itemSide NOTIFY layoutChanged)
    Q_PROPERTY(double sideInset READ sideInset NOTIFY layoutChanged)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(bool autoScrolling READ autoScrolling NOTIFY autoScrollingChanged)

public:
    MoreAppCellController(const ToolsScreenContext& context, double windowWidth,
                          QObject* parent = nullptr);
    ~MoreAppCellController() override;

    const QStringList& appArray() const { return names_; }
    const QString& lblName() const { return lblName_; }
    double itemSide() const { return layout_.itemSide(); }
    double sideInset() const { return layout_.sectionInsets().left; }
    static double spacing() { return ZoomAndSnapFlowLayout::minimumLineSpacing; }
    bool autoScrolling() const { return autoScroll_.running(); }

    Q_INVOKABLE static double zoom(double distance) {
        return ZoomAndSnapFlowLayout::zoom(distance);
    }
    // The carousel's size changed.
    Q_INVOKABLE void prepare(double width, double height);
    // A layout pass at this scroll position: posts the centred item's index.
    Q_INVOKABLE void layoutPassed(double contentX);
    Q_INVOKABLE double snapOffset(double proposedX) const { return layout_.snapOffset(proposedX); }
    Q_INVOKABLE double offsetCentring(int index) const;
    Q_INVOKABLE void startAutoScroll();
    // The user started dragging: the automatic advance stops for the rest of the card's life.
    Q_INVOKABLE void dragStarted();
    Q_INVOKABLE void moreTapped();
    // Opens the app's own store page.
    Q_INVOKABLE void appTapped(int index);

    void scrollIndex(const NotificationCenter::UserInfo& userInfo);

signals:
    void lblNameChanged();
    void layoutChanged();
    void autoScrollingChanged();
    // Scroll so that the item is centred, animated.
    void scrollRequested(int index);

private:
    void openStorePage(const std::string& address, const char* event);

    ToolsScreenContext context_;
    std::vector<MoreApp> apps_;
    QStringList names_;
    ZoomAndSnapFlowLayout layout_;
    CarouselAutoScroll autoScroll_;
    QString lblName_;
};

} // namespace velmora
