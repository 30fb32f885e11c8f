// The window as launch leaves it: the launch image first, then the home screen in the same
// window (side menu over the navigation stack with the calculator at its root), and quick
// actions arriving from a second start of the program.

#include "app/AppDelegate.h"
#include "app/SceneDelegate.h"
#include "app/ui/AppShell.h"
#include "app/ui/PresentedOverRoot.h"
#include "app/ui/SingleInstance.h"
#include "app/ui/WindowFrameKeeper.h"
#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/ui/QtMainQueue.h"
#include "base/ui/QtPlatformUi.h"
#include "calculator/ui/CalculatorVC.h"
#include "feedback/SupportMail.h"
#include "feedback/SupportMailComposer.h"
#include "feedback/ui/FeedbackScreens.h"
#include "lookup/FilingHistory.h"
#include "lookup/TaxpayerLookup.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkManager.h"
#include "lookup/ui/LookupScreens.h"
#include "support/RecordingPlatform.h"

#include "support/UiTest.h"

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CalculatorPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_LookupPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_FeedbackPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ToolsPlugin)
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
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<SceneDelegate> scene;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    void start(bool tablet, std::optional<WindowFrame> frame = std::nullopt) {
        platform = std::make_unique<QtPlatformUi>(
            qtQueue, QtPlatformUi::Options{[] { return true; },
                                           [] { return false; },
                                           "",
                                           QUrl("qrc:/qt/qml/Velmora/Base/sounds/click.wav"),
                                           {}});
        AppShell::Window size = tablet ? AppShell::tabletWindow() : AppShell::phoneWindow();
        size.frame = frame;
        shell = std::make_unique<AppShell>(size, *platform, [this, tablet](QObject* parent) {
            return new CalculatorVC(
                CalculatorVC::Services{*store, queue, notifications, recording, reporter},
                CalculatorVC::Device{
                    tablet, "en_IN", [this](bool dark) { shell->setDarkAppearance(dark); }, {}},
                parent);
        });
        scene = std::make_unique<SceneDelegate>(
            SceneDelegate::Services{*store, queue, notifications, reporter}, *shell, tablet);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath("qrc:/qt/qml");
        lookupScreens = std::make_unique<LookupScreens>(
            LookupScreenContext{*store, qtQueue, recording, reporter, lookup, filings, tablet});
        feedbackScreens = std::make_unique<FeedbackScreens>(
            FeedbackVC::Services{*store, queue, recording, reporter, mailComposer,
                                 "https://store.velmora.invalid", tablet});
        engine->setInitialProperties(
            {{"shell", QVariant::fromValue(shell.get())},
             {"lookupScreens", QVariant::fromValue(lookupScreens.get())},
             {"feedbackScreens", QVariant::fromValue(feedbackScreens.get())}});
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
        lookupScreens.reset();
        feedbackScreens.reset();
        recording = RecordingPlatformUi();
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
        QTest::addColumn<int>("how"); // 0 Escape, 1 Alt+Left, 2 the back button
        QTest::newRow("Escape") << 0;
        QTest::newRow("Alt+Left") << 1;
        QTest::newRow("back button") << 2;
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
        else
            VELMORA_CLICK(window, "btnBack");
        QTRY_VERIFY(!findItem(window, "GSTverfyVC"));
        QTRY_VERIFY(!window->findChild<QObject*>("navigationStack")->property("busy").toBool());
        typeText("5");
        QCOMPARE(input(), QString("5"));
        QCOMPARE(shell->calculator()->engine().state().groups.size(), 1u); // the tape is kept
        QTest::keyClick(window, Qt::Key_Escape); // on the bare calculator: nothing
        QCOMPARE(input(), QString("5"));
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
