// Every usage event name Velmora logs, walked through the real controllers: launch, onboarding,
// the calculator's keys, quick actions and pickers, the GSTIN screens against the sandbox, the
// tools catalogue, the web page viewer and the rating card. The names are read back from the
// JSON-lines log, exactly as the analytics would receive them.

#include "app/AppDelegate.h"
#include "app/PushNotifications.h"
#include "app/SceneDelegate.h"
#include "base/JsonLinesUsageReporter.h"
#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "calculator/ui/CalculatorVC.h"
#include "cli/VelmoraSandboxServer.h"
#include "feedback/SupportMail.h"
#include "feedback/SupportMailComposer.h"
#include "feedback/ui/FeedbackVC.h"
#include "lookup/FilingHistory.h"
#include "lookup/TaxpayerLookup.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkManager.h"
#include "lookup/ui/GSTQRVC.h"
#include "lookup/ui/GSTverfyVC.h"
#include "lookup/ui/MyGSTVC.h"
#include "onboarding/ui/CarouselVC.h"
#include "settings/ui/ChangeGSTVC.h"
#include "settings/ui/LeftmenuVC.h"
#include "settings/ui/SettingsContext.h"
#include "support/RecordingPlatform.h"
#include "support/TemporaryFolder.h"
#include "support/TestPaths.h"
#include "tools/ui/MoreAppCellController.h"
#include "tools/ui/ToolSectionsModel.h"
#include "tools/ui/ToolsListVC.h"
#include "tools/ui/WebProfile.h"
#include "tools/ui/WebViewVC.h"

#include <gmock/gmock.h>

#include <QObject>
#include <QPointer>

#include <fstream>
#include <map>
#include <memory>
#include <set>

using namespace velmora;

namespace {

// The fixed names of the table of usage events. The tools catalogue adds one name per portal
// tool: its title in lower case, blanks as "_", then "_tapped".
// The desk calculator's own switches (inter-state, full precision, keep tape) came after the
// table; they log in the form of the table's other switches and nothing else.
const std::set<std::string> kDeskSwitchEvents = {"igst_enable_true",     "igst_enable_false",
                                                 "exact_enable_true",    "exact_enable_false",
                                                 "keeptape_enable_true", "keeptape_enable_false"};

// Names are compared letter for letter with the log, so unusual spellings and capitals here are
// part of the contract and must not be tidied up.
const std::set<std::string> kTable = {"push_notification_enable",
                                      "push_notification_disable",
                                      "home_screen",
                                      "onboarding_screen",
                                      "app_tracking_enable",
                                      "app_tracking_disable",
                                      "GST_shortCut",
                                      "bugs_shortCut",
                                      "sidemenu_tapped",
                                      "home_tools_tapped",
                                      "+GST_tapped",
                                      "-GST_tapped",
                                      "long_press_to_change_gst",
                                      "open_theme_popUp",
                                      "open_keypad_mode_popUp",
                                      "save_changeGST_tapped",
                                      "open_gstVerify_from_sidemenu",
                                      "open_gstTools_from_sidemenu",
                                      "open_changeGST_from_sidemenu",
                                      "open_game_from_sidemenu",
                                      "darkmode_enable_true",
                                      "darkmode_enable_false",
                                      "sound_enable_true",
                                      "sound_enable_false",
                                      "search_GSTIN",
                                      "add_my_gstin",
                                      "generate_qr_tapped",
                                      "redirect_to_mygst",
                                      "redirect_to_verifyGst_from_tools",
                                      "invoice_tapped",
                                      "rating_yes_tapped_in_tools",
                                      "rating_no_tapped_in_tools",
                                      "gst_invoice_download",
                                      "more_app_tapped_in_tools",
                                      "tools_share_tapped",
                                      "open_feedback_mail_from_popup",
                                      "not_mail_configure",
                                      "redirect_to_appstor_for_review",
                                      "rating_popup_skip"};

// Names this walk cannot reach, and why.
const std::map<std::string, std::string> kNotReached = {
    {"push_notification_enable",
     "a desktop has no remote push: the local layer always answers denied"},
    {"app_tracking_enable", "a desktop has no tracking-permission service"},
    {"app_tracking_disable", "a desktop has no tracking-permission service"},
};

// Typed into both GSTIN screens, so the sandbox has to answer for it twice.
constexpr const char* kUma = "27AAPFU0939F1ZV";

// Builds the name expected for a portal tool from its title: "Track Application Status" gives
// "track_application_status_tapped". The title is taken by value because it is changed in place.
std::string toolEvent(std::string title) {
    for (char& c : title)
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return title + "_tapped";
}

// Does nothing for each launch step, so didFinishLaunching runs without a real pause and leaves no
// trace on the desktop.
class NoLaunchPlatform final : public LaunchPlatform {
public:
    void sleepFor(double) override {}
    void configureReporting() override {}
    void publishQuickActions(const std::vector<QuickAction>&) override {}
    DesktopColorScheme desktopColorScheme() override { return DesktopColorScheme::unknown; }
};

// The window side of the scene: carousels and home screens are made as the shell would.
class WalkHost final : public SceneHost {
public:
    // Both callbacks have to be set before the scene presents anything, as calling an empty
    // std::function throws. The calculator step leaves them empty because it only performs quick
    // actions.
    std::function<void(CarouselKind)> onOnboarding;
    std::function<void()> onHomeScreen;
    double windowWidth() const override { return 400; }
    void setDarkAppearance(bool) override {}
    void presentHomeScreen(const HomeScreenLayout&) override { onHomeScreen(); }
    bool presentOnboarding(CarouselKind kind) override {
        // Accepting the carousel keeps the scene from falling back to the home screen at once.
        onOnboarding(kind);
        return true;
    }
};

// Holds the services that all steps of the walk share, so the events of every controller end up in
// one log and what one step stores is seen by the next. The order of the members matters: the log
// path needs the folder, and the reporter needs the path. In reverse, the reporter is destroyed
// before the folder that holds its file.
class EventTable : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path log = folder.path() / "events.jsonl";
    JsonLinesUsageReporter reporter{log, {}};
    PreferenceStore store{PreferenceStore::InMemory{}};
    ManualQueue queue;
    NotificationCenter notifications;
    RecordingPlatformUi ui;
    std::vector<std::string> console;
    ConsoleSink consoleSink = [this](const std::string& line) { console.push_back(line); };
    // Every environment lookup answers null, so variables set on the machine that runs the tests
    // cannot change the settings.
    BuildSettings settings = BuildSettings::fromEnvironment([](const char*) { return nullptr; });
    // Filled by tools() while it walks the catalogue and compared with the log at the end.
    std::set<std::string> toolEvents;

