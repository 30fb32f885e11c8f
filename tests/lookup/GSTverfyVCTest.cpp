/*
 * Runs the GSTIN search screen from typed text to saved list. editText fills the field,
 * searchTapped sends the lookup and settle lets the answer arrive; a found taxpayer is then saved
 * under gstArray, listed in the table and announced through showDetails. The store keeps entries
 * oldest first while the table shows the newest on top, so the two orders run opposite ways. Tests
 * compare the recorded alerts, events, requests and opened pages to prove what happened and what
 * did not. Two parameterised suites cover repeated lookups and the entry rules of the field.
 */
#include "ScreenServices.h"

#include "base/PreferenceKeys.h"
#include "lookup/ui/GSTverfyVC.h"
#include "lookup/ui/PageViewVC.h"

#include <gmock/gmock.h>

#include <QAbstractItemModelTester>
#include <QPointer>

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Key = velmora::PreferenceKey;

namespace {

class GSTverfyVCTest : public test::ScreenServices {
protected:
    GSTverfyVCTest() {
        // Members with initialisers are built before this body runs, so screen already exists.
        // Connecting here means that a page opened by any later search or row choice lands in
        // opened.
        QObject::connect(screen.get(), &GSTverfyVC::showDetails,
                         [this](PageViewVC* details) { opened.emplace_back(details); });
        screen->viewWillAppear();
    }

    // Types `gstin` into the field and taps search, then lets the answer arrive.
    void search(const std::string& gstin) {
        // A failing ASSERT leaves only this helper, not the test that called it, so the calling
        // test runs on after the failure is recorded.
        ASSERT_TRUE(screen->editText(QString::fromStdString(gstin)));
        screen->searchTapped();
        ASSERT_TRUE(settle());
    }

    // Swipes row `row` away and answers the alert with `answer`; the alert as it was shown.
    RecordingPlatformUi::Alert deleteRow(int row, const std::string& answer) {
        screen->deleteRow(row);
        // ASSERT cannot be used in a function that returns a value, so the failure is added by
        // hand. Returning early also keeps back() from being called on an empty list.
        if (ui.alerts.empty()) {
            ADD_FAILURE() << "no alert";
            return {};
        }
        // A copy, taken before the answer, so the caller can still examine the alert whatever the
        // tap does to ui.alerts.
        auto shown = ui.alerts.back();
        EXPECT_TRUE(ui.tapAlertAction(answer));
        return shown;
    }

    // The GSTINs under "gstArray", oldest first; "<absent>" without the key.
    std::vector<std::string> stored() const {
        auto value = store->objectValue(Key::gstArray);
        // A missing key and an empty list are different results here: the first gives "<absent>",
        // the second an empty vector.
        if (!value)
            return {"<absent>"};
        std::vector<std::string> gstins;
        // An entry without a gstin shows up as "?" instead of throwing, so the comparison in the
        // test fails with a readable list.
        for (const auto& entry : value->toJson())
            gstins.push_back(entry.value("gstin", "?"));
        return gstins;
    }

    // The GSTINs the table shows, top first; nothing while it is hidden.
    std::vector<std::string> shown(GSTverfyVC& vc) const {
        std::vector<std::string> gstins;
        // Rows left in the model do not count while the table is hidden, because the user could
        // not see them.
        if (!vc.tableVisible())
            return gstins;
        auto* rows = vc.rows();
        for (int i = 0; i < rows->rowCount(); ++i)
            gstins.push_back(
                rows->data(rows->index(i), SavedLookupsModel::GstinRole).toString().toStdString());
        return gstins;
    }
    std::vector<std::string> shown() const { return shown(*screen); }

