// The window's start in a real window: on the first run the carousel the region calls for, its
// pages turned by the button, the arrow keys and a mouse swipe, and the switch to the home screen
// at the end; on a later run the forced-update alert over the home screen.

#include "app/SceneDelegate.h"
#include "app/ui/AppShell.h"
#include "app/ui/LanguageSwitch.h"
#include "app/ui/PresentedOverRoot.h"
#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/ui/QtMainQueue.h"
#include "base/ui/QtPlatformUi.h"
#include "calculator/ui/CalculatorVC.h"
#include "onboarding/ForcedUpdate.h"
#include "onboarding/ui/CarouselVC.h"
#include "support/RecordingPlatform.h"
#include "support/UiTest.h"

#include <QQmlApplicationEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CalculatorPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_LookupPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_FeedbackPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ToolsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_AppPlugin)

using namespace velmora;
using velmora::uitest::findItem;

// The objects refer to one another by reference or raw pointer: the shell to the platform, the
// scene to the shell, the loaded QML to the shell. They are therefore built in that order and torn
// down in reverse.
class OnboardingTest : public QObject {
    Q_OBJECT

private:
    // Made afresh by init() but left alone by cleanup(), so one test can start the window several
    // times on the same stored values.
    std::unique_ptr<PreferenceStore> store;
    ManualQueue queue;
    QtMainQueue qtQueue;
    NotificationCenter notifications;
    RecordingPlatformUi recording;
    RecordingUsageReporter reporter;
    std::unique_ptr<QtPlatformUi> platform;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<SceneDelegate> scene;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Owned by the engine as its root object; null before start() and again after cleanup().
    QQuickWindow* window = nullptr;
    // Read through a lambda held by the scene, so it has to be set before start().
    std::string region;

    void start() {
        platform = std::make_unique<QtPlatformUi>(
            qtQueue, QtPlatformUi::Options{
                         [] { return true; },
                         [] { return false; },
                         {},
                         QUrl("qrc:/qt/qml/Velmora/Base/sounds/click.wav"),
                         [this]() -> std::optional<KeyWindow> {
                             // Without a visible window there is no key window to report, which
                             // also covers the time before the engine has loaded one.
                             if (!window || !window->isVisible())
                                 return std::nullopt;
                             // Worked out anew on each call, so the answer follows alerts as they
                             // open and close.
                             return KeyWindow{"homeScreen", isPresentingOverRoot(*window), 0};
                         }});
        // The calculator gets the recording platform, so its rating requests are counted instead
        // of shown. The shell gets the real one, which is what lets an alert appear in the window.
        shell =
            std::make_unique<AppShell>(AppShell::phoneWindow(), *platform, [this](QObject* parent) {
                return new CalculatorVC(
                    CalculatorVC::Services{*store, queue, notifications, recording, reporter},
                    CalculatorVC::Device{
                        false, "en_IN", [this](bool dark) { shell->setDarkAppearance(dark); }, {}},
                    parent);
            });
        scene = std::make_unique<SceneDelegate>(SceneDelegate::Services{*store, queue,
                                                                        notifications, reporter,
                                                                        [this] { return region; }},
                                                *shell, false);
        // Installed before willConnect() starts the scene, so the factory is in place when a first
        // run needs a carousel. The last callback is the carousel's way out: it asks the scene to
        // switch to the home screen.
        shell->setOnboardingFactory([this](CarouselKind kind, QObject* parent) {
            return makeCarousel(kind,
                                {queue, recording, reporter,
                                 [this](bool dark) { shell->setDarkAppearance(dark); },
                                 [this] { scene->showHomeScreen(HomeScreenVariant::Switch); }},
                                parent);
        });
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath("qrc:/qt/qml");
        // Initial properties apply when the root object is created, so the shell must be handed
        // over before load().
        engine->setInitialProperties({{"shell", QVariant::fromValue(shell.get())}});
        engine->load(QUrl("qrc:/qt/qml/Velmora/App/Main.qml"));
        // A QML file that fails to load shows up only as an empty root list, and constFirst() must
        // not be called on one.
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The scene starts only once the window is exposed, so the first screen arrives in a
        // window that is already on show.
        scene->willConnect(std::nullopt);
    }

