/*
 * Drives a MyGSTVC screen by typed text and button taps, then checks its field, buttons and detail
 * rows together with the preference store, the alerts and the logged events. Most tests open a
 * screen and look up a GSTIN through add(), which returns only after the answer has been handled.
 * The store belongs to the test and not to the screen, so a second screen opened in the same test
 * starts from what the first one saved. QR sheets are caught from the presentQr signal, which is
 * connected before the screen is handed to the test.
 */
#include "ScreenServices.h"

#include "base/PreferenceKeys.h"
#include "lookup/QrImage.h"
#include "lookup/ui/GSTQRVC.h"
#include "lookup/ui/MyGSTVC.h"

#include <gmock/gmock.h>

#include <QPointer>

using namespace velmora;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Key = velmora::PreferenceKey;

namespace {

class MyGSTVCTest : public test::ScreenServices {
protected:
    std::unique_ptr<MyGSTVC> open() {
        auto screen = std::make_unique<MyGSTVC>(context());
        // The lambda captures the test object, so the screen must not outlive it; screens are
        // locals of the test body and go first.
        QObject::connect(screen.get(), &MyGSTVC::presentQr,
                         [this](GSTQRVC* sheet) { sheets.emplace_back(sheet); });
        return screen;
    }

    // ASSERT_TRUE needs a void function, and a failure here leaves add() alone: the calling test
    // still runs its remaining checks.
    void add(MyGSTVC& screen, const std::string& gstin) {
        ASSERT_TRUE(screen.editText(QString::fromStdString(gstin)));
        screen.buttonTapped(MyGSTVC::AddTag);
        ASSERT_TRUE(settle());
    }

    std::vector<std::string> values(MyGSTVC& screen) {
        std::vector<std::string> out;
        auto* model = screen.details();
        for (int i = 0; i < model->rowCount(); ++i)
            out.push_back(
                model->data(model->index(i), DetailRowsModel::ValueRole).toString().toStdString());
        return out;
    }

    // add enabled, add highlighted, "Update GSTIN", generate enabled, generate highlighted.
    static std::vector<bool> buttons(const MyGSTVC& screen) {
        return {screen.addLook().enabled, screen.addLook().highlighted, screen.addReadsUpdate(),
                screen.generateLook().enabled, screen.generateLook().highlighted};
    }

    // Owned by the screen, as the sheet is.
    std::vector<QPointer<GSTQRVC>> sheets;
};

// The three button states the tests expect, in the order buttons() returns them. With a complete
// record stored, the add button reads "Update GSTIN" and the QR button is on; an edit to another
// GSTIN of fifteen characters turns the add button on as well.
const std::vector<bool> kLayout = {false, false, false, false, false};
const std::vector<bool> kStored = {false, false, true, true, true};
const std::vector<bool> kEditedStored = {true, true, true, true, true};

TEST_F(MyGSTVCTest, NothingStoredShowsAnEmptyScreen) {
    auto screen = open();
    EXPECT_EQ(screen->text(), "");
    EXPECT_EQ(screen->details()->rowCount(), 0);
    EXPECT_EQ(buttons(*screen), kLayout);
}

TEST_F(MyGSTVCTest, ALookupStoresTheRecordAndSettlesTheButtons) {
    auto screen = open();
    add(*screen, test::kUma);

    EXPECT_THAT(reporter.events, ElementsAre("add_my_gstin"));
    auto stored = store->objectValue(Key::myGST);
    ASSERT_TRUE(stored);
    auto expected =
        test::readJsonFile(test::kSandboxFixtures + "/searchGstin/27AAPFU0939F1ZV.json");
    // The cancellation date must not reach the store, so it is taken out of the sandbox answer
    // before comparing. Erasing a key that is absent does nothing.
    expected.erase("cancellationDate");
    // The record is stored as the single element of an array, not as a bare object.
    EXPECT_EQ(stored->toJson(), json::array({expected}));
    EXPECT_EQ(screen->text(), test::kUma);
    EXPECT_EQ(screen->gstNumber(), test::kUma);
    EXPECT_EQ(buttons(*screen), kStored);
    // The registration date is reformatted on this screen: Jul 01 2017 here, where PageViewVC
    // shows 2017-07-01 for the same record.
    EXPECT_THAT(values(*screen),
                ElementsAre("UMA PRAKASH FABRICS", "UMA FABRICS", "Jul 01 2017",
                            "Maharashtra - Mumbai - Bhuleshwar Ward",
                            "Mumbai South - Division I - Range III", "Partnership", "Regular",
                            "Wholesale Business Retail Business Warehouse / Depot", "Active"));
    EXPECT_THAT(ui.alerts, IsEmpty());

    // The next visit shows the same.
    auto again = open();
    // No lookup ran on this second screen, so its text and buttons can come only from the store.
    EXPECT_EQ(again->text(), test::kUma);
    EXPECT_EQ(buttons(*again), kStored);
}

TEST_F(MyGSTVCTest, TheAddButtonFollowsEditsAgainstTheStoredGstin) {
    auto screen = open();
    add(*screen, test::kUma);

    struct Step {
        const char* text;
        std::vector<bool> buttons;
    };
    // The steps run in order on one screen, each starting from the state the last one left. The
    // first has fourteen characters and keeps the add button off; the second has fifteen and
    // differs from the stored GSTIN, so the button goes on; the third must turn it off again.
    const Step steps[] = {
        {"27AAPFU0939F1Z", kStored},        // fourteen: disabled
        {"27AAPFU0939F1ZX", kEditedStored}, // another GSTIN of fifteen
        {"27AAPFU0939F1Z", kStored},        // short again
        {"27AAPFU0939F1ZV", kStored},       // the stored GSTIN typed back
        {"27aapfu0939f1zv", kEditedStored}, // letter case counts
        {"", kStored},                      // the QR button stays on
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(screen->editText(step.text));
        EXPECT_EQ(buttons(*screen), step.buttons) << step.text;
    }
}

TEST_F(MyGSTVCTest, ASecondLookupReplacesTheStoredRecord) {
    auto screen = open();
    add(*screen, test::kUma);
    add(*screen, test::kSahyadri);

    auto stored = store->objectValue(Key::myGST);
    // Both halves are needed before the size is read: a value must exist and it must be an array.
    ASSERT_TRUE(stored && stored->asArray());
    ASSERT_EQ(stored->asArray()->size(), 1u);
    EXPECT_EQ(stored->toJson()[0]["gstin"], test::kSahyadri);
    EXPECT_EQ(screen->text(), test::kSahyadri);
    EXPECT_EQ(values(*screen)[0], "SAHYADRI KITCHENWARE PRIVATE LIMITED");
    EXPECT_THAT(reporter.events, ElementsAre("add_my_gstin", "add_my_gstin"));
}

TEST_F(MyGSTVCTest, AFailedLookupKeepsTheStoredRecord) {
    auto screen = open();
    add(*screen, test::kUma);
    // Fifteen characters long, so it is refused by the lookup and not for its length. The field
    // keeps the refused text while the store keeps the earlier record.
    add(*screen, "27AAAAA0000A1Z0");

    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "Invalid GSTIN");
    EXPECT_EQ(store->objectValue(Key::myGST)->toJson()[0]["gstin"], test::kUma);
    EXPECT_EQ(screen->text(), "27AAAAA0000A1Z0");
}

