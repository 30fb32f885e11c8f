/*
 * Opens PageViewVC on a taxpayer record and checks its two segments: the details, which come from
 * the record alone, and the filings, which are requested when segment 1 is chosen. choose() taps a
 * segment and waits for any answer, after which the tests read the models and the log of requests.
 * A list with rows is kept for later visits, while an empty one is requested again.
 * filingsAnswered() separates an empty answer from a fetch that was never made.
 */
#include "ScreenServices.h"

#include "lookup/TaxpayerRecord.h"
#include "lookup/ui/PageViewVC.h"

#include <gmock/gmock.h>

#include <QAbstractItemModelTester>

using namespace velmora;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Values are read as text, so a boolean role comes out as "true" or "false".
std::vector<std::string> column(QAbstractItemModel& model, int role) {
    std::vector<std::string> values;
    for (int i = 0; i < model.rowCount(); ++i)
        values.push_back(model.data(model.index(i, 0), role).toString().toStdString());
    return values;
}

// Sandbox answers go through cleanRecord() first, so the screen is not given the raw file.
json sandboxRecord(const std::string& gstin) {
    return cleanRecord(
        test::readJsonFile(test::kSandboxFixtures + "/searchGstin/" + gstin + ".json"));
}

class PageViewVCTest : public test::ScreenServices {
protected:
    std::unique_ptr<PageViewVC> open(const json& record) {
        auto screen = std::make_unique<PageViewVC>(context(), record);
        // The testers check the models again whenever they signal a change, so a faulty row
        // insertion shows up while the filings arrive.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(screen->filings()));
        testers.push_back(std::make_unique<QAbstractItemModelTester>(screen->details()));
        return screen;
    }

    // Chooses a segment and lets any fetch it starts finish.
    void choose(PageViewVC& screen, int segment) {
        screen.segmentTapped(segment);
        ASSERT_TRUE(settle());
    }

    // The filing requests among those answered, once at least `atLeast` requests are logged
    // (a request is logged just after its answer goes out).
    std::size_t filingRequests(std::size_t atLeast = 0) {
        // Matches the path without its query, so filings of any GSTIN are counted and other
        // requests are left out.
        std::size_t count = 0;
        for (const auto& target : requests(atLeast))
            count += target.starts_with("/wisdom/rest/searchFiling") ? 1 : 0;
        return count;
    }

