// The keypad's drag and its two arrangements, as plain rules.

#include "calculator/ui/KeypadArrangement.h"
#include "calculator/ui/KeypadDrag.h"

#include <QTest>

using namespace velmora;
using Phase = KeypadDrag::Phase;

// Feeds KeypadDrag pan phases by hand, with no widget or touch input. Offset 0 is the keypad in
// place; a downward drag has a positive translation and gives a negative offset, as far as
// hiddenOffset when dropped.
class KeypadTest : public QObject {
    Q_OBJECT

private slots:
    void hiddenOffsetDependsOnTheBottomInset() {
        KeypadDrag drag;
        drag.setScreenHeight(860, false);
        // With false the keypad goes 60 further: -421.4 - 60 = -481.4 for a height of 860, against
        // -421.4 with true.
        QCOMPARE(drag.hiddenOffset(), -0.49 * 860 - 60);
        drag.setScreenHeight(860, true);
        QCOMPARE(drag.hiddenOffset(), -0.49 * 860);
    }

    void dragEnds_data() {
        QTest::addColumn<QList<double>>("moves"); // translations while the drag changes
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("down");
        QTest::newRow("long drag down drops") << QList<double>{5, 20, 40} << 40.0 << true;
        // Together with the 6 below and the exact 10 in the next test, this pins the limit: more
        // than 10 drops, less than 10 snaps back.
        QTest::newRow("just over 10 drops") << QList<double>{4, 10.5} << 10.5 << true;
        QTest::newRow("short drag snaps back") << QList<double>{3, 6} << 6.0 << false;
        QTest::newRow("drag up stays") << QList<double>{-20, -40} << -40.0 << false;
    }
    void dragEnds() {
        QFETCH(QList<double>, moves);
        QFETCH(double, end);
        QFETCH(bool, down);
        KeypadDrag drag;
        drag.setScreenHeight(860, false);
        drag.handlePan(Phase::Began, 0);
        for (double t : moves) {
            drag.handlePan(Phase::Changed, t);
            // While the finger moves down the keypad follows it exactly; up does nothing.
            QCOMPARE(drag.offset(), t >= 0 ? -t : 0.0);
        }
        drag.handlePan(Phase::Ended, end);
        // QCOMPARE allows doubles a relative error only, so against 0.0 the offset must be exactly
        // zero, not merely close.
        QCOMPARE(drag.offset(), down ? drag.hiddenOffset() : 0.0);
    }

    // Ten itself is neither over nor under the limit, so ending the drag moves nothing and the
    // offset stays where the last Changed left it.
    void exactlyTenKeepsTheOffset() {
        KeypadDrag drag;
        drag.setScreenHeight(860, false);
        drag.handlePan(Phase::Began, 0);
        drag.handlePan(Phase::Changed, 10);
        drag.handlePan(Phase::Ended, 10);
        QCOMPARE(drag.offset(), -10.0);
    }

    void anyDragOnADroppedKeypadBringsItBack() {
        KeypadDrag drag;
        drag.setScreenHeight(860, false);
        drag.handlePan(Phase::Began, 0);
        // No Changed came before this, so the drop is decided by the translation given with Ended.
        drag.handlePan(Phase::Ended, 50);
        QVERIFY(drag.isDown());
        drag.handlePan(Phase::Began, 0);
        drag.handlePan(Phase::Changed, -30);
        // While the second drag is moving the keypad still counts as down; it comes back only when
        // that drag ends.
        QVERIFY(drag.isDown());
        drag.handlePan(Phase::Ended, -30);
        QCOMPARE(drag.offset(), 0.0);
    }

    void tapeDragBeginsUnlessTheKeypadIsDownOverATape() {
        KeypadDrag drag;
        drag.setScreenHeight(860, false);
        QVERIFY(drag.tapePanShouldBegin(false));
        QVERIFY(drag.tapePanShouldBegin(true));
        drag.handlePan(Phase::Began, 0);
        drag.handlePan(Phase::Ended, 80);
        // Of the four combinations of keypad position and argument, only a dropped keypad with
        // false refuses the tape's drag.
        QVERIFY(!drag.tapePanShouldBegin(false));
        QVERIFY(drag.tapePanShouldBegin(true));
    }

    void resetBringsADroppedKeypadBack() {
        KeypadDrag drag;
        drag.setScreenHeight(860, false);
        // The result says whether there was anything to bring back: false for a keypad already in
        // place, true after a drop.
        QVERIFY(!drag.resetKeypadPosition());
        drag.handlePan(Phase::Began, 0);
        drag.handlePan(Phase::Ended, 80);
        QVERIFY(drag.resetKeypadPosition());
        QCOMPARE(drag.offset(), 0.0);
    }

    void arrangements() {
        // The extra parentheses keep the commas of the array from splitting the macro's arguments.
        QCOMPARE(columnOrder(KeypadArrangement::Right), (std::array<int, 5>{0, 1, 2, 3, 4}));
        // Rows 1 to 5 become 5, 4, 1, 2, 3.
        QCOMPARE(columnOrder(KeypadArrangement::Left), (std::array<int, 5>{4, 3, 0, 1, 2}));
        QCOMPARE(arrangementForMode(1), KeypadArrangement::Right);
        QCOMPARE(arrangementForMode(0), KeypadArrangement::Left);
        // Of the three modes tried only 1 gives Right; 2 is treated like 0 and not refused.
        QCOMPARE(arrangementForMode(2), KeypadArrangement::Left);
    }
};

QTEST_GUILESS_MAIN(KeypadTest)
#include "KeypadTest.moc"