TEST_F(MyGSTVCTest, OfflineTheTapStillCounts) {
    online = false;
    auto screen = open();
    ASSERT_TRUE(screen->editText(test::kUma));
    screen->buttonTapped(MyGSTVC::AddTag);
    // The offline alert needs no network answer, so running the work already due is enough to
    // bring it up.
    queue.runDue();

    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "No Internet Connection");
    EXPECT_EQ(ui.alerts[0].presenter, "MyGSTVC");
    EXPECT_THAT(reporter.events, ElementsAre("add_my_gstin"));
    EXPECT_FALSE(store->has(Key::myGST));
}

TEST_F(MyGSTVCTest, AStoredRecordWithIncompleteDetailsFillsOnlyTheField) {
    // The record has a GSTIN and none of the other details. The table then has nine blank rows,
    // not zero as with an empty store, and the buttons stay as if nothing were stored.
    store->set(Key::myGST, Value::fromJson(json::array({{{"gstin", test::kThamira}}})));
    auto screen = open();
    EXPECT_EQ(screen->text(), test::kThamira);
    EXPECT_EQ(values(*screen), std::vector<std::string>(9, ""));
    EXPECT_EQ(buttons(*screen), kLayout);
}

TEST_F(MyGSTVCTest, TheQrCodeIsOfTheFieldsText) {
    auto screen = open();
    add(*screen, test::kUma);
    // Another text than the stored GSTIN, with a space in front that is trimmed away.
    ASSERT_TRUE(screen->editText(" 29AAKCS2741R1Z"));
    // Connected after the lookup and the edit, so the count covers the generate tap alone.
    int endEditing = 0;
    QObject::connect(screen.get(), &MyGSTVC::endEditing, [&] { ++endEditing; });

    screen->buttonTapped(MyGSTVC::GenerateTag);

    EXPECT_EQ(endEditing, 1);
    ASSERT_EQ(sheets.size(), 1u);
    // Fourteen characters are left after trimming, so a QR code does not need a full GSTIN.
    auto expected = qrImage("29AAKCS2741R1Z");
    ASSERT_TRUE(expected);
    EXPECT_EQ(sheets[0]->qrImage().pixels, expected->pixels);
    EXPECT_EQ(sheets[0]->image().size(), QSize(200, 200));
    // Logged once the sheet is up, not before, and only once.
    EXPECT_THAT(reporter.events, ElementsAre("add_my_gstin"));
    // Called twice to show that a repeated notice adds no second event.
    sheets[0]->presented();
    sheets[0]->presented();
    EXPECT_THAT(reporter.events, ElementsAre("add_my_gstin", "generate_qr_tapped"));
    EXPECT_THAT(ui.alerts, IsEmpty());
}

TEST_F(MyGSTVCTest, TextOutsideAsciiHasNoQrCode) {
    auto screen = open();
    // The last two bytes are one accented letter in UTF-8, so the text has fifteen characters but
    // sixteen bytes. No sheet opens and no QR event is logged.
    ASSERT_TRUE(screen->editText("27AAPFU0939F1Z\xC3\x89"));
    screen->buttonTapped(MyGSTVC::GenerateTag);

    EXPECT_THAT(sheets, IsEmpty());
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "Invalid GSTIN");
    EXPECT_EQ(ui.alerts[0].message, "Please enter a correct GSTIN.");
    ASSERT_EQ(ui.alerts[0].actions.size(), 1u);
    EXPECT_EQ(ui.alerts[0].actions[0].title, "OK");
    EXPECT_THAT(reporter.events, IsEmpty());
}

} // namespace
