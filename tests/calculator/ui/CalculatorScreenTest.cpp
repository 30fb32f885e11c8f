// The calculator screen end to end: the real QML offscreen, keys clicked by their names, what a
// person sees read back from the items and saved as screenshots under build/screenshots.

#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "calculator/ui/CalculatorVC.h"
#include "support/RecordingPlatform.h"

#include "support/UiTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CalculatorPlugin)

using namespace velmora;
using velmora::uitest::findItem;

class CalculatorScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<ManualQueue> queue;
    std::unique_ptr<NotificationCenter> notifications;
    std::unique_ptr<RecordingPlatformUi> platform;
    std::unique_ptr<RecordingUsageReporter> reporter;
    std::unique_ptr<CalculatorVC> vc;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* screen = nullptr;

    // Before show(): the store as a person left it on an earlier run.
    void freshStore() {
        store = std::make_unique<PreferenceStore>(PreferenceStore::InMemory{});
        store->set(PreferenceKey::darkDefault, Value(true));
        store->set(PreferenceKey::sound, Value(true));
        store->set(PreferenceKey::modeType, Value(1));
        store->set(PreferenceKey::isShowCase, Value(true));
        store->set(PreferenceKey::isShowCaseForTable, Value(true));
    }

    std::unique_ptr<QObject> styleSetter;
    // Sets a property of the shared Style, as the application's window does.
    void setStyle(const char* property, const QVariant& value) {
        if (!styleSetter) {
            QQmlComponent component(engine.get());
            component.setData("import QtQuick\nimport Velmora.Base\nQtObject { "
                              "function set(name, value) { Style[name] = value } }",
                              QUrl());
            styleSetter.reset(component.create());
            QVERIFY2(styleSetter, qPrintable(component.errorString()));
        }
        QMetaObject::invokeMethod(styleSetter.get(), "set", Q_ARG(QVariant, QString(property)),
                                  Q_ARG(QVariant, value));
    }

    void show(QSize size = {400, 860}, bool tablet = false) {
        queue = std::make_unique<ManualQueue>();
        notifications = std::make_unique<NotificationCenter>();
        platform = std::make_unique<RecordingPlatformUi>();
        platform->keyWindowAnswer = KeyWindow{"homeScreen", false, 0};
        reporter = std::make_unique<RecordingUsageReporter>();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        vc = std::make_unique<CalculatorVC>(
            CalculatorVC::Services{*store, *queue, *notifications, *platform, *reporter},
            CalculatorVC::Device{tablet, "en_IN", [this](bool dark) { setStyle("dark", dark); }});
        setStyle("tablet", tablet);
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        QQmlComponent component(engine.get(),
                                QUrl("qrc:/qt/qml/Velmora/Calculator/CalculatorScreen.qml"));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QObject* object = component.createWithInitialProperties(
            {{"controller", QVariant::fromValue(vc.get())}, {"layoutAnimation", 0}});
        QVERIFY2(object, qPrintable(component.errorString()));
        screen = qobject_cast<QQuickItem*>(object);
        screen->setParent(window.get());
        screen->setParentItem(window->contentItem());
        screen->setSize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        vc->screenWillAppear();
        vc->screenDidAppear();
        queue->runDue();
        screen->forceActiveFocus();
    }

    void click(const QString& name) { VELMORA_CLICK(window.get(), name); }
    void keys(const QStringList& names) {
        for (const QString& name : names)
            click(name);
    }
    QString input() { return findItem(window.get(), "InputLabel")->property("text").toString(); }
    QStringList tape() {
        QStringList rows;
        QAbstractItemModel* model = vc->tape();
        for (int i = 0; i < model->rowCount(); ++i)
            rows << model->data(model->index(i, 0), Qt::DisplayRole).toString();
        return rows;
    }
    QString shot(const QString& name) {
        QTest::qWait(50);
        return uitest::screenshot(window.get(), name);
    }
    void typeText(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window.get(), *c);
    }
    double xIn(QQuickItem* item, QQuickItem* in) { return item->mapToItem(in, QPointF()).x(); }