    // The item is dereferenced unchecked, so callers first wait for the carousel to appear.
    QString title() { return findItem(window, "lblTitle")->property("text").toString(); }
    QString button() { return findItem(window, "btnNext")->property("text").toString(); }
    // Valid only while the carousel lives; the shell's pointer is null once the home screen has
    // replaced it.
    int page() { return shell->onboarding()->scrolIndex(); }
    // Waits until the collection rests on `index`, aligned at the page's left edge.
    bool restsOn(int index) {
        QQuickItem* collection = findItem(window, "collection_onBoard");
        // The index alone could match while the page is still sliding, so position and movement
        // are checked too. The 1 added to both sides is there because qFuzzyCompare is no use
        // against zero: page 0 compares 1 with 1, and page 2 at width 360 compares 721 with 721.
        // Returns false if the wait times out.
        return QTest::qWaitFor([&] {
            return page() == index &&
                   qFuzzyCompare(1 + collection->property("contentX").toDouble(),
                                 1 + index * collection->width()) &&
                   !collection->property("moving").toBool();
        });
    }
    // A negative dx drags left and brings the next page; a positive one goes back.
    void swipe(int dx) {
        const QPoint from = uitest::centreOf(findItem(window, "collection_onBoard"));
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        // The drag is sent as twelve small moves, 16 ms apart, so the list sees a moving pointer
        // and not one jump. For dx = -180 each step is 15 pixels, and the twelfth lands exactly on
        // the release point.
        for (int i = 1; i <= 12; ++i)
            QTest::mouseMove(window, from + QPoint(dx * i / 12, 0), 16);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(dx, 0), 16);
    }
    // The carousel's end: the home screen fades in over it, then the carousel goes.
    void expectHomeScreenReplacesTheCarousel() {
        QTRY_VERIFY(findItem(window, "CalculatorVC"));
        // The loader's item turns null when the carousel is unloaded, which happens some time
        // after the calculator has appeared, hence a second wait.
        QTRY_VERIFY(!findItem(window, "onboardingLoader")->property("item").value<QObject*>());
        QVERIFY(!shell->onboarding());
        // Looks at the last event only, so it holds for both carousels, whether or not they
        // reported something earlier.
        QCOMPARE(reporter.events.back(), std::string("home_screen"));
        QVERIFY2(store->has(PreferenceKey::intro), "the calculator marks onboarding done");
    }

