/*
 * Drives the QR sheet on a test clock: queue.advance moves time on, and sheetBottom tells where
 * the sheet is, 0 when up and -400 on a phone or -600 on a tablet when down. viewDidLoad starts
 * the wait before the slide up, and closing lowers the sheet first and emits dismissed later.
 */
#include "ScreenServices.h"

#include "lookup/QrImage.h"
#include "lookup/ui/GSTQRVC.h"

#include <gmock/gmock.h>

#include <QSignalSpy>

using namespace velmora;
using testing::IsEmpty;

namespace {

class GSTQRVCTest : public test::ScreenServices {
protected:
    std::unique_ptr<GSTQRVC> sheet(bool tablet) {
        return std::make_unique<GSTQRVC>(context(tablet), *qrImage(test::kUma), test::kUma, [] {});
    }
};

TEST_F(GSTQRVCTest, SlidesUpAfterATenthAndAwayBeforeItIsDismissed) {
    for (bool tablet : {false, true}) {
        const double hidden = tablet ? -600 : -400;
        auto qr = sheet(tablet);
        QSignalSpy dismissed(qr.get(), &GSTQRVC::dismissed);
        qr->viewDidLoad();
        EXPECT_EQ(qr->sheetBottom(), hidden);
        queue.advance(0.09);
        EXPECT_EQ(qr->sheetBottom(), hidden);
        queue.advance(0.01);
        EXPECT_EQ(qr->sheetBottom(), 0);

        qr->closeTapped();
        EXPECT_EQ(qr->sheetBottom(), hidden);
        // Dismissal is due 0.3 s after closing, so at 0.29 s it must still be outstanding.
        queue.advance(0.29);
        EXPECT_EQ(dismissed.count(), 0);
        // Another tap while it slides changes nothing.
        qr->handleTap();
        queue.advance(0.01);
        EXPECT_EQ(dismissed.count(), 1);
        // Time enough for a second dismissal to show, had the extra tap scheduled one.
        queue.advance(1);
        EXPECT_EQ(dismissed.count(), 1);
    }
}

TEST_F(GSTQRVCTest, ClosedBeforeItCameUpStaysDown) {
    auto qr = sheet(false);
    qr->viewDidLoad();
    qr->handleTap();
    // The slide up set by viewDidLoad would fall due now; the earlier tap must have overruled it.
    queue.advance(0.1);
    EXPECT_EQ(qr->sheetBottom(), -400);
}

TEST_F(GSTQRVCTest, SharesItsPictureAnchoredOnATablet) {
    for (bool tablet : {false, true}) {
        // Both passes record into the same ui, and the size check below expects one share.
        ui.shares.clear();
        auto qr = sheet(tablet);
        qr->shareTapped(QRectF(20, 700, 140, 46));

        ASSERT_EQ(ui.shares.size(), 1u);
        const auto& share = ui.shares[0];
        ASSERT_EQ(share.items.size(), 1u);
        EXPECT_EQ(share.items[0].kind, ShareItem::Kind::Image);
        EXPECT_EQ(share.items[0].image.pixels, qrImage(test::kUma)->pixels);
        EXPECT_EQ(share.items[0].text, test::kUma);
        EXPECT_EQ(share.presenter, "GSTQRVC");
        // The anchor carries the tapped rectangle, hence y 700 and width 140.
        EXPECT_EQ(share.anchor.has_value(), tablet);
        if (tablet) {
            EXPECT_EQ(share.anchor->view, "btnShare");
            EXPECT_EQ(share.anchor->y, 700);
            EXPECT_EQ(share.anchor->width, 140);
        }
    }
    EXPECT_THAT(reporter.events, IsEmpty());
}

} // namespace