private slots:
    void init() { freshStore(); }
    void cleanup() {
        window.reset();
        vc.reset();
        styleSetter.reset();
        engine.reset();
    }

    void gstKeyShowsTheTotalAndTheFourBreakdownLinesNewestAtTheBottom() {
        show();
        keys({"btn1", "btn0", "btn0", "btn0"});
        QCOMPARE(input(), QString("1,000"));
        QCOMPARE(findItem(window.get(), "GstBtn3")->property("title").toString(), QString("+18%"));
        click("GstBtn3");
        QCOMPARE(input(), QString("= 1,180"));
        const QStringList newestFirst = tape();
        QCOMPARE(newestFirst.size(), 5);
        QCOMPARE(newestFirst[0].trimmed(), QString("= 1,180"));
        QCOMPARE(newestFirst[1], QString("SGST  9.0%  =  90"));
        QCOMPARE(newestFirst[2], QString("CGST  9.0%  =  90"));
        QCOMPARE(newestFirst[3], QString("+ GST  +18% =  180"));
        QCOMPARE(newestFirst[4], QString("1,000"));
        // Drawn bottom-up: the result sits lowest, next to the input line.
        QTRY_VERIFY(findItem(window.get(), "tapeRow0") && findItem(window.get(), "tapeRow4"));
        QQuickItem* tapeView = findItem(window.get(), "tblCalculation");
        QVERIFY(findItem(window.get(), "tapeRow0")->mapToItem(tapeView, QPointF()).y() >
                findItem(window.get(), "tapeRow4")->mapToItem(tapeView, QPointF()).y());
        shot("calculator_gst_dark");

        setStyle("dark", false);
        shot("calculator_gst_light");

        click("btnAC");
        QCOMPARE(input(), QString("0"));
        QCOMPARE(tape(), QStringList{});
    }

    void leftArrangementMovesTheColumnsAndSwapsGtWithPercent() {
        store->set(PreferenceKey::modeType, Value(2));
        show();
        QVERIFY(vc->leftArrangement());
        QQuickItem* keypad = findItem(window.get(), "stackView");
        QQuickItem* per = findItem(window.get(), "perStackView");
        QQuickItem* gt = findItem(window.get(), "gtStackView");
        QQuickItem* digits = findItem(window.get(), "keyColumn0");
        // 1 2 3 4 5 became 5 4 1 2 3: the operator groups stand left of the digits.
        QVERIFY(xIn(per, keypad) < xIn(gt, keypad));
        QVERIFY(xIn(gt, keypad) < xIn(digits, keypad));
        QCOMPARE(findItem(window.get(), "btnGT")->parentItem(), per);
        QCOMPARE(findItem(window.get(), "btnPercent")->parentItem(), gt);
        keys({"btn1", "btn2", "btnArith0", "btn3", "btnEqual"});
        QCOMPARE(input(), QString("= 15"));
        shot("calculator_left");
    }

    void rightArrangementAsLaidOut() {
        show();
        QQuickItem* keypad = findItem(window.get(), "stackView");
        QVERIFY(xIn(findItem(window.get(), "keyColumn0"), keypad) <
                xIn(findItem(window.get(), "gtStackView"), keypad));
        QCOMPARE(findItem(window.get(), "btnGT")->parentItem(),
                 findItem(window.get(), "gtStackView"));
    }

    void storedThemeTintsTheKeys() {
        store->set(PreferenceKey::themeColor, Value("E95350"));
        show();
        QCOMPARE(vc->themeColor(), QColor("#E95350"));
        QCOMPARE(findItem(window.get(), "btnEqual")->property("fill").value<QColor>(),
                 QColor("#E95350"));
        keys({"btn1", "btn0", "btn0", "btn0", "GstBtn7"});
        QCOMPARE(input(), QString("= 847.46"));
        shot("calculator_theme");
    }

    void draggingTheKeypadDropsItAndAllClearBringsItBack() {
        show();
        keys({"btn7", "btnArith1", "btn2", "btnEqual", "btnArith0", "btn4", "btnEqual"});
        QQuickItem* handle = findItem(window.get(), "vw_Pick");
        QQuickItem* keypad = findItem(window.get(), "keyboardView");
        const double upY = keypad->y();
        uitest::drag(window.get(), uitest::centreOf(handle), 8); // a short drag snaps back
        QCOMPARE(vc->keypadOffset(), 0.0);
        uitest::drag(window.get(), uitest::centreOf(handle), 80);
        QCOMPARE(vc->keypadOffset(), vc->hiddenOffset());
        QCOMPARE(vc->hiddenOffset(), -0.49 * 860 - 60); // a desktop window has no bottom inset
        QObject* constant = window->findChild<QObject*>("board_bottomConst");
        QVERIFY(constant);
        QCOMPARE(constant->property("constant").toDouble(), vc->hiddenOffset());
        QTRY_COMPARE(keypad->y(), upY - vc->hiddenOffset());
        // The keypad's header stays in view, and the tape has most of the window.
        QVERIFY(keypad->y() + findItem(window.get(), "topView")->height() <= window->height());
        shot("calculator_keypad_down");
        // With the keypad down, a drag on a tape with content scrolls it instead.
        QVERIFY(!vc->tapePanBegins());
        QQuickItem* tapeView = findItem(window.get(), "tblCalculation");
        uitest::drag(window.get(), tapeView->mapToScene(QPointF(200, 200)).toPoint(), 60);
        QCOMPARE(vc->keypadOffset(), vc->hiddenOffset());
        // AC is below the window's edge now; the keyboard's Escape is the same key.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QCOMPARE(vc->keypadOffset(), 0.0);
        QTRY_COMPARE(keypad->y(), upY);
    }

    void keyFeedbackFollowsTheSoundSetting_data() {
        QTest::addColumn<int>("sound"); // -1 absent, 0 false, 1 true
        QTest::addColumn<int>("clicks");
        QTest::newRow("absent") << -1 << 3;
        QTest::newRow("on") << 1 << 3;
        QTest::newRow("off") << 0 << 0;
    }
    void keyFeedbackFollowsTheSoundSetting() {
        QFETCH(int, sound);
        QFETCH(int, clicks);
        if (sound < 0)
            store->remove(PreferenceKey::sound);
        else
            store->set(PreferenceKey::sound, Value(sound == 1));
        show();
        keys({"btn5", "btnArith2", "btn2"});
        QCOMPARE(static_cast<int>(platform->sounds.size()), clicks);
        QCOMPARE(static_cast<int>(platform->impacts.size()), clicks);
        for (int id : platform->sounds)
            QCOMPARE(id, 1105);
    }

    void physicalKeyboardDrivesTheSameKeys() {
        show();
        typeText("12+3");
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(input(), QString("= 15"));
        QCOMPARE(static_cast<int>(platform->sounds.size()), 5);
        typeText("7");
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        QCOMPARE(input(), QString("0"));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QCOMPARE(tape(), QStringList{});
    }

    void doubleTapSharesTheTape() {
        show();
        keys({"btn1", "btn2", "btnArith0", "btn3", "btnEqual"});
        QQuickItem* tapeView = findItem(window.get(), "tblCalculation");
        const QPoint at = tapeView->mapToScene(QPointF(tapeView->width() / 2, 40)).toPoint();
        QTest::mouseDClick(window.get(), Qt::LeftButton, {}, at);
        QCOMPARE(platform->shares.size(), 1u);
        QCOMPARE(platform->shares[0].items.at(0).text, std::string("12\n+ 3\n= 15"));
        QVERIFY2(!platform->shares[0].anchor, "a phone shows no popover");
    }

    void firstTipsRunInSequenceAndAreRememberedAtOnce() {
        store->remove(PreferenceKey::isShowCase);
        show();
        QVERIFY(!vc->tipVisible());
        queue->advance(0.5);
        QVERIFY(store->has(PreferenceKey::isShowCase));
        QVERIFY(vc->tipVisible());
        QCOMPARE(vc->tipTitle(), QString("Undo"));
        QTRY_VERIFY(findItem(window.get(), "spotlight")->isVisible());
        QCOMPARE(findItem(window.get(), "spotlightText")->property("text").toString(),
                 QString("Click to undo your calculations."));
        shot("calculator_first_tip");
        click("spotlight");
        QCOMPARE(vc->tipTitle(), QString("GST Tools"));
        click("spotlight");
        QVERIFY(!vc->tipVisible());
    }

    void tableTipsFollowTheFirstResult() {
        store->remove(PreferenceKey::isShowCaseForTable);
        show();
        keys({"btn1", "btnArith0", "btn2", "btnEqual"});
        QVERIFY(!vc->tipVisible());
        queue->advance(0.2);
        QCOMPARE(vc->tipTitle(), QString("Drag Keypad"));
        QVERIFY(vc->tipShadow());
        QVERIFY(!store->has(PreferenceKey::isShowCaseForTable));
        click("spotlight");
        QCOMPARE(vc->tipTitle(), QString("Share Calculations"));
        QVERIFY(store->has(PreferenceKey::isShowCaseForTable));
        click("spotlight");
        keys({"btnArith0", "btn2", "btnEqual"});
        queue->advance(1);
        QVERIFY(!vc->tipVisible());
    }

    void quickActionsReachTheCalculator_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("searches");
        QTest::addColumn<int>("mails");
        QTest::newRow("GST") << "GST" << 1 << 0;
        QTest::newRow("bugs") << "bugs" << 0 << 1;
        QTest::newRow("other") << "other" << 0 << 0;
    }
    void quickActionsReachTheCalculator() {
        QFETCH(QString, type);
        QFETCH(int, searches);
        QFETCH(int, mails);
        show();
        int searchRequests = 0, mailRequests = 0;
        connect(vc.get(), &CalculatorVC::gstSearchRequested, this, [&] { ++searchRequests; });
        connect(vc.get(), &CalculatorVC::supportMailRequested, this, [&] { ++mailRequests; });
        notifications->post(
            NotificationName::shortCutType,
            {{std::string(NotificationName::shortCutTypeKey), Value(type.toStdString())}});
        QCOMPARE(reporter->events.back(), type.toStdString() + "_shortCut");
        QCOMPARE(searchRequests, searches);
        QCOMPARE(mailRequests, mails);
        // Appearing again does not register twice.
        vc->screenDidAppear();
        notifications->post(NotificationName::shortCutType, {});
        QCOMPARE(notifications->observerCount(NotificationName::shortCutType), 1u);
    }

    void pickersAskedForBySideMenuNotifications() {
        show();
        int themes = 0, modes = 0;
        connect(vc.get(), &CalculatorVC::themePickerRequested, this, [&] { ++themes; });
        connect(vc.get(), &CalculatorVC::keypadModePickerRequested, this, [&] { ++modes; });
        notifications->post(NotificationName::themePopUp);
        QCOMPARE(reporter->events.back(), std::string("open_theme_popUp"));
        notifications->post(NotificationName::swichCalcMode);
        QCOMPARE(reporter->events.back(), std::string("open_keypad_mode_popUp"));
        QCOMPARE(themes, 1);
        QCOMPARE(modes, 1);
    }

    void keypadModeAnswers() {
        show();
        int reloads = 0;
        int owner = 0;
        notifications->addObserver(&owner, NotificationName::reloadMenu,
                                   [&](const auto&) { ++reloads; });
        vc->keypadModeChosen(1); // the stored mode: nothing at all
        QCOMPARE(reloads, 0);
        QVERIFY(!vc->leftArrangement());
        vc->keypadModeChosen(2);
        QVERIFY(vc->leftArrangement());
        QCOMPARE(reloads, 1);
        store->set(PreferenceKey::modeType, Value(2)); // as the picker stores it
        vc->keypadModeChosen(1);
        QVERIFY(!vc->leftArrangement());
        vc->keypadModeChosen(std::nullopt);
        QVERIFY(vc->leftArrangement());
        QCOMPARE(reloads, 3);
        notifications->removeObserver(&owner);
    }

    void themeAnswerIsStoredAppliedAndAnnounced() {
        show();
        int reloads = 0;
        int owner = 0;
        notifications->addObserver(&owner, NotificationName::reloadMenu,
                                   [&](const auto&) { ++reloads; });
        vc->themeChosen("0CA69F");
        QCOMPARE(store->stringValue(PreferenceKey::themeColor),
                 std::optional<std::string>("0CA69F"));
        QCOMPARE(reloads, 1);
        queue->runDue(); // the theme is applied on the main queue
        QCOMPARE(findItem(window.get(), "btnEqual")->property("fill").value<QColor>(),
                 QColor("#0CA69F"));
        notifications->removeObserver(&owner);
    }

    void longPressOnARateKeyOpensTheEditorOncePerAppearance() {
        show();
        int editors = 0;
        connect(vc.get(), &CalculatorVC::rateEditorRequested, this, [&] { ++editors; });
        auto longPress = [this] {
            const QPoint at = uitest::centreOf(findItem(window.get(), "GstBtn2"));
            QTest::mousePress(window.get(), Qt::LeftButton, {}, at);
            QTest::qWait(650);
            QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at);
        };
        longPress();
        longPress();
        QCOMPARE(editors, 1);
        QCOMPARE(reporter->events.back(), std::string("long_press_to_change_gst"));
        QCOMPARE(input(), QString("0")); // a long press is not a tap
        vc->screenWillAppear();          // the calculator comes back into view
        longPress();
        QCOMPARE(editors, 2);
    }

    void menuOpensTheSideMenuAndLogs() {
        show();
        int opened = 0;
        connect(vc.get(), &CalculatorVC::sideMenuRequested, this, [&] { ++opened; });
        click("btnMenu");
        QCOMPARE(opened, 1);
        QCOMPARE(reporter->events.back(), std::string("sidemenu_tapped"));
    }

    void gameEntryPlaysItsAnimationWhenOffered() {
        store->set(PreferenceKey::isGame, Value(1));
        store->set(PreferenceKey::homeLink, Value("https://games.example.invalid/home"));
        show();
        QVERIFY(vc->gameVisible());
        QTRY_VERIFY(findItem(window.get(), "gameAnimation"));
        QQuickItem* animation = findItem(window.get(), "gameAnimation");
        QTRY_COMPARE(animation->property("status").toInt(), 2); // LottieAnimation.Ready
        QString address;
        connect(vc.get(), &CalculatorVC::gameRequested, this,
                [&](const QString& a) { address = a; });
        VELMORA_CLICK(window.get(), "vw_game");
        QCOMPARE(address, QString("https://games.example.invalid/home"));
    }

    void noGameEntryOtherwise() {
        store->set(PreferenceKey::isGame, Value(2));
        show();
        QVERIFY(!vc->gameVisible());
        QVERIFY(!findItem(window.get(), "vw_game")->isVisible());
    }

    void tabletSize() {
        show({768, 1024}, true);
        keys({"btn1", "btn0", "btn0", "btn0", "GstBtn3"});
        QCOMPARE(input(), QString("= 1,180"));
        shot("calculator_tablet");
    }
};

QTEST_MAIN(CalculatorScreenTest)
#include "CalculatorScreenTest.moc"