    // Reads the file while the reporter is still alive, so a line has to have reached the file by
    // the time its event is logged. Names come back in the order written, repeats included; a line
    // that is not JSON or has no "event" throws and fails the test.
    std::vector<std::string> logged() {
        std::vector<std::string> names;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        return names;
    }

    // Goes through two launches: a first run whose carousel leads to the home screen, then a later
    // run that asks for notifications.
    void launchAndOnboard() {
        // The first run: the feature carousel, walked to its end.
        WalkHost host;
        std::unique_ptr<CarouselVC> carousel;
        bool home = false;
        SceneDelegate scene({store, queue, notifications, reporter, [] { return "DE"; }}, host,
                            false);
        // Runs inside willConnect. The carousel gets no parent, so the unique_ptr owns it; its
        // finishing callback goes back to the scene, which calls onHomeScreen on the host and so
        // sets home.
        host.onOnboarding = [&](CarouselKind kind) {
            carousel.reset(makeCarousel(
                kind,
                {queue, ui, reporter, {}, [&] { scene.showHomeScreen(HomeScreenVariant::Switch); }},
                nullptr));
        };
        host.onHomeScreen = [&] { home = true; };
        scene.willConnect(std::nullopt);
        // A failed ASSERT leaves only this helper, not the test, so the remaining steps still run
        // and the missing names are reported as well.
        ASSERT_TRUE(carousel);
        carousel->screenLoaded();
        // Five taps have to bring the carousel past its last page; with a page more, home would
        // stay false and the next check would fail.
        for (int i = 0; i < 5; ++i)
            carousel->btnNextTapped();
        ASSERT_TRUE(home);
        // Lets delayed work run while the carousel and the scene still exist.
        queue.advance(1);
        // The second run asks for notifications.
        store.set(PreferenceKey::intro, Value(true));
        NoLaunchPlatform launch;
        LocalPushService local(consoleSink);
        PushNotifications push(local, queue, reporter, consoleSink);
        // The AppDelegate is a temporary and gone after this line, whereas push and local live to
        // the end of the function, so work that was queued for them can still run in runDue.
        AppDelegate(store, launch, &push).didFinishLaunching();
        queue.runDue();
    }

