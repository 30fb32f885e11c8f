// The window as launch leaves it: the launch image first, then the home screen in the same
// window (side menu over the navigation stack with the calculator at its root), and quick
// actions arriving from a second start of the program.

#include "app/AppDelegate.h"
#include "app/SceneDelegate.h"
#include "app/ui/AppShell.h"
#include "app/ui/LanguageSwitch.h"
#include "app/ui/PresentedOverRoot.h"
#include "app/ui/QuitSignals.h"
#include "app/ui/SingleInstance.h"
#include "app/ui/WindowFrameKeeper.h"
#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/Utils.h"
#include "base/ui/QtMainQueue.h"
#include "base/ui/QtPlatformUi.h"
#include "calculator/TapeDocument.h"
#include "calculator/ui/CalculatorVC.h"
#include "feedback/SupportMail.h"
#include "feedback/SupportMailComposer.h"
#include "feedback/ui/FeedbackScreens.h"
#include "lookup/FilingHistory.h"
#include "lookup/LookupAlerts.h"
#include "lookup/TaxpayerLookup.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkManager.h"
#include "lookup/ui/LookupScreens.h"
#include "settings/Themes.h"
#include "settings/ui/SettingsScreens.h"
#include "support/RecordingPlatform.h"
#include "support/TemporaryFolder.h"
#include "tools/ui/ToolsScreens.h"

#include "support/UiTest.h"

#include <nlohmann/json.hpp>

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CalculatorPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_LookupPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_FeedbackPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ToolsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_AppPlugin)

using namespace velmora;
using velmora::uitest::findItem;

class HomeScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PreferenceStore> store;
    ManualQueue queue;
    QtMainQueue qtQueue; // what the platform layer's completions run on
    NotificationCenter notifications;
    RecordingPlatformUi recording;
    RecordingUsageReporter reporter;
    std::unique_ptr<QtPlatformUi> platform;
    // The GSTIN screens, offline: opening them sends nothing.
    HttpClient http;
    NetworkManager network{http, qtQueue, recording, [] { return false; }};
    LookupContext lookupContext{network, qtQueue, recording, [] { return false; }, {}};
    TaxpayerLookup lookup{lookupContext, "https://lookup.velmora.invalid"};
    FilingHistory filings{lookupContext, "https://lookup.velmora.invalid",
                          "https://overview.velmora.invalid"};
    std::unique_ptr<LookupScreens> lookupScreens;
    SupportMail supportMail{
        "support@velmora.invalid",
        "Feedback for Velmora iOS",
        {"2.5", [] { return "ThinkPad T14"; }, [] { return "12"; }, [] { return "U-1"; }, {}}};
    SupportMailComposer mailComposer{supportMail, recording, qtQueue, reporter};
    std::unique_ptr<FeedbackScreens> feedbackScreens;
    BuildSettings settings = BuildSettings::fromEnvironment([](const char*) { return nullptr; });
    std::unique_ptr<ToolsScreens> toolsScreens;
    std::unique_ptr<SettingsScreens> settingsScreens;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<SceneDelegate> scene;
    // Where the calculator keeps its tape, when keeping is on.
    std::filesystem::path tapeFolder;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // The language as the person chooses it; the environment names none, so English until then.
    std::unique_ptr<LanguageSwitch> language;
    QQuickWindow* window = nullptr;

    void start(bool tablet, std::optional<WindowFrame> frame = std::nullopt,
               bool maximized = false) {
        platform = std::make_unique<QtPlatformUi>(
            qtQueue, QtPlatformUi::Options{[] { return true; },
                                           [] { return false; },
                                           {},
                                           QUrl("qrc:/qt/qml/Velmora/Base/sounds/click.wav"),
                                           {}});
        AppShell::Window size = tablet ? AppShell::tabletWindow() : AppShell::phoneWindow();
        size.frame = frame;
        size.maximized = maximized;
        shell = std::make_unique<AppShell>(size, *platform, [this, tablet](QObject* parent) {
            return new CalculatorVC(
                CalculatorVC::Services{*store, queue, notifications, recording, reporter},
                CalculatorVC::Device{tablet, "en_IN",
                                     [this](bool dark) { shell->setDarkAppearance(dark); },
                                     tapeFolder},
                parent);
        });
        scene = std::make_unique<SceneDelegate>(
            SceneDelegate::Services{*store, queue, notifications, reporter}, *shell, tablet);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath("qrc:/qt/qml");
        language = std::make_unique<LanguageSwitch>(
            *store, notifications, [](const char*) { return std::optional<std::string>(); });
        language->setEngine(engine.get());
        lookupScreens = std::make_unique<LookupScreens>(
            LookupScreenContext{*store, qtQueue, recording, reporter, lookup, filings, tablet});
        feedbackScreens = std::make_unique<FeedbackScreens>(
            FeedbackVC::Services{*store, queue, recording, reporter, mailComposer,
                                 "https://store.velmora.invalid", tablet});
        toolsScreens = std::make_unique<ToolsScreens>(ToolsScreenContext{
            *store, queue, recording, reporter, notifications, settings, {}, tablet});
        settingsScreens = std::make_unique<SettingsScreens>(
            SettingsContext{*store, queue, notifications, recording, reporter, settings, tablet,
                            "IN", [this](bool dark) { shell->setDarkAppearance(dark); }},
            SettingsScreens::Presenter{
                [this](const std::string& colour) { shell->calculator()->themeChosen(colour); },
                [this](std::optional<std::int64_t> mode) {
                    shell->calculator()->keypadModeChosen(mode);
                }});
        engine->setInitialProperties(
            {{"shell", QVariant::fromValue(shell.get())},
             {"lookupScreens", QVariant::fromValue(lookupScreens.get())},
             {"feedbackScreens", QVariant::fromValue(feedbackScreens.get())},
             {"toolsScreens", QVariant::fromValue(toolsScreens.get())},
             {"settingsScreens", QVariant::fromValue(settingsScreens.get())}});
        engine->load(QUrl("qrc:/qt/qml/Velmora/App/Main.qml"));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    QString input() { return findItem(window, "InputLabel")->property("text").toString(); }
    void typeText(const char* text) { uitest::typeText(window, text); }
    void home() {
        start(false);
        scene->willConnect(std::nullopt);
        queue.runDue();
    }
    void openSearchScreen() {
        QVERIFY(scene->performQuickAction("GST"));
        queue.advance(0.3);
        QTRY_VERIFY(findItem(window, "GSTverfyVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
    }
    QObject* sideMenu() { return window->findChild<QObject*>("sideMenu"); }
    void openMenu() {
        VELMORA_CLICK(window, "btnMenu");
        QTRY_VERIFY(sideMenu()->property("opened").toBool());
    }
    // Scrolls the open menu until its item `name` is in view.
    QQuickItem* menuRow(const QString& name) {
        QQuickItem* list = findItem(window, "tbl_menu");
        auto* model = list->property("model").value<QAbstractItemModel*>();
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->data(model->index(i, 0), SideMenuModel::NameRole).toString() == name) {
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i),
                                          Q_ARG(int, 4 /* ListView.Contain */));
                QTest::qWait(50);
                return findItem(window, name);
            }
        return nullptr;
    }
    // The newest-first lines of the calculator's tape.
    QStringList tape() {
        QStringList lines;
        TapeListModel* model = shell->calculator()->tape();
        for (int i = 0; i < model->rowCount(); ++i)
            lines << model->data(model->index(i), TapeListModel::TextRole).toString();
        return lines;
    }
    // A sheet the calculator presented, once it has slid up.
    QQuickItem* sheetUp(const char* name) {
        QQuickItem* sheet = nullptr;
        if (!QTest::qWaitFor([&] { return (sheet = findItem(window, name)) != nullptr; }))
            return nullptr;
        queue.advance(0.1);
        QTest::qWait(400); // the fade and the slide
        queue.advance(0.2);
        return sheet;
    }
    void closeSheet(const char* name) {
        QTest::keyClick(window, Qt::Key_Escape);
        queue.advance(0.3);
        QTRY_VERIFY(!findItem(window, name));
    }
    std::vector<std::string> posted;
    void watchMenuReloads() {
        notifications.addObserver(this, NotificationName::reloadMenu,
                                  [this](const auto&) { posted.emplace_back("reloadMenu"); });
    }

    // The support mail went to the mail program, or, without one, the alert said so.
    void verifySupportMail(bool mailProgram) {
        if (mailProgram) {
            QCOMPARE(recording.opened, std::vector<std::string>{supportMail.mailtoAddress("")});
            QVERIFY(recording.alerts.empty());
        } else {
            QVERIFY(recording.opened.empty());
            QCOMPARE(recording.alerts.size(), size_t(1));
            QCOMPARE(recording.alerts[0].message,
                     std::string("Mail not setup, please set and try again."));
        }
    }

    void alertAndAnswer(Qt::Key answer) {
        shell->activatePlatformLayer();
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        platform->presentAlert("Title", "Message", {{"OK", AlertAction::Style::Default, {}}},
                               "homeScreen");
        QTRY_VERIFY(window->findChild<QObject*>("alertDialog")->property("opened").toBool());
        QTest::keyClick(window, answer);
        QTRY_VERIFY(!window->findChild<QObject*>("alertDialog")->property("visible").toBool());
    }

