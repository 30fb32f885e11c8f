/*
 * Runs the tools list and its helper screens against recording fakes and checks what reaches the
 * platform, the reporter, the store and the signals. The fixture tests open a screen over one
 * shared context, act on it by tile title or by section and row, then read what was recorded.
 * Opening a store page reports its outcome through a manual queue, so the effects of success
 * appear once the test runs that queue. The plain tests at the end build their own context and
 * check which addresses become pages and what a page shares.
 */
#include "ToolsTestContext.h"

#include "base/PreferenceKeys.h"
#include "tools/ui/ToolsListVC.h"
#include "tools/ui/ToolsScreens.h"
#include "tools/ui/WebProfile.h"

#include <gmock/gmock.h>

#include <QPointer>
#include <QSignalSpy>

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = ToolSectionsModel::Kind;
namespace Key = velmora::PreferenceKey;

namespace {

class ToolsListVCTest : public testing::Test, protected test::ToolsTestContext {
protected:
    // Every screen opened in one test shares the same store, so a second call shows what the first
    // screen left behind. The lambda writes to the fixture's page list, so the fixture must
    // outlive the screen; the tests ensure this by holding screens as locals.
    std::unique_ptr<ToolsListVC> open(bool isFromMenu = false) {
        auto screen = std::make_unique<ToolsListVC>(context(), profile, isFromMenu, 375);
        QObject::connect(screen.get(), &ToolsListVC::pageRequested,
                         [this](WebViewVC* page) { pages.emplace_back(page); });
        return screen;
    }

    // Copies the titles out, so the result stays valid when the screen is a temporary, as in
    // titles(*open()).
    static std::vector<std::string> titles(ToolsListVC& screen) {
        std::vector<std::string> out;
        auto* model = screen.sections();
        for (int i = 0; i < model->rowCount(); ++i)
            out.push_back(model->data(model->index(i), ToolSectionsModel::TitleRole)
                              .toString()
                              .toStdString());
        return out;
    }

    // The tile's position by its title, as the grid shows it.
    static std::pair<int, int> tile(ToolsListVC& screen, const QString& title) {
        auto* model = screen.sections();
        for (int s = 0; s < model->rowCount(); ++s) {
            const auto rows =
                model->data(model->index(s), ToolSectionsModel::RowsRole).toStringList();
            // The match is on the exact title, and the first section holding it wins.
            if (rows.contains(title))
                return {s, static_cast<int>(rows.indexOf(title))};
        }
        // ADD_FAILURE marks the test failed but carries on, which suits a function returning a
        // value; FAIL() would not compile here.
        ADD_FAILURE() << "no tile " << title.toStdString();
        return {-1, -1};
    }

    void tap(ToolsListVC& screen, const QString& title) {
        const auto [section, row] = tile(screen, title);
        screen.selectItem(section, row);
    }

    WebProfile profile;
    // Owned by the screen that made them.
    std::vector<QPointer<WebViewVC>> pages;
};

// The order matters: positions are zero-based sections, so "GST Invoice" is section 3.
const std::vector<std::string> kAllSections = {"My GST",      "GST & More", "E-Way Bill",
                                               "GST Invoice", "More Apps",  "Rate Us"};

} // namespace

TEST_F(ToolsListVCTest, RatedUsersSeeFiveSectionsWithoutTheRatingCard) {
    EXPECT_EQ(titles(*open()), kAllSections);
    // Whatever value is stored: only its presence counts.
    store.set(Key::setFeedback, Value(false));
    // This is a new screen over the same store; false hides the card just as true would.
    EXPECT_THAT(titles(*open()),
                ElementsAre("My GST", "GST & More", "E-Way Bill", "GST Invoice", "More Apps"));
}

TEST_F(ToolsListVCTest, NoHidesTheRatingCardForThisVisitOnly) {
    auto screen = open();
    // The spy must be attached before the tap. It also pins how the card goes: one row removal,
    // since a model reset would leave the count at 0.
    QSignalSpy removed(screen->sections(), &QAbstractItemModel::rowsRemoved);
    screen->noTapped();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(titles(*screen).size(), 5u);
    EXPECT_THAT(reporter.events, ElementsAre("rating_no_tapped_in_tools"));
    // Nothing is stored, which is why the screen opened next has all six sections again.
    EXPECT_FALSE(store.has(Key::setFeedback));
    EXPECT_EQ(titles(*open()), kAllSections);
}