    // Must stay above tester, whose initialiser calls screen->rows(); members are built in the
    // order of declaration.
    std::unique_ptr<GSTverfyVC> screen = std::make_unique<GSTverfyVC>(context());
    // Checks the model's consistency as rows come and go. In Fatal mode a breach aborts the run,
    // so even tests that never look at the table guard its signals.
    QAbstractItemModelTester tester{screen->rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal};
    // Owned by the screen, as the pages are.
    std::vector<QPointer<PageViewVC>> opened;
};

TEST_F(GSTverfyVCTest, AFoundTaxpayerIsSavedAndOpened) {
    search(test::kUma);

    EXPECT_THAT(reporter.events, ElementsAre("search_GSTIN"));
    ASSERT_EQ(opened.size(), 1u);
    auto expected =
        test::readJsonFile(test::kSandboxFixtures + "/searchGstin/27AAPFU0939F1ZV.json");
    // gstDict does not carry the null field, so the key has to leave the expected object before
    // the two can be equal.
    expected.erase("cancellationDate"); // null in the answer
    EXPECT_EQ(opened[0]->gstDict(), expected);
    EXPECT_THAT(stored(), ElementsAre(test::kUma));
    EXPECT_THAT(shown(), ElementsAre(test::kUma));
    auto* rows = screen->rows();
    EXPECT_EQ(rows->data(rows->index(0), SavedLookupsModel::NameRole), "UMA PRAKASH FABRICS");
    EXPECT_THAT(requests(1), ElementsAre("/wisdom/rest/searchGstin?gstin=27AAPFU0939F1ZV"));
    EXPECT_THAT(ui.alerts, IsEmpty());
}

struct DuplicateRow {
    // Becomes part of the generated test name, so it must be unique in the suite and free of
    // spaces and punctuation.
    const char* name;
    // The searches in the order they are made; stored is what gstArray must hold after the last
    // one, oldest first.
    std::vector<std::string> typed;
    std::vector<std::string> stored;
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const DuplicateRow& row, std::ostream* out) {
    *out << row.name;
}

class GSTverfyDuplicates : public GSTverfyVCTest,
                           public testing::WithParamInterface<DuplicateRow> {};

TEST_P(GSTverfyDuplicates, OneEntryPerGstinAsTyped) {
    for (const auto& gstin : GetParam().typed)
        search(gstin);
    EXPECT_EQ(stored(), GetParam().stored);
    // Every lookup opens the details with the fresh answer, saved before or not.
    EXPECT_EQ(opened.size(), GetParam().typed.size());
    EXPECT_EQ(reporter.events.size(), GetParam().typed.size());
}

// In LowerCaseAfterUpperCase the second text differs from the first, so a second entry is added,
// yet both read kUma because the saved gstin comes from the answer. In ThreeTaxpayers the third
// search repeats kUma: nothing is added, and the entry keeps its first place instead of moving to
// the end.
INSTANTIATE_TEST_SUITE_P(
    Lookups, GSTverfyDuplicates,
    testing::Values(DuplicateRow{"SameGstinTwice", {test::kUma, test::kUma}, {test::kUma}},
                    // The answer carries the GSTIN in capitals; the typed text decides.
                    DuplicateRow{"LowerCaseAfterUpperCase",
                                 {test::kUma, test::kUmaLowerCase},
                                 {test::kUma, test::kUma}},
                    DuplicateRow{"ThreeTaxpayers",
                                 {test::kUma, test::kSahyadri, test::kUma, test::kThamira},
                                 {test::kUma, test::kSahyadri, test::kThamira}}),
    [](const auto& info) { return info.param.name; });

TEST_F(GSTverfyVCTest, DeletingTheMiddleEntryKeepsTheOthersInOrder) {
    for (auto gstin : {test::kUma, test::kSahyadri, test::kThamira})
        search(gstin);
    EXPECT_THAT(shown(), ElementsAre(test::kThamira, test::kSahyadri, test::kUma));

    // Table row 1 is kSahyadri, with one newer entry above it and one older below.
    auto alert = deleteRow(1, "Delete");

    EXPECT_EQ(alert.title, "Remove List?");
    EXPECT_EQ(alert.message, "You can't restore list after delete.");
    EXPECT_EQ(alert.presenter, "GSTverfyVC");
    ASSERT_EQ(alert.actions.size(), 2u);
    EXPECT_EQ(alert.actions[0].title, "Cancel");
    EXPECT_EQ(alert.actions[0].style, AlertAction::Style::Cancel);
    EXPECT_EQ(alert.actions[1].title, "Delete");
    EXPECT_EQ(alert.actions[1].style, AlertAction::Style::Destructive);
    EXPECT_THAT(stored(), ElementsAre(test::kUma, test::kThamira));
    EXPECT_THAT(shown(), ElementsAre(test::kThamira, test::kUma));

    // Leaving and opening the screen again, after a restart too, shows the same list.
    reopenStore();
    // A second screen with a fresh context, so its rows can only come from what was stored, not
    // from the first screen's model.
    GSTverfyVC reopened(context());
    reopened.viewWillAppear();
    EXPECT_THAT(shown(reopened), ElementsAre(test::kThamira, test::kUma));
}

TEST_F(GSTverfyVCTest, CancelChangesNothing) {
    search(test::kUma);
    search(test::kSahyadri);

    // Row 0 is the newest entry, kSahyadri; it must survive in the store and in the table.
    deleteRow(0, "Cancel");

    EXPECT_THAT(stored(), ElementsAre(test::kUma, test::kSahyadri));
    EXPECT_THAT(shown(), ElementsAre(test::kSahyadri, test::kUma));
}

TEST_F(GSTverfyVCTest, DeletingTheLastEntryRemovesTheListUntilTheNextLookup) {
    search(test::kUma);
    deleteRow(0, "Delete");

    EXPECT_FALSE(screen->tableVisible());
    // The key goes away with the last entry; an empty list is not left behind. The search that
    // follows has to create it anew.
    EXPECT_FALSE(store->has(Key::gstArray));

    search(test::kThamira);
    EXPECT_TRUE(screen->tableVisible());
    EXPECT_THAT(stored(), ElementsAre(test::kThamira));
    EXPECT_THAT(shown(), ElementsAre(test::kThamira));
}

TEST_F(GSTverfyVCTest, OfflineSearchSendsNothingAndLogsNothing) {
    online = false;
    ASSERT_TRUE(screen->editText(test::kUma));
    screen->searchTapped();
    // No answer is to be expected, so there is nothing to settle; running what is due brings out
    // anything the tap may have queued.
    queue.runDue();

    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "No Internet Connection");
    EXPECT_EQ(ui.alerts[0].message, "Please check your internet connection and try again.");
    EXPECT_EQ(ui.alerts[0].presenter, "GSTverfyVC");
    EXPECT_THAT(reporter.events, IsEmpty());
    // The connection is checked before the loader appears and before the event is logged.
    EXPECT_EQ(ui.loaderShows, 0);
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_FALSE(store->has(Key::gstArray));
}