    // Drives the calculator's screen by its keys, then by quick actions and notifications that
    // reach it through the shared centre and queue.
    void calculator() {
        WalkHost host;
        SceneDelegate scene({store, queue, notifications, reporter}, host, false);
        CalculatorVC calc({store, queue, notifications, ui, reporter},
                          {false, "en_IN", [](bool) {}, {}});
        // The screen is taken through loading and appearing in the order a window would follow,
        // before any key is pressed.
        calc.screenLoaded(860);
        calc.screenWillAppear();
        calc.screenDidAppear();
        for (int digit : {1, 0, 0, 0})
            calc.buttonPressed(digit);
        calc.posGstTapped();
        // Clears the first sum, so the second key works on 500 and not on digits appended to the
        // 1000 before it.
        calc.allClear();
        for (int digit : {5, 0, 0})
            calc.buttonPressed(digit);
        calc.negGstTapped();
        calc.gstpress();
        calc.menuTapped();
        calc.toolsTapped();
        scene.performQuickAction("GST");
        scene.performQuickAction("bugs");
        // Quick actions are posted 0.3 seconds after they are performed, so the calculator must
        // still exist when the queue reaches them.
        queue.advance(0.3);
        // Both popups are requested by notification with no further information, not through a key
        // of the calculator.
        notifications.post(NotificationName::themePopUp, {});
        notifications.post(NotificationName::swichCalcMode, {});
        queue.advance(1);
    }

    // Sends real HTTP requests to a sandbox server inside the test process and walks the search
    // screen and the screen for the user's own GSTIN.
    void lookup() {
        SandboxServer sandbox;
        std::string error;
        ASSERT_TRUE(sandbox.load(std::string(testpaths::fixtures()) + "/sandbox", error)) << error;
        // Port 0 lets the system pick a free one, so parallel test runs do not collide. The base
        // address is asked for only after this, when the port is known.
        ASSERT_GT(sandbox.bind(0), 0);
        sandbox.start();
        {
            // The inner block destroys the screens and the HTTP client before the sandbox is
            // stopped, so none of them outlives the server it talks to.
            HttpClient http;
            NetworkManager network(http, queue, ui, [] { return true; });
            const LookupContext context{network, queue, ui, [] { return true; }, consoleSink};
            const TaxpayerLookup lookup(context, sandbox.baseAddress());
            const FilingHistory filings(context, sandbox.baseAddress(), sandbox.baseAddress());
            const LookupScreenContext screens{store, queue, ui, reporter, lookup, filings};
            GSTverfyVC search(screens);
            search.viewWillAppear();
            ASSERT_TRUE(search.editText(kUma));
            search.searchTapped();
            // The answer comes from a real request, so advancing the clock would not be enough:
            // the queue has to wait until the reply has been handed to it.
            ASSERT_TRUE(queue.waitAndRun());

            MyGSTVC mine(screens);
            // A QPointer turns null when its object is deleted, so the check further down proves
            // both that the sheet was presented and that it still exists.
            QPointer<GSTQRVC> qr;
            QObject::connect(&mine, &MyGSTVC::presentQr, [&qr](GSTQRVC* sheet) { qr = sheet; });
            ASSERT_TRUE(mine.editText(kUma));
            mine.buttonTapped(MyGSTVC::AddTag);
            // The added GSTIN has to be answered before the QR code is requested, or there would
            // be nothing yet to generate it from.
            ASSERT_TRUE(queue.waitAndRun());
            mine.buttonTapped(MyGSTVC::GenerateTag);
            ASSERT_TRUE(qr);
            qr->presented();
        }
        sandbox.stop();
    }

    // Taps the tiles of three sections, the invoice and rating cards, the card for more apps and
    // the share button of a web page.
    void tools() {
        const ToolsScreenContext context{store,         queue,    ui,          reporter,
                                         notifications, settings, consoleSink, false};
        // Declared before the catalogue and the page that use it, so it is destroyed after them.
        WebProfile profile;
        ToolsListVC catalogue(context, profile, false, 400);
        auto* sections = catalogue.sections();
        for (int s = 0; s < sections->rowCount(); ++s) {
            const auto index = sections->index(s);
            const auto title = sections->data(index, ToolSectionsModel::TitleRole).toString();
            // Sections are picked by their title; a renamed one would be skipped silently, and its
            // events would then be missing from the log.
            if (title != "GST & More" && title != "E-Way Bill" && title != "My GST")
                continue;
            const auto rows = sections->data(index, ToolSectionsModel::RowsRole).toStringList();
            for (int r = 0; r < rows.size(); ++r) {
                catalogue.selectItem(s, r);
                // The portal tools: each tile that opens a page counts under its own title.
                const auto selection = catalogue.catalogue().select(s, r);
                if (selection.action == ToolSelection::Action::OpenPage)
                    toolEvents.insert(toolEvent(rows[r].toStdString()));
            }
        }
        // The section is addressed by its position, so moving sections about in the catalogue
        // means changing this index.
        catalogue.selectItem(3, 0); // the invoice card
        catalogue.downloadTapped();
        catalogue.noTapped();
        catalogue.yesTapped();
        queue.runDue();
        MoreAppCellController more(context, 400);
        more.prepare(380, 150);
        more.moreTapped();
        more.appTapped(0);
        queue.runDue();
        WebViewVC page(context, profile, "FAQs", QUrl("https://docs.example.com/faq.html"));
        page.tapShare();
    }