    // Held by the test object, so they normally outlast the screen; a test that destroys its
    // screen early has to clear them itself.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// In row order: each list of expected values below follows the same order.
const std::vector<std::string> kLabels = {
    "Legal Name of Business", "Trade Name of Business",      "Date of Registration",
    "State Jurisdiction",     "Centre Jurisdiction",         "Constitution of Business",
    "Taxpayer Type",          "Nature of Business Activity", "GSTIN Status"};

struct DetailsRow {
    const char* name;
    json record;
    std::string title;
    std::vector<std::string> values;
};

void PrintTo(const DetailsRow& row, std::ostream* out) {
    *out << row.name;
}

// The screen fixture already brings GoogleTest's Test base, so only the parameter interface is
// added; TestWithParam would bring a second one.
class PageViewDetails : public PageViewVCTest, public testing::WithParamInterface<DetailsRow> {};

TEST_P(PageViewDetails, ShowTheNineRows) {
    const auto& row = GetParam();
    auto screen = open(row.record);
    EXPECT_EQ(screen->title().toStdString(), row.title);
    EXPECT_EQ(screen->selectedSegment(), 0);
    EXPECT_FALSE(screen->isFill());
    EXPECT_EQ(column(*screen->details(), DetailRowsModel::LabelRole), kLabels);
    EXPECT_EQ(column(*screen->details(), DetailRowsModel::ValueRole), row.values);
    // Showing the details must not send a request.
    EXPECT_THAT(requests(), IsEmpty());
}

// Takes the record by value, so the caller's copy keeps the key.
json withoutKey(json record, const char* key) {
    record.erase(key);
    return record;
}

const std::vector<std::string> kNineEmpty(9, "");

// The rows are filled all together or not at all: MissingStatus lacks one key, and all nine values
// are blank although the title is still shown. With a number as its name, NameNotText loses the
// title too.
INSTANTIATE_TEST_SUITE_P(
    Records, PageViewDetails,
    testing::Values(
        DetailsRow{"MainKeys",
                   sandboxRecord(test::kUma),
                   "UMA PRAKASH FABRICS",
                   {"UMA PRAKASH FABRICS", "UMA FABRICS", "2017-07-01",
                    "Maharashtra - Mumbai - Bhuleshwar Ward",
                    "Mumbai South - Division I - Range III", "Partnership", "Regular",
                    "Wholesale Business Retail Business Warehouse / Depot", "Active"}},
        // The portal's key form: values and title from the alternative keys.
        DetailsRow{"AlternativeKeys",
                   sandboxRecord(test::kThamira),
                   "THAMIRA TEXTILE MILLS LIMITED",
                   {"THAMIRA TEXTILE MILLS LIMITED", "THAMIRA TEXTILES", "01/07/2017",
                    "Tamil Nadu - Coimbatore - Gandhipuram Assessment Circle",
                    "Coimbatore - Division Coimbatore II - Range IV", "Public Limited Company",
                    "Regular", "Factory / Manufacturing Export Bonded Warehouse", "Active"}},
        DetailsRow{"MissingStatus", withoutKey(sandboxRecord(test::kUma), "status"),
                   "UMA PRAKASH FABRICS", kNineEmpty},
        DetailsRow{"NameNotText", json{{"gstin", test::kUma}, {"name", 7}}, "", kNineEmpty},
        DetailsRow{"NotARecord", json::array({test::kUma}), "", kNineEmpty}),
    [](const auto& info) { return info.param.name; });

TEST_F(PageViewVCTest, FilingsAreFetchedOnceAndAlternateTheirBackgrounds) {
    auto screen = open(sandboxRecord(test::kUma));
    choose(*screen, 1);

    EXPECT_TRUE(screen->isFill());
    EXPECT_EQ(filingRequests(1), 1u);
    EXPECT_THAT(requests(1), ElementsAre("/wisdom/rest/searchFiling?gstin=27AAPFU0939F1ZV"));
    auto* rows = screen->filings();
    // Each column is checked on its own, and entries at the same position form one row: the fourth
    // is GSTR9 for March (2022-2023), filed on 30-12-2023. The order is not by date, since that
    // row stands before one filed on 18-01-2024.
    EXPECT_THAT(column(*rows, FilingRowsModel::PeriodRole),
                ElementsAre("April (2024-2025)", "April (2024-2025)", "March (2023-2024)",
                            "March (2022-2023)", "December (2023-2024)"));
    EXPECT_THAT(column(*rows, FilingRowsModel::TypeRole),
                ElementsAre("GSTR3B", "GSTR1", "GSTR3B", "GSTR9", "GSTR3B"));
    EXPECT_THAT(column(*rows, FilingRowsModel::FilingDateRole),
                ElementsAre("20-05-2024", "11-05-2024", "19-04-2024", "30-12-2023", "18-01-2024"));
    EXPECT_THAT(column(*rows, FilingRowsModel::StatusRole),
                ElementsAre("Filed", "Filed", "Filed", "Filed", "Filed"));
    // Secondary, tertiary, secondary, tertiary, secondary.
    EXPECT_THAT(column(*rows, FilingRowsModel::OddRole),
                ElementsAre("false", "true", "false", "true", "false"));

    // Back to the details and to the filings again: the list is there, nothing is sent.
    choose(*screen, 0);
    EXPECT_FALSE(screen->isFill());
    choose(*screen, 1);
    EXPECT_EQ(filingRequests(), 1u);
    // The model pointer taken before the switching is still good and still holds the five rows.
    EXPECT_EQ(rows->rowCount(), 5);
}

TEST_F(PageViewVCTest, AnEmptyListIsFetchedAgainOnEverySelection) {
    auto screen = open(sandboxRecord(test::kMehra));
    // No rows yet and no answer either; after the fetch the row count is still zero and only this
    // flag has changed.
    EXPECT_FALSE(screen->filingsAnswered());
    choose(*screen, 1);
    EXPECT_EQ(screen->filings()->rowCount(), 0);
    EXPECT_TRUE(screen->filingsAnswered()); // "No filings found."
    EXPECT_EQ(requests(1).size(), 1u);

    // Clicking "Filings" while it is shown fetches nothing.
    choose(*screen, 1);
    EXPECT_EQ(requests().size(), 1u);

    // Leaving the segment and coming back is what triggers the second request; tapping it while
    // selected did not.
    choose(*screen, 0);
    choose(*screen, 1);
    // Asks for two logged requests first, because the log entry follows the answer; the count on
    // the next line sets no minimum of its own.
    EXPECT_EQ(requests(2).size(), 2u);
    EXPECT_EQ(filingRequests(), 2u);
}

TEST_F(PageViewVCTest, OverviewFilingsShowTheirOwnFields) {
    // This record's periods carry short years and an annual entry, such as Annual (2022-23), where
    // the other record gives 2023-2024 in full.
    auto screen = open(sandboxRecord(test::kSahyadri));
    choose(*screen, 1);

    auto* rows = screen->filings();
    EXPECT_THAT(
        column(*rows, FilingRowsModel::PeriodRole),
        ElementsAre("April (2024-25)", "April (2024-25)", "March (2023-24)", "Annual (2022-23)"));
    EXPECT_THAT(column(*rows, FilingRowsModel::FilingDateRole),
                ElementsAre("11-05-2024", "10-05-2024", "20-04-2024", "29-12-2023"));
}

TEST_F(PageViewVCTest, AnAlternativeRecordFetchesByItsGstin) {
    auto screen = open(sandboxRecord(test::kThamira));
    choose(*screen, 1);
    // The GSTIN in the query has to be found in a record that uses the alternative keys.
    EXPECT_THAT(requests(1), ElementsAre("/wisdom/rest/searchFiling?gstin=33AADCT5612H1ZL"));
    EXPECT_EQ(screen->filings()->rowCount(), 2);
}

TEST_F(PageViewVCTest, OfflineFilingsAlertAndStayEmpty) {
    online = false;
    auto screen = open(sandboxRecord(test::kUma));
    choose(*screen, 1);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "No Internet Connection");
    EXPECT_EQ(ui.alerts[0].presenter, "PageViewVC");
    // The segment changes even though the fetch could not be made.
    EXPECT_TRUE(screen->isFill());
    EXPECT_EQ(screen->filings()->rowCount(), 0);
    EXPECT_FALSE(screen->filingsAnswered()); // no "No filings found." for a fetch never made
}

TEST_F(PageViewVCTest, AnswerAfterTheScreenHasGoneIsDropped) {
    auto screen = open(sandboxRecord(test::kUma));
    // Tapped directly and not through choose(), which would wait for the answer while the screen
    // still exists.
    screen->segmentTapped(1);
    // The testers point at models of the screen, so they go before it does.
    testers.clear();
    screen.reset();
    // The pending answer is handled here, with the screen already destroyed; a callback that still
    // relied on the screen would run at this point.
    ASSERT_TRUE(settle());
    EXPECT_THAT(ui.alerts, IsEmpty());
}

} // namespace