TEST_F(GSTverfyVCTest, AnUnknownGstinIsReportedAndNotSaved) {
    // Fifteen characters long, so the field takes it and the search goes out; the refusal comes
    // with the answer.
    search("27AAAAA0000A1Z0");

    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "Invalid GSTIN");
    EXPECT_EQ(ui.alerts[0].message, "Please enter a correct GSTIN.");
    // The request went out, so the search counts.
    EXPECT_THAT(reporter.events, ElementsAre("search_GSTIN"));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(store->has(Key::gstArray));
    EXPECT_FALSE(screen->tableVisible());
}

TEST_F(GSTverfyVCTest, AFailedRequestIsNotTheGstinsFault) {
    // The online check says yes while the address accepts no connection, so the request itself
    // fails. That must lead to a different alert from both the offline case and an unknown GSTIN.
    TaxpayerLookup unreachable({services.network, queue, ui, [] { return true; }, console.log()},
                               test::closedBaseAddress());
    // Hides the fixture's screen, because the lookup is handed over on construction. It still
    // shares the fixture's store, ui and reporter, which the checks below read.
    GSTverfyVC screen({*store, queue, ui, reporter, unreachable, services.filings});
    ASSERT_TRUE(screen.editText(test::kUma));
    screen.searchTapped();
    ASSERT_TRUE(settle());

    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "Lookup Failed");
    EXPECT_EQ(ui.alerts[0].message, "Could not reach the GSTIN service. Please try again later.");
    EXPECT_THAT(reporter.events, ElementsAre("search_GSTIN"));
    EXPECT_FALSE(store->has(Key::gstArray));
}