    void sideMenu() {
        // With the game switched on by the remote configuration, the menu has its game row.
        store.set(PreferenceKey::isGame, Value(1));
        // The menu reads both keys from the store, so they are set before it is built.
        store.set(PreferenceKey::sideLink, Value("https://games.velmora.invalid/side"));
        const SettingsContext context{store,    queue, notifications, ui,         reporter,
                                      settings, false, "IN",          [](bool) {}};
        LeftmenuVC menu(context);
        menu.viewDidLoad();
        menu.setupTable();
        // Each row is selected and switched on and off, whether or not it has a switch. The walk
        // therefore does not depend on the order of the rows, and a row without a switch must not
        // log a name the table does not know.
        for (int i = 0; i < menu.model()->rowCount(); ++i) {
            menu.selectRow(i);
            menu.switchValueDidChange(i, true);
            menu.switchValueDidChange(i, false);
        }
        queue.advance(1);
        ChangeGSTVC rates(context);
        rates.viewDidLoad();
        // Saves without changing a rate first; the tap itself is what counts.
        rates.saveTapped();
    }

    void feedback() {
        // The device details are fixed answers, so the mail does not depend on the machine.
        const SupportMail mail(
            settings.supportAddress, settings.supportMailSubject,
            {"0.1", [] { return "ThinkPad"; }, [] { return "12"; }, [] { return "U-1"; }, {}});
        SupportMailComposer composer(mail, ui, queue, reporter);
        const FeedbackVC::Services services{store,    queue,    ui,
                                            reporter, composer, settings.reviewStorePage};
        // Plays one rating from start to end with a card of its own. The queue is advanced after
        // the stars, after submitting and after dismissing, so that delayed work of one stage is
        // done before the next begins and before the card is destroyed.
        const auto rate = [&](double stars, const char* words) {
            FeedbackVC card(services);
            card.viewLoaded();
            card.ratingChanged(stars);
            queue.advance(0.3);
            card.submitTapped(words);
            queue.advance(1);
            card.dismissed();
            queue.advance(1);
        };
        // Five stars without words and two stars with words take the card's two ways: to the
        // review page and to the support mail.
        rate(5, "");
        rate(2, "The GST keys are great");
        // Takes away both the mail program and the opening of outside links for the failure case.
        // The answers stay that way, so the rating that does open a mail has to come before this.
        ui.canSendMailAnswer = false;
        ui.openExternalOutcome = false;
        rate(2, "No mail program here");
        FeedbackVC skipped(services);
        skipped.viewLoaded();
        skipped.skipTapped();
        queue.advance(1);
        skipped.dismissed();
    }
};

// All steps share one test because the fixture, and with it the log, is made anew for each test.
// The comparison goes both ways: reachable names must be in the log, and names in the log must be
// known.
TEST_F(EventTable, EveryReachableNameIsLoggedAsWrittenAndNoOtherName) {
    launchAndOnboard();
    calculator();
    lookup();
    tools();
    sideMenu();
    feedback();

    const auto names = logged();
    // The set drops repeats, so the test tells whether a name was logged but not how often.
    const std::set<std::string> seen(names.begin(), names.end());
    for (const std::string& name : kTable) {
        if (kNotReached.contains(name))
            EXPECT_FALSE(seen.contains(name))
                << name << " is logged after all: " << kNotReached.at(name);
        else
            EXPECT_TRUE(seen.contains(name)) << name << " was never logged";
    }
    // Without this check an empty set would let the loop below pass without testing anything.
    ASSERT_FALSE(toolEvents.empty());
    for (const std::string& name : toolEvents)
        EXPECT_TRUE(seen.contains(name)) << name << " was never logged";
    for (const std::string& name : seen)
        EXPECT_TRUE(kTable.contains(name) || toolEvents.contains(name) ||
                    kDeskSwitchEvents.contains(name))
            << name << " is not a name of the table";
    // Written out in full as a check on toolEvent: the other tool names are derived from titles,
    // this one is not.
    EXPECT_TRUE(seen.contains("track_application_status_tapped"));
}

} // namespace