TEST_F(ToolsListVCTest, YesOpensTheReviewPageAndRemembersOnceItOpened) {
    auto screen = open();
    screen->yesTapped();
    EXPECT_THAT(ui.opened, ElementsAre(settings.reviewStorePage));
    EXPECT_TRUE(reporter.events.empty()); // the outcome has not come yet
    // Delivers the pending outcome; the event, the stored key and the shorter list are all checked
    // after it.
    queue.runDue();
    EXPECT_THAT(reporter.events, ElementsAre("rating_yes_tapped_in_tools"));
    EXPECT_TRUE(store.has(Key::setFeedback));
    EXPECT_EQ(titles(*screen).size(), 5u);
}

TEST_F(ToolsListVCTest, StorePagesThatDoNotOpenChangeNothing) {
    auto screen = open();
    // The first round tries to open both pages and fails; the second is told beforehand that it
    // cannot open, so it makes no attempt.
    ui.openExternalOutcome = false;
    screen->yesTapped();
    screen->downloadTapped();
    queue.runDue();
    ui.canOpenExternalAnswer = false;
    screen->yesTapped();
    queue.runDue();
    // Two attempts come from the first round, yes and download; the last yes adds none.
    EXPECT_EQ(ui.opened.size(), 2u);
    EXPECT_THAT(reporter.events, IsEmpty());
    EXPECT_FALSE(store.has(Key::setFeedback));
    EXPECT_EQ(titles(*screen), kAllSections);
}

TEST_F(ToolsListVCTest, TheInvoiceCardCountsTapsAndDownloads) {
    auto screen = open();
    // Tapping the card itself only reports the tap; the store page comes from the download button.
    screen->selectItem(3, 0);
    screen->downloadTapped();
    queue.runDue();
    EXPECT_THAT(ui.opened, ElementsAre(settings.invoiceAppStorePage));
    EXPECT_THAT(reporter.events, ElementsAre("invoice_tapped", "gst_invoice_download"));
    EXPECT_TRUE(pages.empty());
}

TEST_F(ToolsListVCTest, TheFirstTwoTilesAskForMyGstinAndTheSearch) {
    auto screen = open();
    QSignalSpy myGstin(screen.get(), &ToolsListVC::myGstinRequested);
    QSignalSpy search(screen.get(), &ToolsListVC::gstSearchRequested);
    tap(*screen, "My GST Number");
    EXPECT_EQ(myGstin.count(), 1);
    tap(*screen, "GST Search");
    EXPECT_EQ(search.count(), 1);
    // ElementsAre compares the whole list, so an extra or reordered event fails too.
    EXPECT_THAT(reporter.events,
                ElementsAre("redirect_to_mygst", "redirect_to_verifyGst_from_tools"));
}

TEST_F(ToolsListVCTest, GstRatesOpensTheManualUnderItsTitle) {
    auto screen = open();
    tap(*screen, "GST Rates");
    EXPECT_THAT(reporter.events, ElementsAre("gst_rates_tapped"));
    // ASSERT stops the test here, before an empty list could be indexed.
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_TRUE(pages[0]);
    EXPECT_EQ(pages[0]->header(), "GST Rates");
    // FullyEncoded keeps %20 in the path; the default form of toString would turn it into spaces
    // and the comparison would fail.
    EXPECT_EQ(pages[0]->tools_URL().toString(QUrl::FullyEncoded).toStdString(),
              settings.gstManualSite +
                  "/kvicres/update/MARKETING/GST%20MANNUAL%20FOR%20MARKET.pdf");
}