TEST_F(GSTverfyVCTest, WithoutALookupServiceNothingIsSentAndThePortalIsOffered) {
    // Hides the fixture's list of pages and collects addresses instead. The lambda below holds it
    // by reference, so it is declared before the lookup that keeps the lambda.
    std::vector<std::string> opened;
    // The last argument pairs the portal address with the function that opens it; the test's
    // function only notes the address, so no browser is started.
    TaxpayerLookup placeholder(
        {services.network, queue, ui, [] { return true; }, console.log()},
        "https://lookup.velmora.invalid",
        {"https://services.gst.gov.in/services/searchtp",
         [&opened](const std::string& address) { opened.push_back(address); }});
    GSTverfyVC screen({*store, queue, ui, reporter, placeholder, services.filings});
    ASSERT_TRUE(screen.editText(test::kUma));
    screen.searchTapped();

    // Checked without settling: the alert must be there as soon as searchTapped returns, as no
    // request is made.
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "GSTIN Lookup Not Set Up");
    EXPECT_EQ(ui.loaderShows, 0);
    EXPECT_THAT(reporter.events, IsEmpty());
    // The portal is opened by this choice in the alert, not by the failed search itself.
    EXPECT_TRUE(ui.tapAlertAction("Search on GST Portal"));
    EXPECT_THAT(opened, ElementsAre("https://services.gst.gov.in/services/searchtp"));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(GSTverfyVCTest, CancelAbandonsTheSearch) {
    ASSERT_TRUE(screen->editText(test::kUma));
    screen->searchTapped();
    ASSERT_TRUE(ui.cancelLoader());
    // The loader goes at once, before the answer has come.
    EXPECT_FALSE(ui.loaderVisible);

    // The answer arrives after all and is dropped: nothing saved, opened or shown.
    EXPECT_EQ(requests(1).size(), 1u);
    // Waits up to five seconds for the late answer. Without it the checks below could pass merely
    // because nothing had arrived yet.
    EXPECT_TRUE(queue.waitAndRun(std::chrono::seconds(5)));
    queue.runDue();
    EXPECT_THAT(ui.alerts, IsEmpty());
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(store->has(Key::gstArray));
    EXPECT_FALSE(ui.loaderVisible);
}

TEST_F(GSTverfyVCTest, AdvisoryLineOnceFifteenCharactersAreTyped) {
    struct Row {
        const char* typed;
        std::string advisory;
        bool problem;
    };
    // At 14 characters there is no advice yet. The good GSTIN is taken apart as state code 27,
    // Maharashtra, and the PAN in characters 3 to 12. The last row has 15 characters in the field
    // and so gets advice, but its length is judged after trimming, which leaves 14.
    const Row rows[] = {
        {"27AAPFU0939F1Z", "", false},
        {"27AAPFU0939F1ZV", "Maharashtra · Firm · PAN AAPFU0939F", false},
        {"27AAPFU0939F1ZW", "Check character should be V — a typing mistake?", true},
        {"27aapfu0939f1zv", "GSTINs are written in capitals", true},
        {"40AAPFU0939F1ZV", "Unknown state code 40", true},
        // Read as it will be sent.
        {" 27AAPFU0939F1Z", "A GSTIN has 15 characters, not 14", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        ASSERT_TRUE(screen->editText(row.typed));
        EXPECT_EQ(screen->advisory().toStdString(), row.advisory);
        EXPECT_EQ(screen->advisoryIsProblem(), row.problem);
    }
    // Advice only: a mistyped GSTIN is still sent as typed.
    ASSERT_TRUE(screen->editText("27AAPFU0939F1ZW"));
    EXPECT_TRUE(screen->searchLook().enabled);
}

TEST_F(GSTverfyVCTest, SurroundingSpaceIsTrimmedBeforeSending) {
    // Fifteen characters with the space: fourteen are sent, and the service refuses them.
    search(" 27AAPFU0939F1Z");
    EXPECT_THAT(requests(1), ElementsAre("/wisdom/rest/searchGstin?gstin=27AAPFU0939F1Z"));
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "Invalid GSTIN");
}

