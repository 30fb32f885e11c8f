/*
 * Checks the controller of the card that shows more apps in a carousel. A layout pass posts the
 * index of the centred app as a "scrollIndex" notification, and the controller, observing that
 * same name, sets the app's name from it. Time and notifications come from the test context, so
 * nothing is drawn.
 */
#include "ToolsTestContext.h"

#include "tools/ui/MoreAppCellController.h"

#include <gmock/gmock.h>

#include <QSignalSpy>

using namespace velmora;
using testing::ElementsAre;

namespace {

class MoreAppCellControllerTest : public testing::Test, protected test::ToolsTestContext {
protected:
    // The layout needs the view's size before it can give offsets. The context is a base class, so
    // it is ready before `cell` is made and outlives it.
    MoreAppCellControllerTest() { cell.prepare(380, 150); }
    MoreAppCellController cell{context(), 400};
};

} // namespace

TEST_F(MoreAppCellControllerTest, TheCentredAppIsNamedThroughTheNotification) {
    ASSERT_EQ(cell.appArray().size(), 11);
    EXPECT_EQ(cell.itemSide(), 100);
    cell.layoutPassed(cell.offsetCentring(4));
    EXPECT_EQ(cell.lblName(), cell.appArray()[4]);
    // Between two icons nothing is posted and the name stays.
    cell.layoutPassed(cell.offsetCentring(4) + 52);
    // 52 points is past this icon's half of 50 and short of the next, which begins at 55.
    EXPECT_EQ(cell.lblName(), cell.appArray()[4]);
}

TEST_F(MoreAppCellControllerTest, NotificationsWithoutAValidIndexAreIgnored) {
    notifications.post("scrollIndex", {{"indexPath", std::int64_t{2}}});
    const QString name = cell.lblName();
    EXPECT_EQ(name, cell.appArray()[2]);
    // No index, one of the wrong type, and one on each side of the valid 0 to 10.
    notifications.post("scrollIndex", {});
    notifications.post("scrollIndex", {{"indexPath", std::string("3")}});
    notifications.post("scrollIndex", {{"indexPath", std::int64_t{11}}});
    notifications.post("scrollIndex", {{"indexPath", std::int64_t{-1}}});
    EXPECT_EQ(cell.lblName(), name);
}

TEST_F(MoreAppCellControllerTest, TheFirstDragStopsTheAdvanceForGood) {
    QSignalSpy scrolls(&cell, &MoreAppCellController::scrollRequested);
    cell.startAutoScroll();
    queue.advance(1.5);
    cell.dragStarted();
    queue.advance(15);
    // One at the start and one at 1.5 seconds; the 15 seconds after the drag add none.
    ASSERT_EQ(scrolls.count(), 2);
    EXPECT_EQ(scrolls[1][0].toInt(), 1);
    EXPECT_FALSE(cell.autoScrolling());
}

TEST_F(MoreAppCellControllerTest, StorePages) {
    cell.moreTapped();
    cell.appTapped(0);
    // One past the last of the eleven apps: it opens nothing.
    cell.appTapped(11);
    queue.runDue();
    EXPECT_THAT(ui.opened, ElementsAre(settings.makerAppsStorePage, settings.ledgerleafStorePage));
    EXPECT_THAT(reporter.events, ElementsAre("more_app_tapped_in_tools"));
}

TEST_F(MoreAppCellControllerTest, OneRegistrationPerCellAndNoneAfterIt) {
    {
        MoreAppCellController other(context(), 400);
        EXPECT_EQ(notifications.observerCount("scrollIndex"), 2u);
    }
    // A registration left behind would have later posts call a controller that is gone.
    EXPECT_EQ(notifications.observerCount("scrollIndex"), 1u);
}
