/*
 * Checks the table behind the tools screen: its sections, their rows, the address of each row, and
 * the action sheets. The catalogue is built from the build settings, and select() turns a section
 * and row into an action with the event, title and address that go with it. The sections, rows and
 * addresses are parallel lists joined by index, so much of what is checked here is that they stay
 * in step.
 */
#include "tools/ToolsCatalogue.h"

#include <gmock/gmock.h>

using namespace velmora;
using testing::ElementsAre;
using Action = ToolSelection::Action;

namespace {

// Each site gets a host of its own, so an expected address also shows which setting it was built
// from.
BuildSettings sites() {
    BuildSettings settings;
    settings.servicesPortal = "https://services.test";
    settings.gstManualSite = "https://manual.test";
    settings.ewayBillPortal = "https://eway.test";
    settings.ewayBillDocsSite = "https://ewaydocs.test";
    return settings;
}

} // namespace

TEST(ToolsCatalogue, SixSectionsWithOneAddressPerRow) {
    const ToolsCatalogue catalogue(sites());
    EXPECT_THAT(catalogue.arrSection, ElementsAre("My GST", "GST & More", "E-Way Bill",
                                                  "GST Invoice", "More Apps", "Rate Us"));
    ASSERT_EQ(catalogue.arrRow.size(), 6u);
    EXPECT_EQ(catalogue.arrRow[1].size(), 11u);
    EXPECT_EQ(catalogue.arrRow[2].size(), 10u);
    EXPECT_THAT(catalogue.arrRow[3], ElementsAre("invoice"));
    EXPECT_THAT(catalogue.arrRow[4], ElementsAre("more"));
    EXPECT_THAT(catalogue.arrRow[5], ElementsAre("rate"));
    // Row r of a section finds its address at the same place in arrRedirect, so the two must be
    // equally long.
    for (std::size_t s = 0; s < catalogue.arrRow.size(); ++s)
        EXPECT_EQ(catalogue.arrRedirect[s].size(), catalogue.arrRow[s].size()) << s;
}

TEST(ToolsCatalogue, RemovingTheRatingSectionKeepsTheAddressesAndHappensOnce) {
    ToolsCatalogue catalogue(sites());
    // The result is the index the section had, 5 being the last of six; a second call finds none
    // and returns nullopt.
    EXPECT_EQ(catalogue.removeRatingSection(), 5u);
    EXPECT_EQ(catalogue.arrSection.size(), 5u);
    EXPECT_EQ(catalogue.arrRow.size(), 5u);
    // The addresses keep all six entries. As the section removed is the last, those before it
    // still match by index.
    EXPECT_EQ(catalogue.arrRedirect.size(), 6u);
    EXPECT_EQ(catalogue.removeRatingSection(), std::nullopt);
    EXPECT_EQ(catalogue.arrSection.size(), 5u);
}