TEST_F(GSTverfyVCTest, ChoosingASavedEntryOpensItWithoutALookup) {
    search(test::kUma);
    search(test::kThamira);
    // The two searches opened pages and logged events of their own; clearing both lists and noting
    // the request count leaves only the effect of selectRow to be seen.
    opened.clear();
    reporter.events.clear();
    auto sent = requests(2).size();

    // kThamira was saved last and sits in row 0, so row 1 is kUma.
    screen->selectRow(1);

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->strGSTnumber(), test::kUma);
    EXPECT_THAT(reporter.events, IsEmpty());
    EXPECT_EQ(requests().size(), sent);
}

TEST_F(GSTverfyVCTest, ScreenGoneBeforeTheAnswerChangesNothing) {
    ASSERT_TRUE(screen->editText(test::kUma));
    screen->searchTapped();
    // Destroys the screen while its request is under way. The answer still arrives during settle
    // and must neither reach the deleted screen nor save anything.
    screen.reset();
    ASSERT_TRUE(settle());
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(store->has(Key::gstArray));
}

// The field under the entry rules, step by step: the text it then holds, the search button and
// the keyboard.
struct EditRow {
    const char* name;
    // Each entry is the whole text the field would hold after that edit, not the characters added
    // by it.
    std::vector<std::string> edits;
    std::string text;
    bool enabled;
    // True for the digit keyboard, false for the full one, judged by the text left in the field
    // after the last edit.
    bool digitPad;
};

void PrintTo(const EditRow& row, std::ostream* out) {
    *out << row.name;
}

class GSTverfyField : public GSTverfyVCTest, public testing::WithParamInterface<EditRow> {};

TEST_P(GSTverfyField, FollowsTheEntryRules) {
    const auto& row = GetParam();
    // The result of editText is ignored on purpose, since some rows contain a refused edit; the
    // text left in the field shows the outcome.
    for (const auto& edit : row.edits)
        screen->editText(QString::fromStdString(edit));
    EXPECT_EQ(screen->text().toStdString(), row.text);
    auto look = screen->searchLook();
    EXPECT_EQ(look.enabled, row.enabled);
    EXPECT_EQ(look.highlighted, row.enabled);
    EXPECT_DOUBLE_EQ(look.opacity, row.enabled ? 1.0 : 0.6);
    EXPECT_EQ(screen->digitPad(), row.digitPad);
}

// A refused edit leaves both text and keyboard as they were: LongPasteRefusedWhole ends empty with
// the digit pad, not cut to 15 characters. The keyboard suits what comes next in a GSTIN: letters
// after "27", the digits 0939 after "27AAPFU". Only the length enables the button, so lower case
// passes too.
INSTANTIATE_TEST_SUITE_P(
    Edits, GSTverfyField,
    testing::Values(EditRow{"Empty", {}, "", false, true},
                    EditRow{"Fourteen", {"27AAPFU0939F1Z"}, "27AAPFU0939F1Z", false, false},
                    EditRow{"Fifteen", {"27AAPFU0939F1ZV"}, "27AAPFU0939F1ZV", true, false},
                    EditRow{"SixteenthRefused",
                            {"27AAPFU0939F1ZV", "27AAPFU0939F1ZVX"},
                            "27AAPFU0939F1ZV",
                            true,
                            false},
                    EditRow{"LongPasteRefusedWhole", {"27AAPFU0939F1ZV12345"}, "", false, true},
                    EditRow{"OneDeletedFromFifteen",
                            {"27AAPFU0939F1ZV", "27AAPFU0939F1Z"},
                            "27AAPFU0939F1Z",
                            false,
                            false},
                    EditRow{"TwoCharacters", {"27"}, "27", false, false},
                    EditRow{"SevenCharacters", {"27AAPFU"}, "27AAPFU", false, true},
                    EditRow{"ElevenCharacters", {"27AAPFU0939"}, "27AAPFU0939", false, false},
                    EditRow{"TwelveCharacters", {"27AAPFU0939F"}, "27AAPFU0939F", false, true},
                    EditRow{"Thirteen", {"27AAPFU0939F1"}, "27AAPFU0939F1", false, false},
                    EditRow{"LowerCaseKept", {"27aapfu0939f1zv"}, "27aapfu0939f1zv", true, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