TEST_F(ToolsListVCTest, LawsThenFormsThenAFormOpensItsDocument) {
    auto screen = open();
    QSignalSpy laws(screen.get(), &ToolsListVC::lawsSheetRequested);
    QSignalSpy forms(screen.get(), &ToolsListVC::formSheetRequested);
    tap(*screen, "Laws");
    EXPECT_EQ(laws.count(), 1);
    EXPECT_TRUE(reporter.events.empty());
    // The row is looked up by its text, so reordering the sheet does not break the test.
    screen->lawsItemChosen(static_cast<int>(screen->lawsItems().indexOf("Forms")));
    EXPECT_EQ(forms.count(), 1);
    screen->formItemChosen(static_cast<int>(screen->formItems().indexOf("ENR-01")));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->header(), "ENR-01");
    EXPECT_EQ(pages[0]->tools_URL().toString(QUrl::FullyEncoded).toStdString(),
              settings.ewayBillDocsSite + "/Documents/GST_ENR_01.pdf");
    // "Cancel" closes a sheet and opens nothing.
    screen->formItemChosen(static_cast<int>(screen->formItems().indexOf("Cancel")));
    screen->lawsItemChosen(static_cast<int>(screen->lawsItems().indexOf("Cancel")));
    // Still the one page from ENR-01.
    EXPECT_EQ(pages.size(), 1u);
}

TEST_F(ToolsListVCTest, TileSizesFollowThePhone) {
    auto screen = open();
    // Only the last argument differs between the two tile cases: 667 gives a 117 square, 812 keeps
    // the width and cuts the height to 102.
    EXPECT_EQ(screen->itemSize(Kind::Tiles, 375, 375, 667), QSizeF(117, 117));
    EXPECT_EQ(screen->itemSize(Kind::Tiles, 375, 375, 812), QSizeF(117, 102));
    EXPECT_EQ(screen->itemSize(Kind::MoreCard, 375, 375, 812), QSizeF(355, 230));
    EXPECT_EQ(screen->headerHeight(), 50);
}

TEST(ToolsScreens, AGameLinkThatIsNoWebPageOpensNothing) {
    test::ToolsTestContext services;
    ToolsScreens screens(services.context());
    EXPECT_EQ(screens.newGameScreen("javascript:alert(document.cookie)"), nullptr);
    EXPECT_EQ(screens.newGameScreen("file:///etc/passwd"), nullptr);
    // One console line for each refused link, and the loader was never shown.
    EXPECT_EQ(services.console.size(), 2u);
    EXPECT_EQ(services.ui.loaderShows, 0);
    QPointer<GameWebVC> game = screens.newGameScreen("https://games.example.com/");
    ASSERT_TRUE(game);
    // The loader is up as soon as the game page exists, and deleting the page takes it down.
    EXPECT_TRUE(services.ui.loaderVisible);
    delete game;
    // A game page that goes never leaves the window blocked.
    EXPECT_FALSE(services.ui.loaderVisible);
}

TEST(ToolsScreens, APageOpenedFromElsewhereReachesTheViewerOnlyWhenItIsAWebPage) {
    test::ToolsTestContext services;
    ToolsScreens screens(services.context());
    QSignalSpy requested(&screens, &ToolsScreens::pageRequested);
    screens.openPage("Search Taxpayer", "javascript:alert(1)");
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(services.console.size(), 1u);
    screens.openPage("Search Taxpayer", "https://services.example.in/services/searchtp");
    // Guards the indexing below, which reads the first argument of the first emission out of its
    // QVariant.
    ASSERT_EQ(requested.count(), 1);
    QPointer<WebViewVC> page = requested[0][0].value<WebViewVC*>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->header(), "Search Taxpayer");
    EXPECT_EQ(page->tools_URL(), QUrl("https://services.example.in/services/searchtp"));
    delete page;
}

TEST(WebViewVC, SharesThePagesAddressNotItsContent) {
    test::ToolsTestContext services;
    WebProfile profile;
    // Declared after the services and the profile, so it is destroyed before them.
    WebViewVC page(services.context(), profile, "FAQs",
                   QUrl("https://docs.example.com/html/faq.html"));
    page.tapShare();
    ASSERT_EQ(services.ui.shares.size(), 1u);
    ASSERT_EQ(services.ui.shares[0].items.size(), 1u);
    EXPECT_EQ(services.ui.shares[0].items[0].kind, ShareItem::Kind::Address);
    EXPECT_EQ(services.ui.shares[0].items[0].text, "https://docs.example.com/html/faq.html");
    // Sharing from the page passes no anchor.
    EXPECT_FALSE(services.ui.shares[0].anchor.has_value());
    EXPECT_THAT(services.reporter.events, ElementsAre("tools_share_tapped"));
}