private slots:
    void init() {
        store = std::make_unique<PreferenceStore>(PreferenceStore::InMemory{});
        AppDelegate::seedDefaults(*store);
        store->set(PreferenceKey::isShowCase, Value(true));
        store->set(PreferenceKey::isShowCaseForTable, Value(true));
        reporter.events.clear();
    }
    void cleanup() {
        engine.reset();
        language.reset();
        lookupScreens.reset();
        feedbackScreens.reset();
        settingsScreens.reset();
        toolsScreens.reset();
        recording = RecordingPlatformUi();
        notifications.removeObserver(this);
        posted.clear();
        scene.reset();
        shell.reset();
        platform.reset();
    }

    void launchImageThenHomeScreenInTheSameWindow() {
        start(false);
        QCOMPARE(window->width(), 400);
        QCOMPARE(window->height(), 860);
        QVERIFY(findItem(window, "launchImage")->isVisible());
        QVERIFY(!findItem(window, "CalculatorVC"));
        uitest::screenshot(window, "launch_image");

        scene->willConnect(std::nullopt);
        QVERIFY(findItem(window, "homeScreen"));
        QVERIFY(findItem(window, "CalculatorVC"));
        QVERIFY(!findItem(window, "launchImage")->isVisible());
        QCOMPARE(reporter.events.front(), std::string("home_screen"));
        QVERIFY2(store->has(PreferenceKey::intro), "the calculator marks onboarding done");
        QCOMPARE(window, findItem(window, "CalculatorVC")->window());
    }

    void menuKeyOpensTheSideMenuFortyPointsNarrowerThanThePhone() {
        start(false);
        scene->willConnect(std::nullopt);
        queue.runDue();
        QObject* menu = window->findChild<QObject*>("sideMenu");
        QVERIFY(menu);
        QCOMPARE(menu->property("width").toDouble(), 360.0);
        VELMORA_CLICK(window, "btnMenu");
        QTRY_COMPARE(menu->property("position").toDouble(), 1.0);
        QCOMPARE(reporter.events.back(), std::string("sidemenu_tapped"));
        uitest::screenshot(window, "home_side_menu");
    }

    void anAlertCountsAsPresentedOverTheRootButTheMenuAndLoaderDoNot() {
        start(false);
        scene->willConnect(std::nullopt);
        queue.runDue();
        shell->activatePlatformLayer();
        QVERIFY(!isPresentingOverRoot(*window));

        VELMORA_CLICK(window, "btnMenu");
        QObject* menu = window->findChild<QObject*>("sideMenu");
        QTRY_COMPARE(menu->property("position").toDouble(), 1.0);
        QVERIFY(!isPresentingOverRoot(*window));
        QMetaObject::invokeMethod(menu, "close");
        QTRY_COMPARE(menu->property("position").toDouble(), 0.0);

        platform->showLoader();
        QTRY_VERIFY(window->findChild<QObject*>("loaderOverlay")->property("opened").toBool());
        QVERIFY(!isPresentingOverRoot(*window));
        platform->hideLoader();

        platform->presentAlert("Alert", "Please fill in all fields.",
                               {{"OK", AlertAction::Style::Default, {}}}, "homeScreen");
        QTRY_VERIFY(isPresentingOverRoot(*window));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!isPresentingOverRoot(*window));
    }

    // Window alerts (the forced update among them) wait for these screens to go, as for popups.
    void theToolsCatalogueAndPushedScreensCountAsPresentedOverTheRoot() {
        home();
        shell->activatePlatformLayer();
        QVERIFY(!isPresentingOverRoot(*window));
        VELMORA_CLICK(window, "btnTools");
        QTRY_VERIFY(findItem(window, "ToolsListVC"));
        QVERIFY(isPresentingOverRoot(*window));
        VELMORA_CLICK(window, "btnCancel");
        QTRY_VERIFY(!findItem(window, "toolsPresentation")->isVisible());
        QVERIFY(!isPresentingOverRoot(*window));

        openSearchScreen();
        QVERIFY(isPresentingOverRoot(*window));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(window->findChild<QObject*>("navigationStack")->property("depth").toInt(), 1);
        QVERIFY(!isPresentingOverRoot(*window));
    }

    // A kept tape that cannot be saved at quit is said, and the window stays unless the person
    // chooses to quit anyway.
    void closingWithATapeThatCannotBeSavedAsksFirst() {
        TemporaryFolder folder;
        tapeFolder = folder.path();
        QVERIFY(std::filesystem::create_directories(folder.path() / "tape.json.tmp" / "inside"));
        store->set(PreferenceKey::keepTape, Value(true));
        home();
        shell->activatePlatformLayer();
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        typeText("12+3");
        QTest::keyClick(window, Qt::Key_Return);

        window->close();
        QTRY_VERIFY(window->findChild<QObject*>("alertDialog")->property("opened").toBool());
        QVERIFY(window->isVisible());
        uitest::screenshot(window, "quit_with_unsaved_tape");
        QTest::keyClick(window, Qt::Key_Escape); // keep the window open
        QTRY_VERIFY(!window->findChild<QObject*>("alertDialog")->property("visible").toBool());
        QVERIFY(window->isVisible());

        window->close();
        QTRY_VERIFY(window->findChild<QObject*>("alertDialog")->property("opened").toBool());
        QTest::qWait(400); // the dialog's opening
        VELMORA_CLICK(window, "alertAction_Quit anyway");
        QTRY_VERIFY(!window->isVisible());
        tapeFolder.clear();
    }

    // Another window taken and this one again: the keyboard is back where it was, in the sheet,
    // not on the calculator beneath it.
    void theKeyboardComesBackToTheSheetWhenTheWindowIsActiveAgain() {
        home();
        shell->activatePlatformLayer();
        window->requestActivate();
        QTRY_VERIFY(window->isActive());
        typeText("12+3");
        QTest::keyClick(window, Qt::Key_Return);
        const QString shown = input();
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
        QQuickItem* name = nullptr;
        QTRY_VERIFY((name = findItem(window, "exportFileName")) && name->hasActiveFocus());

        QWindow other;
        other.resize(200, 200);
        other.show();
        other.requestActivate();
        QTRY_VERIFY(other.isActive());
        QTest::qWait(50); // what reacts to the window being left has run
        window->requestActivate();
        QTRY_VERIFY(window->isActive());
        QTRY_VERIFY(name->hasActiveFocus());
        typeText("77");
        QVERIFY2(name->property("text").toString().startsWith("77"),
                 qPrintable(name->property("text").toString()));
        QCOMPARE(input(), shown);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!findItem(window, "exportFileName") ||
                    !findItem(window, "exportFileName")->isVisible());
    }

    // A session's end (SIGTERM), a closed terminal (SIGHUP) or Ctrl+C (SIGINT) quit as Ctrl+Q
    // does, without a question: what was typed is saved at once, and a tape that cannot be
    // saved holds nothing up.
    void aTerminationSignalSavesAndQuitsWithoutAsking_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("saveable");
        QTest::newRow("SIGTERM") << SIGTERM << true;
        QTest::newRow("SIGHUP") << SIGHUP << true;
        QTest::newRow("SIGINT") << SIGINT << true;
        QTest::newRow("SIGTERM, the tape cannot be saved") << SIGTERM << false;
    }
    void aTerminationSignalSavesAndQuitsWithoutAsking() {
        QFETCH(int, signal);
        QFETCH(bool, saveable);
        TemporaryFolder folder;
        tapeFolder = folder.path();
        if (!saveable)
            QVERIFY(std::filesystem::create_directories(folder.path() / "tape.json.tmp" / "in"));
        store->set(PreferenceKey::keepTape, Value(true));
        home();
        shell->activatePlatformLayer();
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        const QuitSignals quitSignals([this] { shell->quitWithoutAsking(); });
        typeText("12+3");
        QTest::keyClick(window, Qt::Key_Return);

        QVERIFY(::raise(signal) == 0);
        QTRY_VERIFY(!window->isVisible());
        QObject* alert = window->findChild<QObject*>("alertDialog");
        QVERIFY(!alert || !alert->property("visible").toBool());
        if (saveable) {
            std::ifstream in(folder.path() / "tape.json");
            std::string problem;
            const auto kept =
                TapeDocument::decode(std::string(std::istreambuf_iterator<char>(in), {}), problem);
            QVERIFY2(kept, problem.c_str());
            QCOMPARE(kept->groups.back().back(), std::string("= 15"));
        }
        tapeFolder.clear();
    }

    void tabletHomeScreen() {
        start(true);
        scene->willConnect(std::nullopt);
        queue.runDue();
        QCOMPARE(window->width(), 768);
        QCOMPARE(window->findChild<QObject*>("sideMenu")->property("width").toDouble(), 384.0);
        // The calculator appeared: its rate keys carry the stored (here: seeded) rates.
        QCOMPARE(findItem(window, "GstBtn3")->property("title").toString(), QString("+18%"));
        QCOMPARE(findItem(window, "GstBtn7")->property("title").toString(), QString("−18%"));
        for (const char* key :
             {"btn2", "btn5", "btn0", "btn0", "btnArith0", "btn1", "btn2", "btn5", "btnEqual"})
            VELMORA_CLICK(window, key);
        QCOMPARE(findItem(window, "InputLabel")->property("text").toString(), QString("= 2,625"));
        uitest::screenshot(window, "home_tablet");
    }

    void quickActionFromASecondStartReachesTheCalculator_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("known");
        QTest::newRow("GST") << "GST" << true;
        QTest::newRow("unknown") << "refresh" << false;
    }
    void quickActionFromASecondStartReachesTheCalculator() {
        QFETCH(QString, type);
        QFETCH(bool, known);
        start(false);
        scene->willConnect(std::nullopt);
        queue.runDue();
        QTemporaryDir folder;
        const QString name = folder.filePath("velmora.socket");
        SingleInstance running(name);
        std::optional<bool> answered;
        QVERIFY(running.listen(
            [&](const QString& t) { answered = scene->performQuickAction(t.toStdString()); }));
        QSignalSpy raised(shell.get(), &AppShell::raiseRequested);

        SingleInstance second(name);
        QVERIFY(second.forwardToRunning(type));
        QTRY_VERIFY(answered.has_value());
        QCOMPARE(*answered, known);
        queue.advance(0.29);
        QVERIFY(reporter.events.back() != type.toStdString() + "_shortCut");
        queue.advance(0.01);
        QCOMPARE(reporter.events.back(), type.toStdString() + "_shortCut");
    }

    void bugsQuickActionWritesTheSupportMail_data() {
        QTest::addColumn<bool>("mailProgram");
        QTest::newRow("mail program") << true;
        QTest::newRow("no mail program") << false;
    }
    void bugsQuickActionWritesTheSupportMail() {
        QFETCH(bool, mailProgram);
        recording.canSendMailAnswer = mailProgram;
        start(false);
        scene->willConnect(std::nullopt);
        queue.runDue();
        QVERIFY(scene->performQuickAction("bugs"));
        queue.advance(0.3);
        QCOMPARE(reporter.events.back(), std::string("bugs_shortCut"));
        verifySupportMail(mailProgram);
    }

    void ratingCardShowsOverTheCalculator() {
        start(false);
        scene->willConnect(std::nullopt);
        queue.runDue();
        feedbackScreens->presentRatingCard();
        QTRY_VERIFY(findItem(window, "FeedbackVC"));
        queue.advance(0.1);
        QTest::qWait(500);
        QVERIFY(findItem(window, "CalculatorVC")->isVisible());
        uitest::screenshot(window, "home_rating_card");
        QTest::keyClick(window, Qt::Key_Escape);
        queue.advance(0.3);
        QTRY_VERIFY(!feedbackScreens->card());
        QCOMPARE(reporter.events.back(), std::string("rating_popup_skip"));
    }

    void gstQuickActionOpensTheSearchScreen() {
        start(false);
        scene->willConnect(std::nullopt);
        queue.runDue();
        QVERIFY(scene->performQuickAction("GST"));
        queue.advance(0.3);
        QCOMPARE(reporter.events.back(), std::string("GST_shortCut"));
        QTRY_VERIFY(findItem(window, "GSTverfyVC"));
        QVERIFY(findItem(window, "txtGST"));
        QTest::qWait(500); // the push transition
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        uitest::screenshot(window, "home_gst_quick_action");
        // Again while the search is on top: still one search screen, one Back from the calculator.
        QVERIFY(scene->performQuickAction("GST"));
        queue.advance(0.3);
        QTest::qWait(500);
        QCOMPARE(findItem(window, "navigationStack")->property("depth").toInt(), 2);
        VELMORA_CLICK(window, "btnBack");
        QTRY_VERIFY(!findItem(window, "GSTverfyVC"));
        QVERIFY(findItem(window, "CalculatorVC")->isVisible());
    }

    void windowIsResizableDownToItsMinimum() {
        start(false);
        QCOMPARE(window->minimumSize(), QSize(360, 600));
        QVERIFY(window->maximumSize().width() > 1920);
        window->resize(1366, 768);
        scene->willConnect(std::nullopt);
        queue.runDue();
        QTRY_COMPARE(findItem(window, "CalculatorVC")->width(), 1366.0);
        // A wide window: the tape beside the keypad, filling the height.
        QQuickItem* tape = findItem(window, "tblCalculation");
        QQuickItem* keypad = findItem(window, "keyboardView");
        QCOMPARE(tape->height(), 768.0);
        QVERIFY(tape->mapToScene({tape->width(), 0}).x() <= keypad->mapToScene({0, 0}).x());
        // The side menu keeps the width it has on a phone.
        QCOMPARE(window->findChild<QObject*>("sideMenu")->property("width").toDouble(), 360.0);
        uitest::screenshot(window, "home_1366x768");
        // A pushed screen lays out to the window's width too.
        openSearchScreen();
        QCOMPARE(findItem(window, "GSTverfyVC")->width(), 1366.0);
        QVERIFY(findItem(window, "txtGST")->width() > 1300);
        uitest::screenshot(window, "home_1366x768_gst_search");
    }

    void frameIsRestoredOnTheNextStart() {
        start(false);
        QRect left;
        {
            WindowFrameKeeper keeper(*window, *store, 20);
            window->setGeometry(30, 0, 520, 600);
            QTRY_VERIFY(storedWindowFrame(*store).has_value());
            left = window->geometry(); // as the window system placed it
            QCOMPARE(*storedWindowFrame(*store),
                     (WindowFrame{left.x(), left.y(), left.width(), left.height()}));
        }
        QCOMPARE(left.size(), QSize(520, 600));
        cleanup();
        start(false, WindowFrameKeeper::openingFrame(*store, {400, 860}));
        QCOMPARE(window->geometry(), left);
    }

    // Maximised is kept as it changes, and a window left maximised opens maximised, over the
    // frame it returns to.
    void aMaximisedWindowOpensMaximised() {
        start(false);
        {
            WindowFrameKeeper keeper(*window, *store, 20);
            QVERIFY(!store->boolValue(PreferenceKey::windowMaximized));
            window->showMaximized();
            QTRY_VERIFY(store->boolValue(PreferenceKey::windowMaximized));
        }
        cleanup();
        start(false, WindowFrameKeeper::openingFrame(*store, {400, 860}),
              store->boolValue(PreferenceKey::windowMaximized));
        QTRY_COMPARE(window->visibility(), QWindow::Maximized);
        {
            WindowFrameKeeper keeper(*window, *store, 20);
            window->showNormal();
            QTRY_VERIFY(!store->boolValue(PreferenceKey::windowMaximized));
        }
    }

    // Keys typed while the launch image shows: some delivered at once, some still queued when
    // the home screen arrives (as while launch sleeps). All reach the line, in order, once.
    void keysTypedDuringTheLaunchPauseReachTheCalculator() {
        start(false);
        typeText("12345");
        for (char c : QByteArray("67890"))
            QCoreApplication::postEvent(window,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_0 + (c - '0'),
                                                      Qt::NoModifier, QString(QChar(c))));
        scene->willConnect(std::nullopt);
        QCoreApplication::processEvents();
        queue.runDue();
        QCOMPARE(input(), QString("1,23,45,67,890"));
        typeText("+");
        QCOMPARE(input(), QString("+ "));
    }

    // Every toast in the window that shows, with its text.
    QStringList toastsShowing() {
        QStringList shown;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == "toast" && item->opacity() > 0)
                shown << item->property("text").toString();
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(window->contentItem());
        return shown;
    }
    QQuickItem* toastSaying(const QString& text) {
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == "toast" && item->property("text").toString() == text)
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = find(child))
                    return found;
            return nullptr;
        };
        return find(window->contentItem());
    }

    // The calculator's toast and the platform's are one at a time: the newer replaces the one
    // showing. And a toast asked for while the side menu is open shows over the menu.
    void aNewToastReplacesTheOneShowingAndShowsOverTheMenu() {
        home();
        shell->activatePlatformLayer();
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        QGuiApplication::clipboard()->setText("not a number");
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(toastsShowing(), QStringList{"Only a number can be pasted"});
        QTRY_COMPARE(toastSaying("Only a number can be pasted")->opacity(), 1.0);
        platform->presentShareSheet({{ShareItem::Kind::Text, "12", {}}}, "homeScreen", std::nullopt,
                                    {});
        QTRY_COMPARE(toastSaying("Copied to clipboard")->opacity(), 1.0);
        QCOMPARE(toastsShowing(), QStringList{"Copied to clipboard"});
        QTRY_COMPARE(toastsShowing(), QStringList{});

        openMenu();
        QTRY_COMPARE(sideMenu()->property("position").toDouble(), 1.0);
        platform->presentShareSheet({{ShareItem::Kind::Text, "12", {}}}, "homeScreen", std::nullopt,
                                    {});
        QQuickItem* toast = toastSaying("Copied to clipboard");
        QTRY_COMPARE(toast->opacity(), 1.0);
        // A point of the toast beside its text shows the toast's own colour.
        const QPointF inside = toast->mapToScene(QPointF(10, toast->height() / 2));
        const QImage shot = window->grabWindow();
        QCOMPARE(shot.pixelColor(inside.toPoint()), QColor("#F2F3F5"));
        uitest::screenshot(window, "toast_over_menu");
    }

    void sideMenuGivesTheKeyboardBack_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("click outside") << false;
    }
    void sideMenuGivesTheKeyboardBack() {
        QFETCH(bool, byEscape);
        home();
        QObject* menu = window->findChild<QObject*>("sideMenu");
        VELMORA_CLICK(window, "btnMenu");
        QTRY_COMPARE(menu->property("position").toDouble(), 1.0);
        typeText("5"); // the open menu has the keyboard
        QCOMPARE(input(), QString("0"));
        if (byEscape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() - 10, 300));
        QTRY_COMPARE(menu->property("position").toDouble(), 0.0);
        typeText("42");
        QCOMPARE(input(), QString("42"));
    }

    void alertGivesTheKeyboardBack() {
        home();
        typeText("7");
        alertAndAnswer(Qt::Key_Return);
        typeText("8");
        QCOMPARE(input(), QString("78"));
        alertAndAnswer(Qt::Key_Escape);
        typeText("9");
        QCOMPARE(input(), QString("789"));
    }

    void pushedScreensGoBackAndGiveTheKeyboardBack_data() {
        QTest::addColumn<int>("how"); // 0 Escape, 1 Alt+Left, 2 the back button, 3 Enter on it
        QTest::newRow("Escape") << 0;
        QTest::newRow("Alt+Left") << 1;
        QTest::newRow("back button") << 2;
        QTest::newRow("Enter on the back button") << 3;
    }
    // The details of a taxpayer, pushed from the search screen as a search pushes them (while
    // the loader holds the keyboard, let go during the slide), take the keyboard as they come:
    // Escape and Alt+Left go back at once, with no Tab first.
    void taxpayerDetailsGoBackFromTheKeyboardAtOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }
    void taxpayerDetailsGoBackFromTheKeyboardAtOnce() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const nlohmann::json record = {{"status_code", 1},
                                       {"gstin", "27AAPFU0939F1ZV"},
                                       {"name", "UMA PRAKASH FABRICS"},
                                       {"tradename", "UMA FABRICS"},
                                       {"registrationDate", "2017-07-01"},
                                       {"status", "Active"}};
        store->set(PreferenceKey::gstArray, Value(Value::Array{Value::fromJson(record)}));
        home();
        shell->activatePlatformLayer();
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        openSearchScreen();
        platform->showLoader();
        QTRY_VERIFY(window->findChild<QObject*>("loaderOverlay")->property("opened").toBool());
        QObject* search = findItem(window, "GSTverfyVC")->property("controller").value<QObject*>();
        QVERIFY(QMetaObject::invokeMethod(search, "selectRow", Q_ARG(int, 0)));
        platform->hideLoader();
        QTRY_VERIFY(findItem(window, "PageViewVC"));
        auto* navigation = window->findChild<QObject*>("navigationStack");
        QTRY_VERIFY(!navigation->property("busy").toBool());
        QTRY_VERIFY(!window->findChild<QObject*>("loaderOverlay")->property("visible").toBool());
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(navigation->property("depth").toInt(), 2);
        QTRY_VERIFY(findItem(window, "txtGST")->hasActiveFocus());
        // Pressed again at once, while the search still slides back in, it goes on back to the
        // calculator; F10 pressed as the calculator slides in opens the menu.
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(navigation->property("depth").toInt(), 1);
        QTest::keyClick(window, Qt::Key_F10);
        QTRY_VERIFY(sideMenu()->property("opened").toBool());
    }

    // The keypad-mode sheet from the keyboard: the mode in force has the keyboard as it opens;
    // Left and Right choose the one on that side, as radio buttons do.
    void keypadModeSheetFromTheKeyboard() {
        home();
        openMenu();
        VELMORA_CLICK(window, "rowKeypadMode");
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        queue.advance(0.1);
        QVERIFY(sheetUp("KeypadModeVC"));
        QTRY_VERIFY(findItem(window, "btnRight")->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Right); // the "Left" mode, drawn on the right
        queue.runDue();
        QVERIFY(findItem(window, "btnLeft")->hasActiveFocus());
        QVERIFY(shell->calculator()->leftArrangement());
        QCOMPARE(store->integerValue(PreferenceKey::modeType), 2);
        QTest::keyClick(window, Qt::Key_Left);
        queue.runDue();
        QVERIFY(findItem(window, "btnRight")->hasActiveFocus());
        QVERIFY(!shell->calculator()->leftArrangement());
        QCOMPARE(store->integerValue(PreferenceKey::modeType), 1);
        closeSheet("KeypadModeVC");
    }

    // The saved taxpayers from the keyboard: Tab from the field reaches the list on its
    // newest row (the first shown), with a ring on it; the arrows move the ring.
    void savedTaxpayersFromTheKeyboard() {
        const auto record = [](const char* gstin, const char* name) {
            return Value::fromJson(nlohmann::json{
                {"status_code", 1}, {"gstin", gstin}, {"name", name}, {"status", "Active"}});
        };
        store->set(PreferenceKey::gstArray,
                   Value(Value::Array{record("27AAPFU0939F1ZV", "OLDER TRADERS"),
                                      record("29AAGCB7383J1Z4", "NEWER TRADERS")}));
        home();
        openSearchScreen();
        QQuickItem* focused = nullptr;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            focused = window->activeFocusItem();
            if (focused && focused->objectName().startsWith("gCell_"))
                break;
        }
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), QString("gCell_0"));
        QCOMPARE(findItem(focused, "lblName")->property("text").toString(),
                 QString("NEWER TRADERS"));
        const auto ring = [](QQuickItem* cell) {
            return cell->property("background")
                .value<QQuickItem*>()
                ->property("border")
                .value<QObject*>()
                ->property("width")
                .toInt();
        };
        QCOMPARE(ring(focused), 2);
        QTest::keyClick(window, Qt::Key_Down);
        QTRY_COMPARE(window->activeFocusItem()->objectName(), QString("gCell_1"));
        QCOMPARE(ring(window->activeFocusItem()), 2);
        QCOMPARE(ring(findItem(window, "gCell_0")), 0);
    }

    // The theme sheet from the keyboard: past the sixth swatch the view scrolls the ringed
    // swatch into sight.
    void themeSheetScrollsTheRingedSwatchIntoView() {
        home();
        openMenu();
        VELMORA_CLICK(window, "rowCalculatorTheme");
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        queue.runDue();
        QQuickItem* sheet = sheetUp("ThemeVC");
        QVERIFY(sheet);
        QQuickItem* list = findItem(window, "collection_theme");
        QTRY_VERIFY(list->hasActiveFocus());
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(window, Qt::Key_Right);
        const int last = list->property("count").toInt() - 1;
        QTRY_COMPARE(list->property("currentIndex").toInt(), last);
        QQuickItem* swatch = findItem(window, QString("themeCell%1").arg(last));
        QTRY_VERIFY(swatch);
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QTRY_VERIFY(shown.contains(
            swatch->mapRectToScene(QRectF(0, 0, swatch->width(), swatch->height()))));
        closeSheet("ThemeVC");
    }

    void pushedScreensGoBackAndGiveTheKeyboardBack() {
        QFETCH(int, how);
        home();
        typeText("12+3\r");
        openSearchScreen();
        typeText("27");
        QCOMPARE(findItem(window, "txtGST")->property("text").toString(), QString("27"));
        if (how == 0)
            QTest::keyClick(window, Qt::Key_Escape);
        else if (how == 1)
            QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        else if (how == 2)
            VELMORA_CLICK(window, "btnBack");
        else {
            findItem(window, "btnBack")->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Return);
        }
        QTRY_VERIFY(!findItem(window, "GSTverfyVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        typeText("5");
        QCOMPARE(input(), QString("5"));
        QCOMPARE(shell->calculator()->engine().state().groups.size(), 1u); // the tape is kept
        // On the bare calculator Escape takes back only the number being typed; with nothing
        // typed it does nothing, and the tape stays.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(input(), QString("0"));
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(input(), QString("0"));
        QCOMPARE(shell->calculator()->engine().state().groups.size(), 1u);
        QVERIFY(findItem(window, "CalculatorVC")->isVisible());
    }

    void alertOverAPushedScreenGivesItsFieldTheKeyboardBack() {
        home();
        openSearchScreen();
        typeText("27");
        alertAndAnswer(Qt::Key_Return);
        typeText("AA");
        QCOMPARE(findItem(window, "txtGST")->property("text").toString(), QString("27AA"));
        QCOMPARE(input(), QString("0"));
    }

    // An alert up as the search screen is pushed (a quick action at launch): the screen's field
    // does not take the keyboard from it; Tab moves between its buttons, Return answers it, and
    // only then does typing reach the field.
    void anAlertKeepsTheKeyboardFromAScreenPushedUnderIt() {
        home();
        shell->activatePlatformLayer();
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        platform->presentAlert(
            "Title", "Message",
            {{"Later", AlertAction::Style::Default, {}}, {"OK", AlertAction::Style::Cancel, {}}},
            "homeScreen");
        QObject* dialog = window->findChild<QObject*>("alertDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        openSearchScreen();
        QTest::qWait(100);
        QVERIFY(window->activeFocusItem());
        QCOMPARE(window->activeFocusItem()->objectName(), QString("alertAction_OK"));
        typeText("27");
        QCOMPARE(findItem(window, "txtGST")->property("text").toString(), QString(""));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem()->objectName(), QString("alertAction_Later"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        typeText("27");
        QCOMPARE(findItem(window, "txtGST")->property("text").toString(), QString("27"));
    }

    // Every key's glyph as drawn, in all eight themes, dark and light, each reached by a live
    // switch made while the menu covers the keypad: somewhere on the key it is drawn in the
    // colour the key means for it, and that colour stands out from the key's face as drawn
    // (4.5 : 1 for characters, 3 : 1 for icons).
    void everyKeyGlyphReadsAfterALiveSwitch() {
        home();
        const auto contrast = [](const QColor& a, const QColor& b) {
            const auto lum = [](const QColor& c) {
                const auto ch = [](double v) {
                    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
            };
            const double la = lum(a), lb = lum(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        // The keys (AppKey) on screen, and the icon each icon key shows.
        std::vector<QQuickItem*> keys;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->property("readableTint").isValid() && item->width() > 0)
                keys.push_back(item);
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(window->contentItem());
        QVERIFY(keys.size() > 30);
        const auto iconOf = [](QQuickItem* key) -> QQuickItem* {
            for (QQuickItem* child : key->childItems())
                if (child->property("strokeWidth").isValid())
                    return child;
            return nullptr;
        };
        QStringList faults;
        for (const bool dark : {false, true}) {
            for (std::string_view theme : Themes::arrColor) {
                // Switched as a person does, from the menu, while it covers the keypad.
                openMenu();
                shell->calculator()->themeChosen(std::string(theme));
                shell->setDarkAppearance(dark);
                QTest::keyClick(window, Qt::Key_Escape);
                QTRY_VERIFY(!sideMenu()->property("visible").toBool());
                QTest::qWait(60);
                const QImage shot = window->grabWindow().convertToFormat(QImage::Format_RGB32);
                const QString state = QStringLiteral("#%1 %2").arg(
                    QString::fromLatin1(theme.data(), theme.size()), dark ? "dark" : "light");
                for (QQuickItem* key : keys) {
                    QQuickItem* icon = iconOf(key);
                    const QColor declared = icon ? icon->property("color").value<QColor>()
                                                 : key->property("textColor").value<QColor>();
                    const QRect area = key->mapRectToScene(key->boundingRect())
                                           .toAlignedRect()
                                           .adjusted(4, 4, -4, -4)
                                           .intersected(shot.rect());
                    std::map<QRgb, int> counts;
                    for (int y = area.top(); y <= area.bottom(); ++y)
                        for (int x = area.left(); x <= area.right(); ++x)
                            ++counts[shot.pixel(x, y)];
                    const QColor face(
                        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first);
                    // A glyph colour with alpha (a quiet key's secondary text) as drawn on it.
                    const double a = declared.alphaF();
                    const QColor meant(qRound(a * declared.red() + (1 - a) * face.red()),
                                       qRound(a * declared.green() + (1 - a) * face.green()),
                                       qRound(a * declared.blue() + (1 - a) * face.blue()));
                    int nearest = 255 * 3;
                    for (const auto& [pixel, n] : counts)
                        nearest = std::min(nearest, std::abs(qRed(pixel) - meant.red()) +
                                                        std::abs(qGreen(pixel) - meant.green()) +
                                                        std::abs(qBlue(pixel) - meant.blue()));
                    const double ratio = contrast(meant, face);
                    const double minimum = icon ? 3.0 : 4.5;
                    if (nearest > 24 || ratio < minimum)
                        faults << QStringLiteral("%1 %2: glyph %3 (nearest drawn %4 off) on %5 = "
                                                 "%6 : 1")
                                      .arg(state, key->objectName(), meant.name())
                                      .arg(nearest)
                                      .arg(face.name())
                                      .arg(ratio, 0, 'f', 2);
                }
            }
        }
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " faults"));
    }

    void everyControlOfTheHomeScreenHasAnAccessibleName() {
        home();
        QStringList unnamed = uitest::unnamedInteractiveItems(window->contentItem());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        VELMORA_CLICK(window, "btnMenu");
        QTRY_COMPARE(window->findChild<QObject*>("sideMenu")->property("position").toDouble(), 1.0);
        unnamed = uitest::unnamedInteractiveItems(window->contentItem());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        QTest::keyClick(window, Qt::Key_Escape);
        openSearchScreen();
        unnamed = uitest::unnamedInteractiveItems(window->contentItem());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // The keys read as words.
        QCOMPARE(uitest::accessibleName(findItem(window, "GstBtn3")), QString("plus 18 percent"));
        QCOMPARE(uitest::accessibleName(findItem(window, "GstBtn7")), QString("minus 18 percent"));
        QCOMPARE(uitest::accessibleName(findItem(window, "btnMPlus")), QString("memory plus"));
        QCOMPARE(uitest::accessibleName(findItem(window, "btnGT")), QString("grand total"));
    }

    // The menu's rows from the keyboard: F10 opens it on its first row, the arrow keys move,
    // Enter opens; closing gives the keypad the keyboard back.
    void sideMenuFromTheKeyboard() {
        home();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F10);
        QTRY_COMPARE(sideMenu()->property("position").toDouble(), 1.0);
        QCOMPARE(reporter.events.back(), std::string("sidemenu_tapped"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(sideMenu()->property("opened").toBool());
        QQuickItem* list = findItem(window, "tbl_menu");
        QVERIFY(list->hasActiveFocus());
        // GST Search, GST Tools, Calculator Theme, Change GST %: Enter opens the rate editor.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(findItem(window, "ChangeGSTVC"));
        QCOMPARE(reporter.events.back(), std::string("open_changeGST_from_sidemenu"));
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        QTest::keyClick(window, Qt::Key_Escape); // back to the calculator, without saving
        QTRY_VERIFY(!findItem(window, "ChangeGSTVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        typeText("7");
        QCOMPARE(input(), QString("7"));
        // The switches from the keyboard: down to "Keypad sound", Space flips it.
        QTest::keyClick(window, Qt::Key_F10);
        QTRY_VERIFY(sideMenu()->property("opened").toBool());
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(QString::fromStdString(reporter.events.back()), QString("sound_enable_false"));
        QVERIFY(!store->boolValue(PreferenceKey::sound));
    }

    // The menu opens over the calculator only. Over the rate editor (which may hold unsaved
    // edits) or the tools, F10 and Ctrl+, do nothing and log nothing; a second rate editor is
    // never stacked over the first.
    void theMenuOpensOverTheCalculatorOnly() {
        home();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QObject* navigation = window->findChild<QObject*>("navigationStack");
        openMenu();
        VELMORA_CLICK(window, "rowChangeGST");
        QTRY_VERIFY(findItem(window, "ChangeGSTVC"));
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        QTRY_VERIFY(!navigation->property("busy").toBool());
        const std::size_t logged = reporter.events.size();
        QTest::keyClick(window, Qt::Key_F10);
        QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
        QTest::qWait(400);
        QVERIFY(!sideMenu()->property("visible").toBool());
        QCOMPARE(navigation->property("depth").toInt(), 2);
        QCOMPARE(reporter.events.size(), logged);

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!findItem(window, "ChangeGSTVC"));
        QTRY_VERIFY(!navigation->property("busy").toBool());
        VELMORA_CLICK(window, "btnTools");
        QTRY_VERIFY(findItem(window, "toolsPresentation") &&
                    findItem(window, "toolsPresentation")->isVisible());
        QTest::keyClick(window, Qt::Key_F10);
        QTest::qWait(400);
        QVERIFY(!sideMenu()->property("visible").toBool());

        // Back on the calculator, F10 opens it again.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!findItem(window, "toolsPresentation")->isVisible());
        QTest::keyClick(window, Qt::Key_F10);
        QTRY_VERIFY(sideMenu()->property("opened").toBool());
    }

    // The menu's closing line ends in a heart and the flag of India: drawn in colour by the
    // colour emoji font, not as boxes in the text colour.
    void theMenuFooterDrawsItsEmojiInColour() {
        home();
        openMenu();
        QQuickItem* footer = menuRow("header5");
        QVERIFY(footer);
        QTest::qWait(200);
        const QRectF area = footer->mapRectToScene(QRectF(0, 0, footer->width(), footer->height()));
        const QImage picture = window->grabWindow().copy(area.toAlignedRect());
        int coloured = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                coloured += c.hsvSaturation() > 120 && c.value() > 90;
            }
        uitest::screenshot(window, "menu_footer");
        QVERIFY2(coloured > 40, qPrintable(QString::number(coloured) + " coloured pixels"));
    }

    // A desk setting turned from the keyboard logs what the same switch in the menu logs (the
    // menu's decimals and rounding choices log nothing, and neither do their keys); F10 logs
    // what a click on the menu button logs.
    void deskSettingsLogTheSameFromTheKeyboardAsFromTheMenu() {
        home();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const auto closeMenu = [this] {
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!sideMenu()->property("visible").toBool());
            QTest::qWait(100); // the keyboard goes back to the calculator
        };
        struct Row {
            Qt::Key key;
            const char* name;
        };
        for (const Row& r : {Row{Qt::Key_I, "Inter-stateIGST"},
                             Row{Qt::Key_F, "Carryfullprecision"}, Row{Qt::Key_K, "Keeptape"}}) {
            reporter.events.clear();
            QTest::keyClick(window, r.key, Qt::ControlModifier);
            QTest::keyClick(window, r.key, Qt::ControlModifier);
            const std::vector<std::string> byKeyboard = reporter.events;
            openMenu();
            QVERIFY(menuRow(QStringLiteral("row") + r.name));
            reporter.events.clear();
            VELMORA_CLICK(window, QStringLiteral("switch") + r.name);
            queue.runDue(); // the menu shows the change once the main queue gets to it
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
            VELMORA_CLICK(window, QStringLiteral("switch") + r.name);
            queue.runDue();
            const auto joined = [](const std::vector<std::string>& events) {
                QStringList out;
                for (const auto& e : events)
                    out << QString::fromStdString(e);
                return out.join(", ");
            };
            QVERIFY2(byKeyboard == reporter.events,
                     qPrintable(joined(byKeyboard) + " | " + joined(reporter.events)));
            QCOMPARE(byKeyboard.size(), std::size_t(2));
            closeMenu();
        }
        reporter.events.clear();
        QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(store->stringValue(PreferenceKey::decimals),
                 std::optional<std::string>("2-fixed"));
        QVERIFY(reporter.events.empty());

        QTest::keyClick(window, Qt::Key_F10);
        QTRY_VERIFY(sideMenu()->property("opened").toBool());
        const std::vector<std::string> byKey = reporter.events;
        closeMenu();
        reporter.events.clear();
        openMenu();
        QCOMPARE(byKey, reporter.events);
        QCOMPARE(byKey, std::vector<std::string>{"sidemenu_tapped"});
    }

    // Open the menu, change the theme and the keypad mode, edit the rates: the calculator
    // follows each change.
    void personalisationEndToEnd() {
        home();
        watchMenuReloads();
        openMenu();
        uitest::screenshot(window, "menu_dark");
        QCOMPARE(findItem(window, "lblMode")->property("text").toString(), QString("Right"));

        // Theme: the menu closes first, then the picker comes up over the calculator.
        VELMORA_CLICK(window, "rowCalculatorTheme");
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        QVERIFY(!findItem(window, "ThemeVC"));
        queue.runDue();
        QCOMPARE(reporter.events.back(), std::string("open_theme_popUp"));
        QQuickItem* theme = sheetUp("ThemeVC");
        QVERIFY(theme);
        QVERIFY(findItem(window, "check0")->isVisible());
        uitest::screenshot(window, "theme_picker");
        VELMORA_CLICK(window, "themeCell4");
        QCOMPARE(store->stringValue(PreferenceKey::themeColor),
                 std::optional<std::string>("E95350"));
        QCOMPARE(posted, std::vector<std::string>{"reloadMenu"});
        queue.runDue();
        QCOMPARE(shell->calculator()->themeColor(), QColor("#E95350"));
        QCOMPARE(findItem(window, "btnEqual")->property("fill").value<QColor>(), QColor("#E95350"));
        QVERIFY(findItem(window, "check4")->isVisible());
        QVERIFY(!findItem(window, "check0")->isVisible());
        QVERIFY(findItem(window, "ThemeVC")); // the picker stays open
        closeSheet("ThemeVC");
        openMenu();
        QCOMPARE(findItem(window, "vw_theme")->property("color").value<QColor>(),
                 QColor("#E95350"));

        // Keypad mode: the picker asks a tenth of a second after the menu has closed.
        VELMORA_CLICK(window, "rowKeypadMode");
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        queue.advance(0.09);
        QVERIFY(!findItem(window, "KeypadModeVC"));
        queue.advance(0.01);
        QVERIFY(sheetUp("KeypadModeVC"));
        QCOMPARE(reporter.events.back(), std::string("open_keypad_mode_popUp"));
        uitest::screenshot(window, "keypad_mode_picker");
        posted.clear();
        VELMORA_CLICK(window, "btnRight"); // the mode in force: nothing changes, nothing posted
        QVERIFY(posted.empty());
        QVERIFY(!shell->calculator()->leftArrangement());
        VELMORA_CLICK(window, "btnLeft");
        QCOMPARE(posted, std::vector<std::string>{"reloadMenu"});
        queue.runDue();
        QVERIFY(shell->calculator()->leftArrangement());
        QCOMPARE(store->integerValue(PreferenceKey::modeType), 2);
        VELMORA_CLICK(window, "btnDone");
        queue.advance(0.3);
        QTRY_VERIFY(!findItem(window, "KeypadModeVC"));
        openMenu();
        QCOMPARE(findItem(window, "lblMode")->property("text").toString(), QString("Left"));

        // Rates: a preset fills the fields, Save keeps them, the calculator's keys follow.
        VELMORA_CLICK(window, "rowChangeGST");
        QTRY_VERIFY(findItem(window, "ChangeGSTVC"));
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        QVERIFY(!findItem(window, "btnReset")->isEnabled());
        const std::optional<Value> before = store->objectValue(PreferenceKey::gstValue);
        VELMORA_CLICK(window, "preset1");
        QCOMPARE(findItem(window, "PostiveGST3")->property("text").toString(), QString("+40"));
        QCOMPARE(findItem(window, "PostiveGST7")->property("text").toString(), QString("-40"));
        QCOMPARE(store->objectValue(PreferenceKey::gstValue), before);
        uitest::screenshot(window, "rate_editor_preset");
        VELMORA_CLICK(window, "btnSave");
        QTRY_VERIFY(!findItem(window, "ChangeGSTVC"));
        QCOMPARE(reporter.events.back(), std::string("save_changeGST_tapped"));
        QTRY_COMPARE(findItem(window, "GstBtn3")->property("title").toString(), QString("+40%"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        typeText("1000");
        VELMORA_CLICK(window, "GstBtn3");
        QStringList lines = tape();
        for (QString& line : lines)
            line = line.trimmed();
        QCOMPARE(lines, (QStringList{"= 1,400", "SGST  20.0%  =  200", "CGST  20.0%  =  200",
                                     "+ GST  +40% =  400", "1,000"}));
        uitest::screenshot(window, "calculator_after_personalisation");
    }

    void rateEditorEditsFromTheKeyboardAndByLongPress() {
        home();
        // A long press on a rate key opens the editor once until the calculator shows again.
        QQuickItem* key = findItem(window, "GstBtn0");
        QTest::mousePress(window, Qt::LeftButton, {}, uitest::centreOf(key));
        QTest::qWait(800);
        QTest::mouseRelease(window, Qt::LeftButton, {}, uitest::centreOf(key));
        QTRY_VERIFY(findItem(window, "ChangeGSTVC"));
        QCOMPARE(reporter.events.back(), std::string("long_press_to_change_gst"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        // The first field has the keyboard with its number selected: typing keeps the sign.
        QQuickItem* first = findItem(window, "PostiveGST0");
        QTRY_VERIFY(first->hasActiveFocus());
        QTRY_COMPARE(first->property("selectedText").toString(), QString("3"));
        typeText("2a5.-5"); // a letter and the other sign are refused
        QCOMPARE(first->property("text").toString(), QString("+25.5"));
        // A removing field emptied to its sign: Save refuses, nothing stored.
        QQuickItem* remove = findItem(window, "PostiveGST4");
        QTest::mouseClick(window, Qt::LeftButton, {}, uitest::centreOf(remove));
        QTRY_COMPARE(remove->property("selectedText").toString(), QString("3"));
        QTest::keyClick(window, Qt::Key_Backspace);
        QCOMPARE(remove->property("text").toString(), QString("-"));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(recording.alerts.size(), size_t(1));
        QCOMPARE(recording.alerts[0].message, std::string("Please fill in all fields."));
        QCOMPARE(*store->objectValue(PreferenceKey::gstValue)->asArray()->at(0).asString(),
                 std::string("+3"));
        typeText("7");
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!findItem(window, "ChangeGSTVC"));
        QTRY_COMPARE(findItem(window, "GstBtn0")->property("title").toString(), QString("+25.5%"));
        QCOMPARE(findItem(window, "GstBtn4")->property("title").toString(), QString("−7%"));
    }

    // The tools key presents the catalogue over the calculator in a stack of its own, built the
    // first time it is asked for; Cancel slides it away and typing goes to the calculator again.
    void toolsKeyPresentsTheCatalogueOverTheCalculator() {
        home();
        QVERIFY(!findItem(window, "toolsPresentation"));
        VELMORA_CLICK(window, "btnTools");
        QTRY_VERIFY(findItem(window, "ToolsListVC"));
        QQuickItem* presentation = findItem(window, "toolsPresentation");
        QVERIFY(presentation && presentation->isVisible());
        QTRY_COMPARE(presentation->y(), 0.0);
        uitest::screenshot(window, "tools_over_calculator");
        VELMORA_CLICK(window, "btnCancel");
        QTRY_VERIFY(!presentation->isVisible());
        typeText("7");
        QCOMPARE(input(), QString("7"));
        // A second time reuses the stack.
        VELMORA_CLICK(window, "btnTools");
        QTRY_VERIFY(findItem(window, "ToolsListVC"));
        QCOMPARE(findItem(window, "toolsPresentation"), presentation);
        // The presented stack follows the window, in both appearances.
        for (const bool dark : {true, false}) {
            shell->setDarkAppearance(dark);
            for (const QSize size : {QSize(360, 600), QSize(1366, 768)}) {
                window->resize(size);
                QTRY_COMPARE(presentation->width(), qreal(size.width()));
                QTRY_COMPARE(presentation->y(), 0.0);
                uitest::screenshot(window, QStringLiteral("tools_over_calculator_%1x%2_%3")
                                               .arg(size.width())
                                               .arg(size.height())
                                               .arg(dark ? "dark" : "light"));
            }
        }
    }

    // A screen with a text field gives it the keyboard however it was opened: typing right
    // after it shows goes into the field, never into the calculator behind.
    void aScreenWithAFieldTakesTheKeyboardHoweverItOpens() {
        const auto fromMenu = [this](const char* row) {
            return [this, row] {
                openMenu();
                VELMORA_CLICK(window, row);
            };
        };
        const auto fromTools = [this](bool viaMenu, const char* tile) {
            return [this, viaMenu, tile] {
                if (viaMenu) {
                    openMenu();
                    VELMORA_CLICK(window, "rowGSTTools");
                } else {
                    VELMORA_CLICK(window, "btnTools");
                }
                QTRY_VERIFY(findItem(window, "ToolsListVC"));
                QTRY_VERIFY(!sideMenu()->property("visible").toBool());
                QTest::qWait(400); // the catalogue's slide
                VELMORA_CLICK(window, tile);
            };
        };
        struct Path {
            const char* name;
            std::function<void()> open;
            const char* field;
            const char* typed;
            const char* expected;
        };
        const Path paths[] = {
            {"search from the menu", fromMenu("rowGSTSearch"), "txtGST", "27AAPFU", "27AAPFU"},
            {"rate editor from the menu", fromMenu("rowChangeGST"), "PostiveGST0", "7", "+7"},
            {"search from the tools key", fromTools(false, "tile_GST Search"), "txtGST", "27AB",
             "27AB"},
            {"My GSTIN from the tools key", fromTools(false, "tile_My GST Number"), "txtGST", "29",
             "29"},
            {"My GSTIN from the menu's tools", fromTools(true, "tile_My GST Number"), "txtGST",
             "07", "07"},
            {"search from the menu's tools", fromTools(true, "tile_GST Search"), "txtGST", "33",
             "33"},
            {"search by quick action", [this] { openSearchScreen(); }, "txtGST", "24", "24"},
        };
        for (const Path& path : paths) {
            home();
            path.open();
            QTRY_VERIFY2(findItem(window, path.field), path.name);
            QTRY_VERIFY(!sideMenu()->property("visible").toBool());
            QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
            QTest::qWait(400); // whatever slide or focus hand-over follows the opening
            typeText(path.typed);
            // The field on top has the keyboard (a screen underneath may have one of the same
            // name).
            QQuickItem* field = window->activeFocusItem();
            QVERIFY2(field && field->objectName() == path.field, path.name);
            QCOMPARE(field->property("text").toString(), QString(path.expected));
            QCOMPARE(input(), QString("0"));
            engine.reset();
        }
    }

    // After a preset chip is clicked in the rate editor, typing goes into a rate field again,
    // replacing its number.
    void rateEditorKeepsTypingAfterAPresetClick() {
        home();
        openMenu();
        VELMORA_CLICK(window, "rowChangeGST");
        QTRY_VERIFY(findItem(window, "ChangeGSTVC"));
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        QQuickItem* second = findItem(window, "PostiveGST1");
        QTest::mouseClick(window, Qt::LeftButton, {}, uitest::centreOf(second));
        QTRY_COMPARE(second->property("selectedText").toString(), QString("5"));
        VELMORA_CLICK(window, "preset1");
        QCOMPARE(findItem(window, "PostiveGST3")->property("text").toString(), QString("+40"));
        QTest::qWait(50);
        typeText("6");
        QCOMPARE(second->property("text").toString(), QString("+6"));
        QCOMPARE(input(), QString("0"));
    }

    // The presented catalogue holds the keyboard however it was opened: digits typed over it,
    // Escape on a screen pushed inside it and F10 never reach the calculator underneath.
    void presentedToolsHoldTheKeyboard() {
        home();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const std::function<void()> opens[] = {
            [this] { VELMORA_CLICK(window, "btnTools"); },
            [this] {
                // The keyboard's way: Tab to the tools key (the header's last), then Space.
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(window, Qt::Key_Tab);
                QCOMPARE(window->activeFocusItem()->objectName(), QString("btnTools"));
                QTest::keyClick(window, Qt::Key_Space);
            },
        };
        for (const auto& open : opens) {
            open();
            QTRY_VERIFY(findItem(window, "ToolsListVC"));
            QQuickItem* presentation = findItem(window, "toolsPresentation");
            QTRY_COMPARE(presentation->y(), 0.0);
            QTest::qWait(100);
            typeText("58");
            QCOMPARE(input(), QString("0"));
            QVERIFY(presentation->hasActiveFocus());
            QTest::keyClick(window, Qt::Key_F10);
            QTest::qWait(100);
            QVERIFY(!sideMenu()->property("visible").toBool());
            // A screen pushed inside the catalogue: Escape comes back to the catalogue.
            VELMORA_CLICK(window, "tile_My GST Number");
            QTRY_VERIFY(findItem(window, "MyGSTVC"));
            QTest::qWait(400);
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!findItem(window, "MyGSTVC"));
            QVERIFY(findItem(window, "ToolsListVC")->isVisible());
            typeText("3");
            QCOMPARE(input(), QString("0"));
            // Escape on the catalogue is Cancel: the keyboard is the calculator's again.
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!presentation->isVisible());
            typeText("7");
            QCOMPARE(input(), QString("7"));
            QTest::keyClick(window, Qt::Key_Backspace);
        }
    }

    // Ctrl+Q closes the window as its close button does; F11 switches full screen on and off.
    void quitAndFullScreenFromTheKeyboard() {
        home();
        typeText("12");
        QCOMPARE(window->visibility(), QWindow::Windowed);
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_COMPARE(window->visibility(), QWindow::FullScreen);
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_COMPARE(window->visibility(), QWindow::Windowed);
        QCOMPARE(input(), QString("12")); // neither key types anything
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    // Rows that lead to other subsystems' screens push them at once while the menu slides away.
    // (The legal documents open in the page viewer, whose web engine this program does not
    // start; the tools' own tests open pages.)
    void menuRowsOpenTheirScreens() {
        home();
        struct Row {
            const char* row;
            const char* screen;
            const char* event;
        };
        const Row rows[] = {
            {"rowGSTSearch", "GSTverfyVC", "open_gstVerify_from_sidemenu"},
            {"rowGSTTools", "ToolsListVC", "open_gstTools_from_sidemenu"},
        };
        for (const Row& r : rows) {
            reporter.events.clear();
            openMenu();
            VELMORA_CLICK(window, r.row);
            QTRY_VERIFY2(findItem(window, r.screen), r.row);
            QTRY_VERIFY(!sideMenu()->property("visible").toBool());
            if (r.event)
                QCOMPARE(reporter.events.back(), std::string(r.event));
            QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
            QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
            QTRY_VERIFY2(!findItem(window, r.screen), r.row);
            QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        }
        // Share copies the recommendation and the store page.
        openMenu();
        QVERIFY(menuRow("rowShare"));
        VELMORA_CLICK(window, "rowShare");
        QCOMPARE(recording.shares.size(), size_t(1));
        QCOMPARE(recording.shares[0].items[1].text, settings.appStorePage);
    }

    // The calculator's own settings in the menu: a switch applies from the next key, a change
    // from the keyboard shows in the menu, and the decimals picker changes the result shown.
    void deskRowsDriveTheCalculator() {
        home();
        openMenu();
        QQuickItem* igst = menuRow("rowInter-stateIGST");
        QVERIFY(igst);
        QVERIFY(!findItem(window, "switchInter-stateIGST")->property("checked").toBool());
        uitest::screenshot(window, "menu_desk_rows");
        VELMORA_CLICK(window, "switchInter-stateIGST");
        QVERIFY(store->boolValue(PreferenceKey::interState));
        QCOMPARE(reporter.events.back(), std::string("igst_enable_true"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        typeText("1000");
        VELMORA_CLICK(window, "GstBtn3");
        QStringList lines = tape();
        QVERIFY2(lines.contains("IGST  18%  =  180"), qPrintable(lines.join('|')));
        QVERIFY(!lines.join('|').contains("CGST"));

        // Ctrl+I turns it off again; the open menu shows that.
        QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!store->boolValue(PreferenceKey::interState));
        openMenu();
        queue.runDue(); // the menu shows the change once the main queue gets to it
        QVERIFY(menuRow("rowInter-stateIGST"));
        QTRY_VERIFY(!findItem(window, "switchInter-stateIGST")->property("checked").toBool());

        // Decimals: the row shows "2", the picker sets 0, the next result has no decimals.
        QQuickItem* decimals = menuRow("rowDecimals");
        QVERIFY(decimals);
        QCOMPARE(uitest::findItem(decimals, "lblMode")->property("text").toString(), QString("2"));
        VELMORA_CLICK(window, "rowDecimals");
        QQuickItem* sheet = sheetUp("ChoiceVC");
        QVERIFY(sheet);
        uitest::screenshot(
            window,
            QStringLiteral("decimals_picker_%1x%2").arg(window->width()).arg(window->height()));
        VELMORA_CLICK(window, "choice0");
        QCOMPARE(store->stringValue(PreferenceKey::decimals), std::optional<std::string>("0"));
        closeSheet("ChoiceVC");
        typeText("10/3\r");
        QCOMPARE(tape().first().trimmed(), QString("= 3"));
        openMenu();
        QTRY_COMPARE(
            uitest::findItem(menuRow("rowDecimals"), "lblMode")->property("text").toString(),
            QString("0"));
    }

    // A picker walked with the arrows from the value in force: Down reaches every choice down to
    // the last (and stops there), Up every one back to the first, each with the keyboard.
    void choicePickersWalkToTheirLastChoice_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("Language") << "rowLanguage"
                                  << QStringList{"choiceSystem", "choiceEnglish", "choice2"};
        QTest::newRow("Decimals") << "rowDecimals"
                                  << QStringList{"choiceFloat", "choice4",      "choice3",
                                                 "choice2",     "choice2fixed", "choice0"};
    }
    void choicePickersWalkToTheirLastChoice() {
        QFETCH(QString, row);
        QFETCH(QStringList, choices);
        home();
        openMenu();
        QVERIFY(menuRow(row));
        VELMORA_CLICK(window, row);
        QVERIFY(sheetUp("ChoiceVC"));
        const auto focused = [&] {
            QQuickItem* item = window->activeFocusItem();
            return item ? item->objectName() : QStringLiteral("(nothing)");
        };
        QTRY_COMPARE(focused(), choices[row == "rowLanguage" ? 0 : 3]); // the value in force
        for (int i = 0; i < choices.size(); ++i)
            QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(focused(), choices.first());
        for (qsizetype i = 1; i < choices.size(); ++i) {
            QTest::keyClick(window, Qt::Key_Down);
            QCOMPARE(focused(), choices[i]);
        }
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(focused(), choices.last());
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(focused(), choices[choices.size() - 2]);
        closeSheet("ChoiceVC");
    }

    // The side menu's "Language": Hindi shows at once on every open screen, the choice is kept,
    // and the tape reads as it did; English brings the source texts back.
    void languageRowSwitchesTheOpenScreensAtOnce() {
        home();
        typeText("1000");
        VELMORA_CLICK(window, "GstBtn3");
        const QStringList lines = tape();
        QCOMPARE(uitest::accessibleName(findItem(window, "btnMenu")), QString("Menu"));
        openMenu();
        QQuickItem* row = menuRow("rowLanguage");
        QVERIFY(row);
        QCOMPARE(row->property("shownTitle").toString(), QString("Language"));
        QCOMPARE(uitest::findItem(row, "lblMode")->property("text").toString(), QString("System"));
        VELMORA_CLICK(window, "rowLanguage");
        QVERIFY(sheetUp("ChoiceVC"));
        VELMORA_CLICK(window, "choice2"); // हिन्दी, named by its place
        QCOMPARE(store->stringValue(PreferenceKey::language), std::optional<std::string>("hi"));
        QCOMPARE(language->language(), QString("hi"));
        // The picker itself, and the calculator under it, read Hindi now.
        QCOMPARE(findItem(window, "btnDone")->property("text").toString(), QString("हो गया"));
        QCOMPARE(uitest::accessibleName(findItem(window, "btnMenu")), QString("मेनू"));
        QCOMPARE(uitest::accessibleName(findItem(window, "choiceSystem")), QString("सिस्टम"));
        uitest::screenshot(window, "hindi_language_picker");
        QCOMPARE(tape(), lines);
        closeSheet("ChoiceVC");
        openMenu();
        queue.runDue();
        row = menuRow("rowLanguage");
        QCOMPARE(row->property("shownTitle").toString(), QString("भाषा"));
        QTRY_COMPARE(uitest::findItem(row, "lblMode")->property("text").toString(),
                     QString("हिन्दी"));
        QCOMPARE(menuRow("rowDarkMode")->property("shownTitle").toString(), QString("डार्क मोड"));

        VELMORA_CLICK(window, "rowLanguage");
        QVERIFY(sheetUp("ChoiceVC"));
        VELMORA_CLICK(window, "choiceEnglish");
        QCOMPARE(findItem(window, "btnDone")->property("text").toString(), QString("Done"));
        QCOMPARE(uitest::accessibleName(findItem(window, "btnMenu")), QString("Menu"));
        QCOMPARE(tape(), lines);
        closeSheet("ChoiceVC");
    }

    // Every screen in Hindi, on the smallest window and on a laptop's, saved for people to look
    // at; and texts from the core (menu rows, alerts, tools) translated where they show.
    void everyScreenInHindi_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x600") << QSize(360, 600);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void everyScreenInHindi() {
        QFETCH(QSize, size);
        store->set(PreferenceKey::language, Value(std::string("hi")));
        // One saved taxpayer, for the saved list and the details screen.
        store->set(PreferenceKey::gstArray,
                   Value::fromJson(nlohmann::json::array({{
                       {"gstin", "27AAPFU0939F1ZV"},
                       {"name", "UMA PRAKASH FABRICS"},
                       {"tradename", "UMA FABRICS"},
                       {"registrationDate", "2017-07-01"},
                       {"state", "Maharashtra - Mumbai - Ward 12"},
                       {"center", "Mumbai - Division II - Range III"},
                       {"constitution", "Partnership"},
                       {"type", "Regular"},
                       {"nature", {"Wholesale Business", "Retail Business"}},
                       {"status", "Active"},
                   }})));
        start(false);
        window->resize(size);
        scene->willConnect(std::nullopt);
        queue.runDue();
        QTRY_COMPARE(findItem(window, "CalculatorVC")->width(), double(size.width()));
        const QString suffix = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        const auto shot = [&](const char* name) {
            QTest::qWait(100);
            uitest::screenshot(window, QStringLiteral("hindi_") + name + suffix);
        };
        typeText("1000");
        VELMORA_CLICK(window, "GstBtn3");
        QVERIFY(tape().join('|').contains("CGST")); // the tape keeps its own words
        shot("calculator");

        openMenu();
        QCOMPARE(menuRow("rowCalculatorTheme")->property("shownTitle").toString(),
                 QString("कैलकुलेटर थीम"));
        shot("menu");
        QVERIFY(menuRow("rowLanguage"));
        shot("menu_middle");
        QVERIFY(menuRow("header5"));
        shot("menu_end");
        // The pickers the menu opens over the calculator.
        struct Picker {
            const char* row;
            const char* sheet;
            const char* shot;
        };
        for (const Picker& p : {Picker{"rowLanguage", "ChoiceVC", "language_picker"},
                                Picker{"rowRounding", "ChoiceVC", "rounding_picker"},
                                Picker{"rowCalculatorTheme", "ThemeVC", "theme_picker"},
                                Picker{"rowKeypadMode", "KeypadModeVC", "keypad_mode_picker"}}) {
            if (!sideMenu()->property("opened").toBool())
                openMenu();
            QVERIFY2(menuRow(p.row), p.row);
            VELMORA_CLICK(window, p.row);
            queue.advance(0.1); // the keypad-mode picker asks a tenth of a second later
            QVERIFY2(sheetUp(p.sheet), p.sheet);
            shot(p.shot);
            closeSheet(p.sheet);
        }
        openMenu();
        QVERIFY(menuRow("rowChangeGST"));
        VELMORA_CLICK(window, "rowChangeGST");
        QTRY_VERIFY(findItem(window, "ChangeGSTVC"));
        QTest::qWait(400);
        shot("rate_editor");
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!findItem(window, "ChangeGSTVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());

        emit shell->calculator()->keyMapRequested();
        QTRY_VERIFY(window->findChild<QObject*>("keyMapSheet") &&
                    window->findChild<QObject*>("keyMapSheet")->property("opened").toBool());
        shot("key_map");
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QObject*>("keyMapSheet") ||
                    !window->findChild<QObject*>("keyMapSheet")->property("visible").toBool());

        openMenu();
        VELMORA_CLICK(window, "rowGSTTools");
        QTRY_VERIFY(findItem(window, "ToolsListVC"));
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        shot("tools");
        VELMORA_CLICK(window, "tile_My GST Number");
        QTRY_VERIFY(findItem(window, "MyGSTVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        shot("my_gstin");
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(!findItem(window, "MyGSTVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(!findItem(window, "ToolsListVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());

        openSearchScreen();
        typeText("27AAPFU0939F1ZV");
        QCOMPARE(findItem(window, "GSTverfyVC")
                     ->property("controller")
                     .value<QObject*>()
                     ->property("advisory")
                     .toString(),
                 QString("महाराष्ट्र · फर्म · PAN AAPFU0939F"));
        shot("gstin_search");
        // The saved taxpayer's details and, offline, its filings' failure.
        VELMORA_CLICK(window, "gCell_0");
        QTRY_VERIFY(findItem(window, "PageViewVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        shot("taxpayer_details");
        VELMORA_CLICK(window, "segment_1");
        QTest::qWait(300);
        shot("taxpayer_filings");
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(!findItem(window, "PageViewVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        // An alert the lookup raises, in the core's words, shown in Hindi.
        shell->activatePlatformLayer();
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        Utils(*platform, queue).showAlert(kNoInternetTitle, kCheckConnectionMessage, "GSTverfyVC");
        QTRY_VERIFY(window->findChild<QObject*>("alertDialog")->property("opened").toBool());
        QCOMPARE(window->findChild<QObject*>("alertDialog")->property("alertTitle").toString(),
                 QString("इंटरनेट कनेक्शन नहीं है"));
        shot("alert");
        {
            // The action's letters sit in the middle of its focus ring, not against its top:
            // the rows of ink inside the ring have as much room above them as below.
            auto* action = findItem(window, "alertAction_ठीक है");
            QVERIFY(action);
            const QRect area = action->mapRectToScene(QRectF(0, 0, action->width(), 44)).toRect();
            const QImage image = window->grabWindow();
            // Inside the ring: 4 pixels in from the sides and the bottom, 5 from the top, and
            // its 2-pixel line; clear of its rounded corners at the sides.
            const int left = area.left() + 16, right = area.right() - 16;
            const int top = area.top() + 7, bottom = area.top() + 44 - 7;
            const int ground = qGray(image.pixel(left, top));
            int first = -1, last = -1;
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    if (qAbs(qGray(image.pixel(x, y)) - ground) > 40) {
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
                }
            }
            QVERIFY(first > top && last < bottom);
            QVERIFY2(qAbs((first - top) - (bottom - last)) <= 2,
                     qPrintable(QStringLiteral("%1 pixels above the letters, %2 below")
                                    .arg(first - top)
                                    .arg(bottom - last)));
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QObject*>("alertDialog")->property("visible").toBool());
        VELMORA_CLICK(window, "btnBack");
        QTRY_VERIFY(!findItem(window, "GSTverfyVC"));

        feedbackScreens->presentRatingCard();
        QTRY_VERIFY(findItem(window, "FeedbackVC"));
        queue.advance(0.1);
        QTest::qWait(500);
        shot("rating_card");
        // Two stars: the card asks for words, and grows to hold them.
        feedbackScreens->card()->ratingChanged(2);
        queue.advance(0.5);
        QTest::qWait(500);
        QCOMPARE(findItem(window, "btnSubmit")->property("text").toString(),
                 QString("प्रतिक्रिया भेजें"));
        shot("rating_card_feedback");
        QTest::keyClick(window, Qt::Key_Escape);
        queue.advance(0.3);
        QTRY_VERIFY(!feedbackScreens->card());

        // The tape's export dialog (of a tape with something to export).
        typeText("1000");
        QTest::keyClick(window, Qt::Key_F4);
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(findItem(window, "exportTitle"));
        QTest::qWait(500);
        QCOMPARE(findItem(window, "exportTitle")->property("text").toString(),
                 QString("टेप को CSV के रूप में निर्यात करें"));
        shot("export_dialog");
        QTest::keyClick(window, Qt::Key_Escape);
    }

    void darkModeSwitchTurnsTheWholeApplicationLight() {
        store->set(PreferenceKey::isGame, Value(1));
        store->set(PreferenceKey::sideLink, Value("https://games.velmora.invalid/side"));
        home();
        openMenu();
        QVERIFY(findItem(window, "img_Banner"));
        uitest::screenshot(window, "menu_game_section");
        QVERIFY(shell->dark());
        // A click on the row beside the switch does nothing.
        QQuickItem* row = findItem(window, "rowDarkMode");
        QTest::mouseClick(window, Qt::LeftButton, {},
                          row->mapToScene({60, row->height() / 2}).toPoint());
        QVERIFY(shell->dark());
        VELMORA_CLICK(window, "switchDarkMode");
        QCOMPARE(store->boolValue(PreferenceKey::darkDefault), false);
        QVERIFY(store->has(PreferenceKey::darkDefault));
        QCOMPARE(reporter.events.back(), std::string("darkmode_enable_false"));
        QVERIFY(!shell->dark());
        QCOMPARE(findItem(window, "CalculatorVC")->property("color").value<QColor>(),
                 QColor("#F4F5F7"));
        QCOMPARE(findItem(window, "LeftmenuVC")->property("color").value<QColor>(),
                 QColor("#F4F5F7"));
        QTest::qWait(300);
        uitest::screenshot(window, "menu_light");
        QVERIFY(menuRow("rowKeeptape"));
        uitest::screenshot(window, "menu_light_desk");
    }

    void rateUsAndHelpRows_data() { bugsQuickActionWritesTheSupportMail_data(); }
    void rateUsAndHelpRows() {
        QFETCH(bool, mailProgram);
        recording.canSendMailAnswer = mailProgram;
        home();
        openMenu();
        QVERIFY(menuRow("rowHelp"));
        VELMORA_CLICK(window, "rowHelp");
        verifySupportMail(mailProgram);
        QVERIFY(menuRow("rowRateUs"));
        VELMORA_CLICK(window, "rowRateUs");
        QTRY_VERIFY(findItem(window, "FeedbackVC"));
        queue.advance(0.1);
        QTest::qWait(500);
        uitest::screenshot(window, "menu_rate_us");
        QTest::keyClick(window, Qt::Key_Escape);
        queue.advance(0.3);
        QTRY_VERIFY(!feedbackScreens->card());
        QCOMPARE(reporter.events.back(), std::string("rating_popup_skip"));
    }

    void sideMenuFitsSmallAndWideWindows_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x600") << QSize(360, 600);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void sideMenuFitsSmallAndWideWindows() {
        QFETCH(QSize, size);
        store->set(PreferenceKey::isGame, Value(1));
        store->set(PreferenceKey::sideLink, Value("https://games.velmora.invalid/side"));
        start(false);
        window->resize(size);
        scene->willConnect(std::nullopt);
        queue.runDue();
        QTRY_COMPARE(findItem(window, "CalculatorVC")->width(), double(size.width()));
        openMenu();
        QQuickItem* list = findItem(window, "tbl_menu");
        const double rows = 6 * 30 + 19 * 50 + 1 + 90;
        QCOMPARE(list->property("model").value<QObject*>()->property("contentHeight").toDouble(),
                 rows);
        // As tall as its rows, or as the window allows; then it scrolls.
        QVERIFY(list->mapToScene({0, list->height()}).y() <= size.height() + 0.5);
        QCOMPARE(list->property("interactive").toBool(), list->height() < rows);
        const QString name = QStringLiteral("menu_%1x%2").arg(size.width()).arg(size.height());
        uitest::screenshot(window, name);
        if (size.height() < rows) {
            for (int i = 0; i < 21; ++i)
                QTest::keyClick(window, Qt::Key_Down); // the keyboard scrolls it to the end
            QTRY_VERIFY(list->property("atYEnd").toBool());
            uitest::screenshot(window, name + "_scrolled");
        }
        // The theme picker keeps a phone's width on a wide window.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!sideMenu()->property("visible").toBool());
        notifications.post(NotificationName::themePopUp);
        QQuickItem* sheet = sheetUp("ThemeVC");
        QVERIFY(sheet);
        QQuickItem* bg = findItem(window, "vw_BG");
        QVERIFY(bg->width() <= 560);
        QTRY_COMPARE(bg->mapToScene({0, bg->height()}).y(), double(size.height()));
        uitest::screenshot(window, "theme_picker_" + name.mid(5));
        closeSheet("ThemeVC");

        // The rounding picker from the keyboard alone: it fits the window, the arrows and
        // Enter choose, Escape closes.
        openMenu();
        for (int i = 0; i < 10; ++i) // from GST Search down to Rounding
            QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Return);
        QQuickItem* choices = sheetUp("ChoiceVC");
        QVERIFY(choices);
        QQuickItem* panel = findItem(window, "vw_BG");
        QVERIFY(panel->mapToScene({0, 0}).y() >= 0);
        QCOMPARE(panel->mapToScene({0, panel->height()}).y(), double(size.height()));
        uitest::screenshot(window, "rounding_picker_" + name.mid(5));
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(store->stringValue(PreferenceKey::rounding),
                 std::optional<std::string>("half-up"));
        closeSheet("ChoiceVC");
    }

    void secondStartWithoutARunningInstanceFindsNobody() {
        QTemporaryDir folder;
        SingleInstance lonely(folder.filePath("nobody.socket"));
        QVERIFY(!lonely.forwardToRunning("GST", 100));
    }

    void malformedMessagesAreDropped() {
        QTemporaryDir folder;
        const QString name = folder.filePath("velmora.socket");
        SingleInstance running(name);
        QStringList received;
        QVERIFY(running.listen([&](const QString& t) { received << t; }));
        SingleInstance other(name);
        QVERIFY(other.forwardToRunning("GST; rm -rf ~"));
        QVERIFY(other.forwardToRunning(QString(200, 'x')));
        QVERIFY(other.forwardToRunning(""));
        QTRY_COMPARE(received, QStringList{""});
        QTest::qWait(50);
        QCOMPARE(received, QStringList{""});
    }

    void staleSocketOfACrashedInstanceIsReplaced() {
        QTemporaryDir folder;
        const QString name = folder.filePath("velmora.socket");
        {
            QFile stale(name);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        SingleInstance fresh(name);
        QVERIFY(fresh.listen([](const QString&) {}));
    }
};

QTEST_MAIN(HomeScreenTest)
#include "HomeScreenTest.moc"
