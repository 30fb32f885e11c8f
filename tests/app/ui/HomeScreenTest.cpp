// The window as launch leaves it: the launch image first, then the home screen in the same
// window (side menu over the navigation stack with the calculator at its root), and quick
// actions arriving from a second start of the program.

#include "app/AppDelegate.h"
#include "app/SceneDelegate.h"
#include "app/ui/AppShell.h"
#include "app/ui/SingleInstance.h"
#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/ui/QtMainQueue.h"
#include "base/ui/QtPlatformUi.h"
#include "calculator/ui/CalculatorVC.h"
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
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<SceneDelegate> scene;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    void start(bool tablet) {
        platform = std::make_unique<QtPlatformUi>(
            qtQueue, QtPlatformUi::Options{[] { return true; },
                                           [] { return false; },
                                           "",
                                           QUrl("qrc:/qt/qml/Velmora/Base/sounds/click.wav"),
                                           {}});
        AppShell::Window size = tablet ? AppShell::tabletWindow() : AppShell::phoneWindow();
        shell = std::make_unique<AppShell>(size, *platform, [this, tablet](QObject* parent) {
            return new CalculatorVC(
                CalculatorVC::Services{*store, queue, notifications, recording, reporter},
                CalculatorVC::Device{tablet, "en_IN",
                                     [this](bool dark) { shell->setDarkAppearance(dark); }},
                parent);
        });
        scene = std::make_unique<SceneDelegate>(
            SceneDelegate::Services{*store, queue, notifications, reporter}, *shell, tablet);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath("qrc:/qt/qml");
        lookupScreens = std::make_unique<LookupScreens>(
            LookupScreenContext{*store, qtQueue, recording, reporter, lookup, filings, tablet});
        engine->setInitialProperties({{"shell", QVariant::fromValue(shell.get())},
                                      {"lookupScreens", QVariant::fromValue(lookupScreens.get())}});
        engine->load(QUrl("qrc:/qt/qml/Velmora/App/Main.qml"));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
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