private slots:
    // Leaves intro unset, so a test is a first run unless it sets that key itself.
    void init() {
        store = std::make_unique<PreferenceStore>(PreferenceStore::InMemory{});
        // Light is stored on purpose: a dark window can then only come from the carousel, and a
        // light one afterwards from the calculator.
        store->set(PreferenceKey::darkDefault, Value(false));
        store->set(PreferenceKey::isShowCase, Value(true));
        store->set(PreferenceKey::isShowCaseForTable, Value(true));
        reporter.events.clear();
        recording = RecordingPlatformUi();
    }
    // Runs after each test, failed ones included, and is also called by hand between two starts.
    // Users go before what they use: the engine with its QML first, the platform last. Resetting
    // an empty pointer does nothing, so a second call is harmless.
    void cleanup() {
        engine.reset();
        window = nullptr;
        scene.reset();
        shell.reset();
        platform.reset();
    }

    // Four pages, 0 to 3. The button says "Next" until the last page, where it says "Continue".
    void tipsCarouselInIndiaEndsInTheHomeScreen() {
        region = "IN";
        start();
        QTRY_VERIFY(findItem(window, "ViewController"));
        QVERIFY2(shell->dark(), "the carousel is dark whatever DarkDefault says");
        QVERIFY(findItem(window, "lblDesc")->isVisible());
        QVERIFY(uitest::unnamedInteractiveItems(findItem(window, "ViewController")).isEmpty());
        QCOMPARE(title(), QString("Delete & AC"));
        QCOMPARE(button(), QString("Next"));
        uitest::screenshot(window, "onboarding_tips_1");

        // The button and the arrow keys turn the pages; the labels follow the page.
        VELMORA_CLICK(window, "btnNext");
        QVERIFY(restsOn(1));
        QCOMPARE(title(), QString("Share Calculation"));
        uitest::screenshot(window, "onboarding_tips_2");
        QTest::keyClick(window, Qt::Key_Right);
        QVERIFY(restsOn(2));
        QCOMPARE(title(), QString("MR & MC"));
        uitest::screenshot(window, "onboarding_tips_3");
        QTest::keyClick(window, Qt::Key_Left);
        QVERIFY(restsOn(1));
        // A mouse swipe, as on a phone.
        swipe(-180);
        QVERIFY(restsOn(2));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(restsOn(3));
        QCOMPARE(title(), QString("UNDO"));
        QCOMPARE(button(), QString("Continue"));
        uitest::screenshot(window, "onboarding_tips_4");
        // The arrow keys never leave the carousel; swiping back says "Next" again.
        QTest::keyClick(window, Qt::Key_Right);
        QVERIFY(restsOn(3));
        swipe(180);
        QVERIFY(restsOn(2));
        QCOMPARE(button(), QString("Next"));
        QTest::keyClick(window, Qt::Key_Right);
        QVERIFY(restsOn(3));

        QVERIFY2(!store->has(PreferenceKey::intro), "the carousel does not write intro");
        // This carousel reports no event of its own, unlike the features one.
        QVERIFY(reporter.events.empty());
        VELMORA_CLICK(window, "btnNext");
        expectHomeScreenReplacesTheCarousel();
        QVERIFY2(!shell->dark(), "the calculator applies DarkDefault again");
        QCOMPARE(reporter.events, std::vector<std::string>{"home_screen"});
        // Two seconds is well past the 0.8 that the features carousel's rating request takes, so a
        // request made here would have been counted.
        queue.advance(2);
        QCOMPARE(recording.storeReviews, 0);
        uitest::screenshot(window, "onboarding_tips_done");
    }

    void featureCarouselElsewhereEndsInTheHomeScreenAndAsksForARating() {
        region = "DE";
        start();
        QTRY_VERIFY(findItem(window, "OnboardingVC"));
        QCOMPARE(reporter.events, std::vector<std::string>{"onboarding_screen"});
        QVERIFY(!findItem(window, "lblDesc")->isVisible());
        QVERIFY(uitest::unnamedInteractiveItems(findItem(window, "OnboardingVC")).isEmpty());
        QQuickItem* indicator = findItem(window, "pageControll");
        // Five pages, 0 to 4, turned by four key presses. The page indicator hides on the last
        // page, while the button keeps saying "Next".
        for (int i = 0; i < 5; ++i) {
            QVERIFY(restsOn(i));
            QCOMPARE(title(), shell->onboarding()->arrTitle()[i]);
            QCOMPARE(button(), QString("Next"));
            QCOMPARE(indicator->isVisible(), i < 4);
            uitest::screenshot(window, QString("onboarding_features_%1").arg(i + 1));
            if (i < 4)
                QTest::keyClick(window, Qt::Key_Enter);
        }
        // The loop compares titles with the carousel's own list; this pins the actual wording of
        // the last one.
        QCOMPARE(title(), QString("Your feedback helps us to grow\nour product better"));
        // One impact for each of the four page turns.
        QCOMPARE(recording.impacts.size(), 4u);
        QVERIFY(!store->has(PreferenceKey::intro));

        VELMORA_CLICK(window, "btnNext");
        VELMORA_CLICK(window, "btnNext"); // a second click while the home screen comes in
        expectHomeScreenReplacesTheCarousel();
        // The whole list is compared, so a second home_screen event from the extra click would
        // fail here.
        QCOMPARE(reporter.events, (std::vector<std::string>{"onboarding_screen", "home_screen"}));
        // The store rating: half a second, then the rating request's own 0.3 seconds.
        queue.advance(0.79);
        // The two checks bracket the moment: nothing at 0.79 s, exactly one request at 0.80 s.
        QCOMPARE(recording.storeReviews, 0);
        queue.advance(0.01);
        QCOMPARE(recording.storeReviews, 1);
    }

    void theForcedUpdateAlertShowsOnceOverTheHomeScreen() {
        // With intro already stored the scene skips the carousel and goes straight to the
        // calculator.
        store->set(PreferenceKey::intro, Value(true));
        region = "DE";
        start();
        QTRY_VERIFY(findItem(window, "CalculatorVC"));
        QVERIFY(!shell->onboarding());
        shell->activatePlatformLayer();
        // The layer is loaded after activation, so the alert has to wait until its item exists.
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        // Uses the real platform, so the alert is drawn in this window and its QML objects can be
        // inspected.
        QVERIFY(ForcedUpdate(*platform, "https://store.velmora.invalid/app/velmora").show());
        QObject* alert = window->findChild<QObject*>("alertDialog");
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("opened").toBool());
        QTRY_COMPARE(findItem(window, "alertTitle")->property("text").toString(),
                     QString(ForcedUpdate::kTitle));
        QVERIFY(findItem(window, "alertAction_Update"));
        uitest::screenshot(window, "forced_update_alert");
        // An activation meanwhile finds the root covered: no second alert.
        QVERIFY(!ForcedUpdate(*platform, "https://store.velmora.invalid/app/velmora").show());
    }

    // Both carousels and the forced-update alert in Hindi, as a Hindi desktop shows them, on the
    // smallest window and on a laptop's; saved for people to look at.
    void carouselsAndAlertInHindi_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x600") << QSize(360, 600);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void carouselsAndAlertInHindi() {
        QFETCH(QSize, size);
        const QString suffix = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        // Only LANG gets an answer, so the locale of the machine running the test has no say. The
        // object stays in scope across all three starts below.
        const LanguageSwitch hindi(*store, notifications, [](const char* name) {
            return std::string(name) == "LANG" ? std::optional<std::string>("hi_IN.UTF-8")
                                               : std::nullopt;
        });
        QCOMPARE(hindi.language(), QString("hi"));
        for (const char* where : {"IN", "DE"}) {
            region = where;
            start();
            window->resize(size);
            // The tips carousel, or the features one.
            QTRY_VERIFY(findItem(window, region == "IN" ? "ViewController" : "OnboardingVC"));
            // Page positions are multiples of the list's width, so the new size must have reached
            // the list before restsOn() is asked.
            QTRY_COMPARE(findItem(window, "collection_onBoard")->width(), double(size.width()));
            QCOMPARE(button(), QString("आगे"));
            for (int i = 0; i < shell->onboarding()->arrTitle().size(); ++i) {
                QVERIFY(restsOn(i));
                // A short pause lets the page settle for the picture.
                QTest::qWait(100);
                uitest::screenshot(window, QStringLiteral("hindi_onboarding_%1_%2%3")
                                               .arg(region == "IN" ? "tips" : "features")
                                               .arg(i + 1)
                                               .arg(suffix));
                QTest::keyClick(window, Qt::Key_Right);
            }
            // QtTest calls cleanup() only after the whole data row, so the window is torn down by
            // hand before the next start.
            cleanup();
            // Keeps the next start a first run.
            store->remove(PreferenceKey::intro);
        }
        store->set(PreferenceKey::intro, Value(true));
        start();
        window->resize(size);
        QTRY_VERIFY(findItem(window, "CalculatorVC"));
        shell->activatePlatformLayer();
        QTRY_VERIFY(findItem(window, "platformLayer")->property("item").value<QObject*>());
        QVERIFY(ForcedUpdate(*platform, "https://store.velmora.invalid/app/velmora").show());
        QTRY_COMPARE(findItem(window, "alertTitle")->property("text").toString(),
                     QString("\"Velmora\" को अपडेट करना ज़रूरी है"));
        // Gives the alert time to finish appearing before the picture is taken.
        QTest::qWait(300);
        uitest::screenshot(window, "hindi_forced_update_alert" + suffix);
    }

    void aResizedWindowKeepsThePage() {
        region = "US";
        start();
        QTRY_VERIFY(findItem(window, "OnboardingVC"));
        QTest::keyClick(window, Qt::Key_Right);
        QVERIFY(restsOn(1));
        window->resize(1366, 768);
        QTRY_COMPARE(findItem(window, "collection_onBoard")->width(), 1366.0);
        // Page 1 must now sit at 1366 instead of the old width. A list that kept its old offset
        // would rest between two pages and fail the alignment check.
        QVERIFY(restsOn(1));
        QCOMPARE(title(), shell->onboarding()->arrTitle()[1]);
        uitest::screenshot(window, "onboarding_features_wide");
    }
};

// Supplies main() with an application object and runs the private slots as tests, with init() and
// cleanup() around each.
QTEST_MAIN(OnboardingTest)
#include "OnboardingTest.moc"