TEST(ToolsCatalogue, Selection) {
    struct Row {
        std::size_t section, row;
        Action action;
        const char* event;
        const char* title;
        const char* address;
    };
    // Section 1 has eleven rows, so row 11 is the first past its end, as section 6 is past the
    // last section; both give an empty selection instead of failing. The invoice row names an
    // event though it opens nothing, while sections 4 and 5 name none.
    const Row rows[] = {
        {0, 0, Action::PushMyGst, "redirect_to_mygst", "", ""},
        {0, 1, Action::PushSearch, "redirect_to_verifyGst_from_tools", "", ""},
        {1, 0, Action::OpenPage, "track_application_status_tapped", "Track Application Status",
         "https://services.test/services/arnstatus"},
        {1, 1, Action::OpenPage, "gst_rates_tapped", "GST Rates",
         "https://manual.test/kvicres/update/MARKETING/GST%20MANNUAL%20FOR%20MARKET.pdf"},
        {2, 0, Action::OpenPage, "e-way_login_tapped", "E-Way Login",
         "https://eway.test/login.aspx"},
        {2, 6, Action::LawsSheet, "", "", ""},
        {2, 8, Action::OpenPage, "user_manual_tapped", "User Manual",
         "https://ewaydocs.test/documents/usermanual_ewb.pdf"},
        {2, 9, Action::OpenPage, "faqs_tapped", "FAQs", "https://ewaydocs.test/html/faq.html"},
        {3, 0, Action::Nothing, "invoice_tapped", "", ""},
        {4, 0, Action::Nothing, "", "", ""},
        {5, 0, Action::Nothing, "", "", ""},
        {1, 11, Action::Nothing, "", "", ""}, // past the last row
        {6, 0, Action::Nothing, "", "", ""},
    };
    const ToolsCatalogue catalogue(sites());
    for (const Row& row : rows) {
        const ToolSelection got = catalogue.select(row.section, row.row);
        SCOPED_TRACE(testing::Message() << row.section << "," << row.row);
        EXPECT_EQ(got.action, row.action);
        EXPECT_EQ(got.event, row.event);
        EXPECT_EQ(got.title, row.title);
        EXPECT_EQ(got.address, row.address);
    }
}

TEST(ToolsCatalogue, AnAddressThatIsNoPageStillCountsTheTapButOpensNothing) {
    BuildSettings settings = sites();
    settings.mainPortal = "";
    const ToolsCatalogue catalogue(settings);
    const ToolSelection support = catalogue.select(1, 10);
    EXPECT_EQ(support.action, Action::Nothing);
    // The event does not depend on the action, so a caller has to look at it even when the action
    // is Nothing.
    EXPECT_EQ(support.event, "gst_support_tapped");
}

TEST(ToolsCatalogue, LawsAndFormSheets) {
    const ToolsCatalogue catalogue(sites());
    const auto laws = catalogue.lawsSheet();
    // Three pages, the way to the form sheet in second place, and Cancel last.
    ASSERT_EQ(laws.size(), 5u);
    EXPECT_EQ(laws[0].address, "https://ewaydocs.test/documents/EWBRules.pdf");
    EXPECT_EQ(laws[1].kind, SheetItem::Kind::FormSheet);
    EXPECT_EQ(laws[2].address, "https://eway.test/Others/NotificationsSearch.aspx?id=N");
    EXPECT_EQ(laws[3].address, "https://eway.test/Others/NotificationsSearch.aspx?id=C");
    EXPECT_EQ(laws[4].kind, SheetItem::Kind::Cancel);

    const auto forms = catalogue.formSheet();
    // Eight documents and Cancel.
    ASSERT_EQ(forms.size(), 9u);
    EXPECT_EQ(forms[0].title, "EWB-01");
    // The folder is "Documents" here but "documents" in the address of the rules. Paths in web
    // addresses can be case-sensitive, so the two spellings must not be made one.
    EXPECT_EQ(forms[0].address, "https://ewaydocs.test/Documents/GST_EWB_01.pdf");
    EXPECT_EQ(forms[6].title, "ENR-01");
    EXPECT_EQ(forms[6].address, "https://ewaydocs.test/Documents/GST_ENR_01.pdf");
    EXPECT_EQ(forms[7].address, "https://ewaydocs.test/Documents/GST_INV_01.pdf");
    EXPECT_EQ(forms[8].kind, SheetItem::Kind::Cancel);
}

// Both names come from the title in lower case with spaces as underscores, and hyphens stay: "ic_"
// goes before an image, "_tapped" after an event. A changed title therefore changes the image
// looked for and the event as well.
TEST(ToolsCatalogue, ImageAndEventNames) {
    EXPECT_EQ(toolImageName("Track Application Status"), "ic_track_application_status");
    EXPECT_EQ(toolImageName("E-Way Bill Print"), "ic_e-way_bill_print");
    EXPECT_EQ(toolEventName("FAQs"), "faqs_tapped");
    EXPECT_EQ(toolEventName("invoice"), "invoice_tapped");
}
