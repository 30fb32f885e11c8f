// The calculator screen end to end: the real QML offscreen, keys clicked by their names, what a
// person sees read back from the items and saved as screenshots under build/screenshots.

#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "calculator/TapeDocument.h"
#include "calculator/ui/CalculatorVC.h"
#include "support/FullDisk.h"
#include "support/RecordingPlatform.h"
#include "support/TemporaryFolder.h"
#include "support/TestPaths.h"

#include "support/UiTest.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

// Each test sets up a preference store, calls show() to build the services, the controller and the
// QML scene around them, then presses keys and reads back labels, the tape model, signals and
// recorded platform calls. Work that the controller puts off waits in a hand-driven queue until a
// test runs or advances it, while QML bindings and animations need the real event loop. The store
// and the data folder outlast cleanup(), so cleanup() followed by show() plays a restart of the
// application. Here the QML modules are linked in statically, without which the engine would not
// find their types.
Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CalculatorPlugin)

using namespace velmora;
using velmora::uitest::findItem;

// Qt Test runs the private slots as tests, calling init() before and cleanup() after each of them
// and each data row. A slot whose name ends in _data fills the table for the test of the same
// name. Helpers stay outside the slots section, or they would be run as tests too.
class CalculatorScreenTest : public QObject {
    Q_OBJECT

private:
    // show() hands it to the controller but does not create it, so it must exist first, and
    // changes made before show() are what the calculator finds at its start.
    std::unique_ptr<PreferenceStore> store;
    // Time stands still here until a test calls runDue() or advance(). Delays such as the half
    // second before a tip can be stepped through exactly, without real waiting.
    std::unique_ptr<ManualQueue> queue;
    std::unique_ptr<NotificationCenter> notifications;
    std::unique_ptr<RecordingPlatformUi> platform;
    std::unique_ptr<RecordingUsageReporter> reporter;
    std::unique_ptr<CalculatorVC> vc;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Owned by the window through its QObject parent. It goes with the window in cleanup(), so it
    // may be used just between show() and cleanup().
    QQuickItem* screen = nullptr;
    // Where a kept tape goes: a folder of the test's own.
    std::unique_ptr<TemporaryFolder> dataFolder = std::make_unique<TemporaryFolder>();

    // Before show(): the store as a person left it on an earlier run.
    void freshStore() {
        // Kept in memory, so tests neither read nor change the preferences of the person running
        // them. The two tip marks are set as if the tips had been seen: otherwise a tip would come
        // up in every test.
        store = std::make_unique<PreferenceStore>(PreferenceStore::InMemory{});
        store->set(PreferenceKey::darkDefault, Value(true));
        store->set(PreferenceKey::sound, Value(true));
        store->set(PreferenceKey::modeType, Value(1));
        store->set(PreferenceKey::isShowCase, Value(true));
        store->set(PreferenceKey::isShowCaseForTable, Value(true));
    }

    uitest::StyleSetter styleSetter;
    // Sets a property of the shared Style, as the application's window does.
    void setStyle(const char* property, const QVariant& value) {
        // QVERIFY2 in a helper records the failure and returns from the helper alone. The calling
        // test goes on, so its later failures may be consequences of this one.
        QString error;
        QVERIFY2(styleSetter.set(*engine, property, value, &error), qPrintable(error));
    }

    // Builds everything in order of need: services, engine, controller, window, then the screen
    // that takes the controller. It can be called again after cleanup() with the same store and
    // folder to start the calculator anew.
    void show(QSize size = {400, 860}, bool tablet = false) {
        queue = std::make_unique<ManualQueue>();
        notifications = std::make_unique<NotificationCenter>();
        platform = std::make_unique<RecordingPlatformUi>();
        platform->keyWindowAnswer = KeyWindow{"homeScreen", false, 0};
        reporter = std::make_unique<RecordingUsageReporter>();
        engine = std::make_unique<QQmlEngine>();
        // The modules' QML files are in the program's resources, and this path lets the engine
        // resolve their imports there.
        engine->addImportPath("qrc:/qt/qml");
        // The controller is given the services made above and a callback for the dark setting,
        // which goes through setStyle() to the Style of this engine. The engine therefore has to
        // exist before it.
        vc = std::make_unique<CalculatorVC>(
            CalculatorVC::Services{*store, *queue, *notifications, *platform, *reporter},
            CalculatorVC::Device{tablet, "en_IN", [this](bool dark) { setStyle("dark", dark); },
                                 dataFolder->path()});
        // Set before the screen is created, so that the first layout is already that of a tablet
        // or of a phone.
        setStyle("tablet", tablet);
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        QQmlComponent component(engine.get(),
                                QUrl("qrc:/qt/qml/Velmora/Calculator/CalculatorScreen.qml"));
        // A resource address is loaded synchronously, so at this point the component is either
        // ready or has failed. There is no loading state to wait for.
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The controller is passed with the creation and not set afterwards, so bindings that read
        // it find it at their first evaluation.
        QObject* object = component.createWithInitialProperties(
            {{"controller", QVariant::fromValue(vc.get())}, {"layoutAnimation", 0}});
        QVERIFY2(object, qPrintable(component.errorString()));
        screen = qobject_cast<QQuickItem*>(object);
        // Two different parents: the QObject parent owns the screen and lets window->findChild()
        // reach what is inside it, the visual parent puts it into the scene. With the second alone
        // it would be drawn but not deleted with the window.
        screen->setParent(window.get());
        screen->setParentItem(window->contentItem());
        screen->setSize(size);
        window->show();
        // Clicks and grabbed pictures need a window that is exposed, even offscreen.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The same two calls in the same order as an appearance in the application. runDue() then
        // does the work they posted for now, and leaves delayed work such as the tips waiting.
        vc->screenWillAppear();
        vc->screenDidAppear();
        queue->runDue();
        // Without the focus on the screen, the physical keys sent to the window would not reach
        // the calculator.
        screen->forceActiveFocus();
    }

    void click(const QString& name) { VELMORA_CLICK(window.get(), name); }
    void keys(const QStringList& names) {
        for (const QString& name : names)
            click(name);
    }
    QString input() { return findItem(window.get(), "InputLabel")->property("text").toString(); }
    // Reads the model, not the rows on screen, so lines scrolled out of view are included. Row 0
    // is the newest line and the last row the oldest.
    QStringList tape() {
        QStringList rows;
        QAbstractItemModel* model = vc->tape();
        for (int i = 0; i < model->rowCount(); ++i)
            rows << model->data(model->index(i, 0), Qt::DisplayRole).toString();
        return rows;
    }
    QString shot(const QString& name) {
        // Gives the scene a moment to draw the latest change before the picture is taken.
        QTest::qWait(50);
        return uitest::screenshot(window.get(), name);
    }
    void typeText(const char* text) { uitest::typeText(window.get(), text); }
    // Maps the item's own origin into the other item, which gives its left edge there whatever
    // containers lie between the two.
    double xIn(QQuickItem* item, QQuickItem* in) { return item->mapToItem(in, QPointF()).x(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), k, modifiers);
    }
    // False both for an item that does not exist and for one that is hidden, itself or through a
    // parent. Tests that need the item to exist have to look it up themselves.
    bool shown(const char* name) {
        QQuickItem* item = findItem(window.get(), name);
        return item && item->isVisible();
    }
    // The screen has a size set by hand and does not follow the window, so both are resized. The
    // short wait lets the new layout settle.
    void resizeTo(QSize size) {
        window->resize(size);
        screen->setSize(size);
        QTest::qWait(20);
    }
    // Fills the tape with `count` small calculations.
    void longTape(int count) {
        // Odd rounds add and even ones multiply: 125 + 2, 250 × 3, 375 + 4 and so on, three tape
        // lines each. With 60 rounds the last is 7500 × 61 = 4,57,500, which the scrolling test
        // expects on the input line.
        for (int i = 1; i <= count; ++i) {
            typeText(QByteArray::number(i * 125).constData());
            typeText(i % 2 ? "+" : "x");
            typeText(QByteArray::number(i + 1).constData());
            key(Qt::Key_Return);
        }
    }

private slots:
    void init() { freshStore(); }
    // The window goes first because its items use the controller, and the engine last because both
    // the items and the style belong to it. Tests also call this themselves to quit the
    // calculator. Qt Test's own call afterwards finds empty pointers or a new scene, and either is
    // fine.
    void cleanup() {
        window.reset();
        vc.reset();
        styleSetter.reset();
        engine.reset();
    }

    void gstKeyShowsTheTotalAndTheFourBreakdownLinesNewestAtTheBottom() {
        // 1,000 with 18% gives 180 of tax, split into two halves of 90, and the total 1,180. The
        // model lists them from the newest, so the result is row 0 and the number typed is row 4.
        show();
        keys({"btn1", "btn0", "btn0", "btn0"});
        QCOMPARE(input(), QString("1,000"));
        QCOMPARE(findItem(window.get(), "GstBtn3")->property("title").toString(), QString("+18%"));
        click("GstBtn3");
        QCOMPARE(input(), QString("= 1,180"));
        const QStringList newestFirst = tape();
        QCOMPARE(newestFirst.size(), 5);
        // Trimmed because the tape adds spaces after a result line. The other lines are compared
        // as they stand.
        QCOMPARE(newestFirst[0].trimmed(), QString("= 1,180"));
        QCOMPARE(newestFirst[1], QString("SGST  9.0%  =  90"));
        QCOMPARE(newestFirst[2], QString("CGST  9.0%  =  90"));
        QCOMPARE(newestFirst[3], QString("+ GST  +18% =  180"));
        QCOMPARE(newestFirst[4], QString("1,000"));
        // Drawn bottom-up: the result sits lowest, next to the input line.
        QTRY_VERIFY(findItem(window.get(), "tapeRow0") && findItem(window.get(), "tapeRow4"));
        QQuickItem* tapeView = findItem(window.get(), "tblCalculation");
        // y grows downwards, so the larger y of row 0 means that the newest line is drawn below
        // the oldest.
        QVERIFY(findItem(window.get(), "tapeRow0")->mapToItem(tapeView, QPointF()).y() >
                findItem(window.get(), "tapeRow4")->mapToItem(tapeView, QPointF()).y());
        shot("calculator_gst_dark");

        setStyle("dark", false);
        shot("calculator_gst_light");

        click("btnAC");
        // AC must leave both places empty. The input line then shows "0" and not an empty text.
        QCOMPARE(input(), QString("0"));
        QCOMPARE(tape(), QStringList{});
    }

    void leftArrangementMovesTheColumnsAndSwapsGtWithPercent() {
        // Stored before show(), because this test is about an arrangement found at the start. A
        // change while the screen shows is tested in keypadModeAnswers().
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
        // GT heads the "%" group and "%" the GT group: each stands at the top of the other's
        // column.
        QCOMPARE(xIn(findItem(window.get(), "btnGT"), keypad), xIn(per, keypad));
        QCOMPARE(xIn(findItem(window.get(), "btnPercent"), keypad), xIn(gt, keypad));
        // The columns have moved, but each key is clicked by its name at its new place. A right
        // sum shows that the keys kept their meaning along with their position.
        keys({"btn1", "btn2", "btnArith0", "btn3", "btnEqual"});
        QCOMPARE(input(), QString("= 15"));
        shot("calculator_left");
    }

    void rightArrangementAsLaidOut() {
        // The counterpart of the left arrangement: the digits stand left of the operator groups
        // and GT heads its own group, with none of the swaps made.
        show();
        QQuickItem* keypad = findItem(window.get(), "stackView");
        QVERIFY(xIn(findItem(window.get(), "keyColumn0"), keypad) <
                xIn(findItem(window.get(), "gtStackView"), keypad));
        QCOMPARE(xIn(findItem(window.get(), "btnGT"), keypad),
                 xIn(findItem(window.get(), "gtStackView"), keypad));
    }

    void storedThemeTintsTheKeys() {
        // The colour is stored as six hex digits without "#". The controller has to give it back
        // as a colour, and the equals key to take it as its fill.
        store->set(PreferenceKey::themeColor, Value("E95350"));
        show();
        QCOMPARE(vc->themeColor(), QColor("#E95350"));
        QCOMPARE(findItem(window.get(), "btnEqual")->property("fill").value<QColor>(),
                 QColor("#E95350"));
        keys({"btn1", "btn0", "btn0", "btn0", "GstBtn7"});
        // The eighth rate key is -18%, which takes the tax out of the number: 1000 / 1.18 =
        // 847.457…, shown as 847.46.
        QCOMPARE(input(), QString("= 847.46"));
        shot("calculator_theme");
    }

    void draggingTheKeypadDropsItAndAllClearBringsItBack() {
        show();
        // 7 - 2 = 5 and + 4 = 9 put lines on the tape. They are needed further down, where a drag
        // on a tape with content has to scroll it and leave the keypad alone.
        keys({"btn7", "btnArith1", "btn2", "btnEqual", "btnArith0", "btn4", "btnEqual"});
        QQuickItem* handle = findItem(window.get(), "vw_Pick");
        QQuickItem* keypad = findItem(window.get(), "keyboardView");
        const double upY = keypad->y();
        // Two drags on the handle show the threshold between them: 8 pixels are too few and the
        // keypad returns to offset 0, 80 pixels are enough to drop it all the way.
        uitest::drag(window.get(), uitest::centreOf(handle), 8); // a short drag snaps back
        QCOMPARE(vc->keypadOffset(), 0.0);
        uitest::drag(window.get(), uitest::centreOf(handle), 80);
        QCOMPARE(vc->keypadOffset(), vc->hiddenOffset());
        // For this window of 860 pixels the offset is -0.49 × 860 - 60 = -481.4. It is negative
        // when the keypad is down.
        QCOMPARE(vc->hiddenOffset(), -0.49 * 860 - 60); // a desktop window has no bottom inset
        QObject* constant = window->findChild<QObject*>("board_bottomConst");
        QVERIFY(constant);
        QCOMPARE(constant->property("constant").toDouble(), vc->hiddenOffset());
        // Subtracting the negative offset moves the keypad down by 481.4 pixels. The position is
        // waited for, since the item follows the controller's value through the scene.
        QTRY_COMPARE(keypad->y(), upY - vc->hiddenOffset());
        // The keypad's header stays in view, and the tape has most of the window.
        QVERIFY(keypad->y() + findItem(window.get(), "topView")->height() <= window->height());
        shot("calculator_keypad_down");
        // With the keypad down, a drag on a tape with content scrolls it instead.
        QVERIFY(!vc->tapePanBegins());
        QQuickItem* tapeView = findItem(window.get(), "tblCalculation");
        // The tape is dragged by 60 pixels at a point inside it. An unchanged keypad offset shows
        // that the movement was not taken for the keypad.
        uitest::drag(window.get(), tapeView->mapToScene(QPointF(200, 200)).toPoint(), 60);
        QCOMPARE(vc->keypadOffset(), vc->hiddenOffset());
        // The keyboard moves it too.
        key(Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(vc->keypadOffset(), 0.0);
        key(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(vc->keypadOffset(), vc->hiddenOffset());
        // AC is below the window's edge now; the keyboard's Ctrl+Backspace is the same key.
        QTest::keyClick(window.get(), Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(vc->keypadOffset(), 0.0);
        QTRY_COMPARE(keypad->y(), upY);
    }

    // Three states of the setting, because an absent one has to count as on, unlike a stored
    // false. Three keys are pressed, so three sounds and three impacts are expected, or none.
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
        // Removes what freshStore() set. It has to happen before show(), so that the calculator
        // starts without the setting.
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
        // Four typed characters and Return make five key presses, each with the same sound as a
        // click on the keypad.
        QCOMPARE(static_cast<int>(platform->sounds.size()), 5);
        typeText("7");
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        // Backspace is the keypad's C key and clears the 7. The tape keeps its lines until
        // Ctrl+Backspace, which is AC, clears them as well.
        QCOMPARE(input(), QString("0"));
        QTest::keyClick(window.get(), Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(tape(), QStringList{});
    }

    void doubleTapSharesTheTape() {
        show();
        keys({"btn1", "btn2", "btnArith0", "btn3", "btnEqual"});
        QQuickItem* tapeView = findItem(window.get(), "tblCalculation");
        // The middle of the tape, 40 pixels below its top edge. With three lines drawn from the
        // bottom up this is a place above them, so the double tap works on the empty part too.
        const QPoint at = tapeView->mapToScene(QPointF(tapeView->width() / 2, 40)).toPoint();
        QTest::mouseDClick(window.get(), Qt::LeftButton, {}, at);
        QCOMPARE(platform->shares.size(), 1u);
        // The shared text runs from the oldest line to the newest, the reverse of the model's
        // order, and leaves out the spaces after the result.
        QCOMPARE(platform->shares[0].items.at(0).text, std::string("12\n+ 3\n= 15"));
        QVERIFY2(!platform->shares[0].anchor, "a phone shows no popover");
    }

    void firstTipsRunInSequenceAndAreRememberedAtOnce() {
        store->remove(PreferenceKey::isShowCase);
        show();
        QVERIFY(!vc->tipVisible());
        // The tip is due half a second after the appearance, so it is absent before this step and
        // there after it. The mark in the store is checked in the same breath: quitting in the
        // middle of the tips must not bring them back.
        queue->advance(0.5);
        QVERIFY(store->has(PreferenceKey::isShowCase));
        QVERIFY(vc->tipVisible());
        QCOMPARE(vc->tipTitle(), QString("Undo"));
        QTRY_VERIFY(findItem(window.get(), "spotlight")->isVisible());
        QCOMPARE(findItem(window.get(), "spotlightText")->property("text").toString(),
                 QString("Click to undo your calculations."));
        shot("calculator_first_tip");
        // A click on the card goes on to the next tip. There are two in this sequence, so the
        // second click ends it.
        click("spotlightCard");
        QCOMPARE(vc->tipTitle(), QString("GST Tools"));
        click("spotlightCard");
        QVERIFY(!vc->tipVisible());
    }

    void tableTipsFollowTheFirstResult() {
        store->remove(PreferenceKey::isShowCaseForTable);
        show();
        keys({"btn1", "btnArith0", "btn2", "btnEqual"});
        // The result alone shows nothing yet. The tips for the tape wait for 0.2 seconds, which
        // the next line lets pass.
        QVERIFY(!vc->tipVisible());
        queue->advance(0.2);
        QCOMPARE(vc->tipTitle(), QString("Drag Keypad"));
        QVERIFY(vc->tipShadow());
        // Unlike the first tips, these are remembered at the second one: the mark is still absent
        // here and present after the click.
        QVERIFY(!store->has(PreferenceKey::isShowCaseForTable));
        click("spotlightCard");
        QCOMPARE(vc->tipTitle(), QString("Share Calculations"));
        QVERIFY(store->has(PreferenceKey::isShowCaseForTable));
        click("spotlightCard");
        // Another result after both tips, with a full second for anything delayed. The stored mark
        // has to keep them from coming again.
        keys({"btnArith0", "btn2", "btnEqual"});
        queue->advance(1);
        QVERIFY(!vc->tipVisible());
    }

    // "other" stands for a type the calculator has no action for. It leads to no signal, but it is
    // still reported as an event.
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
        // The type travels in the notification under its own key, as a shortcut of the system
        // would deliver it. The event's name is that type with "_shortCut" after it.
        notifications->post(
            NotificationName::shortCutType,
            {{std::string(NotificationName::shortCutTypeKey), Value(type.toStdString())}});
        QCOMPARE(reporter->events.back(), type.toStdString() + "_shortCut");
        QCOMPARE(searchRequests, searches);
        QCOMPARE(mailRequests, mails);
        // Appearing again does not register twice.
        vc->screenDidAppear();
        // Posted without a type, which has to be bearable. The observer count then shows that a
        // second screenDidAppear() left one registration, so one shortcut cannot be acted on
        // twice.
        notifications->post(NotificationName::shortCutType, {});
        QCOMPARE(notifications->observerCount(NotificationName::shortCutType), 1u);
    }

    void pickersAskedForBySideMenuNotifications() {
        show();
        int themes = 0, modes = 0;
        connect(vc.get(), &CalculatorVC::themePickerRequested, this, [&] { ++themes; });
        connect(vc.get(), &CalculatorVC::keypadModePickerRequested, this, [&] { ++modes; });
        // Each notification does two things: it reports an event and raises the controller's
        // signal for the picker. The counters at the end show that neither notification raises the
        // other's signal or raises its own twice.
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
        // Its address serves as the observer's identity, for registering and for removing it. The
        // value is not used.
        int owner = 0;
        notifications->addObserver(&owner, NotificationName::reloadMenu,
                                   [&](const auto&) { ++reloads; });
        // Mode 1 is what freshStore() stored, so the answer changes nothing, and the menu is not
        // told to reload.
        vc->keypadModeChosen(1); // the stored mode: nothing at all
        QCOMPARE(reloads, 0);
        QVERIFY(!vc->leftArrangement());
        vc->keypadModeChosen(2);
        QVERIFY(vc->leftArrangement());
        QCOMPARE(reloads, 1);
        // The answer moves the columns but does not write the store, so the test stores the mode
        // itself as the picker would.
        store->set(PreferenceKey::modeType, Value(2)); // as the picker stores it
        vc->keypadModeChosen(1);
        QVERIFY(!vc->leftArrangement());
        // No answer means a return to the stored mode. That is still 2, although 1 was shown last,
        // so the keypad goes left again. This is the third change, hence three reloads.
        vc->keypadModeChosen(std::nullopt);
        QVERIFY(vc->leftArrangement());
        QCOMPARE(reloads, 3);
        // The observer's lambda refers to locals of this test, so it has to be gone before the
        // test returns.
        notifications->removeObserver(&owner);
    }

    void themeAnswerIsStoredAppliedAndAnnounced() {
        show();
        int reloads = 0;
        int owner = 0;
        notifications->addObserver(&owner, NotificationName::reloadMenu,
                                   [&](const auto&) { ++reloads; });
        // Storing and announcing happen within the call. The colour reaches the keys later,
        // through the queue, which is why the fill is compared after runDue().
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
        // The press is held for 650 ms of real time, because the long press is timed by the scene
        // and not by the manual queue.
        auto longPress = [this] {
            const QPoint at = uitest::centreOf(findItem(window.get(), "GstBtn2"));
            QTest::mousePress(window.get(), Qt::LeftButton, {}, at);
            QTest::qWait(650);
            QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at);
        };
        longPress();
        // The second press must not open a second editor over the first. The guard holds until
        // screenWillAppear() runs again, and then the third press makes the count 2.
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
        // One click has to give one signal to open the menu and one reported event.
        click("btnMenu");
        QCOMPARE(opened, 1);
        QCOMPARE(reporter->events.back(), std::string("sidemenu_tapped"));
    }

    void gameEntryPlaysItsAnimationWhenOffered() {
        // The key is offered when isGame is 1 and a home link is stored. Both have to be in place
        // before show().
        store->set(PreferenceKey::isGame, Value(1));
        store->set(PreferenceKey::homeLink, Value("https://games.example.invalid/home"));
        show();
        QVERIFY(vc->gameVisible());
        // Waited for, because the animation item may come into the scene after the screen itself,
        // and its drawing is loaded later still.
        QTRY_VERIFY(findItem(window.get(), "gameAnimation"));
        QQuickItem* animation = findItem(window.get(), "gameAnimation");
        QTRY_COMPARE(animation->property("status").toInt(), 2); // LottieAnimation.Ready
        // The whole animation draws inside its key, frame after frame: the ball (orange, 30 of
        // the 96 points of the drawing) is there whole wherever it is in its bounce.
        QQuickItem* key = findItem(window.get(), "vw_game");
        // The key and the animation have different parents, so both are mapped to the scene before
        // they are compared. The grabbed picture uses the same coordinates.
        const QRectF keyArea = key->mapRectToScene(QRectF(0, 0, key->width(), key->height()));
        const QRectF drawn =
            animation->mapRectToScene(QRectF(0, 0, animation->width(), animation->height()));
        // Half a pixel of tolerance absorbs rounding in the layout. The width check after it rules
        // out an animation that fits merely because it is drawn too small.
        QVERIFY(keyArea.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn));
        QVERIFY(drawn.width() >= keyArea.width() - 1);
        const double ballSide = 30.0 / 96 * drawn.width();
        for (int frame = 0; frame < 6; ++frame) {
            // Six pictures, 130 ms apart, cover about 0.8 seconds, so the ball is seen at several
            // heights of its bounce and not just where it starts.
            QTest::qWait(130);
            const QImage picture = window->grabWindow().copy(keyArea.toAlignedRect());
            int ball = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    // Counts the orange pixels, a comparison adding 0 or 1. For a drawing 64
                    // pixels wide the ball measures 30 / 96 × 64 = 20, its disc has about 314
                    // pixels, and at least 60% of them, some 188, must be found. A ball cut off at
                    // the key's edge falls below that.
                    ball += c.red() > 200 && c.green() > 110 && c.green() < 190 && c.blue() < 80;
                }
            // At least most of a disc of that side.
            QVERIFY2(ball > 0.6 * 3.14159 * ballSide * ballSide / 4,
                     qPrintable(QStringLiteral("frame %1: %2 ball pixels").arg(frame).arg(ball)));
        }
        shot("calculator_game_key");
        QString address;
        connect(vc.get(), &CalculatorVC::gameRequested, this,
                [&](const QString& a) { address = a; });
        VELMORA_CLICK(window.get(), "vw_game");
        QCOMPARE(address, QString("https://games.example.invalid/home"));
    }

    void noGameEntryOtherwise() {
        // A value other than 1 offers no game. The item is still in the scene and merely hidden,
        // which is why it is looked up and asked for its visibility.
        store->set(PreferenceKey::isGame, Value(2));
        show();
        QVERIFY(!vc->gameVisible());
        QVERIFY(!findItem(window.get(), "vw_game")->isVisible());
    }

    // A configuration stored while the calculator shows switches its game key at once, off
    // and on again: no key left that leads nowhere.
    void theGameKeyFollowsANewConfiguration() {
        store->set(PreferenceKey::isGame, Value(1));
        store->set(PreferenceKey::homeLink, Value("https://games.example.invalid/home"));
        show();
        QVERIFY(findItem(window.get(), "vw_game")->isVisible());
        store->set(PreferenceKey::isGame, Value(0));
        store->set(PreferenceKey::homeLink, Value(""));
        // The notification tells the running calculator that new values are in the store. The key
        // follows through a binding, so its visibility is waited for.
        notifications->post(NotificationName::configurationStored);
        QTRY_VERIFY(!findItem(window.get(), "vw_game")->isVisible());
        store->set(PreferenceKey::isGame, Value(1));
        notifications->post(NotificationName::configurationStored);
        QTRY_VERIFY(findItem(window.get(), "vw_game")->isVisible());
    }

    // The same keys by keyboard and by clicks leave the calculator in the same state, step by
    // step: every shortcut is the click on its key.
    void keyboardShortcutsAreTheKeypadsKeys() {
        // One key in both its forms: what to do on the keyboard, and the name of the item to
        // click. The function takes the test as a parameter so that the table can be built without
        // capturing it.
        struct Step {
            std::function<void(CalculatorScreenTest&)> typed;
            const char* clicked;
        };
        // Turns a text into a step. Just the pointer is kept, which is enough because the texts in
        // the table are string literals and live as long as the program.
        auto text = [](const char* t) { return [t](CalculatorScreenTest& c) { c.typeText(t); }; };
        auto chord = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            return [k, m](CalculatorScreenTest& c) { c.key(k, m); };
        };
        // The steps form one long calculation, so their order matters: memory has to be filled
        // before MR, and there must be something to undo at Ctrl+Z. "x" and "*" both multiply, ":"
        // and "/" both divide. F4 and F8 are rate keys 3 and 7, as the keys count from 0.
        const std::vector<Step> steps = {
            {text("1"), "btn1"},
            {text("0"), "btn0"},
            {text("."), "btnPoint"},
            {text("5"), "btn5"},
            {chord(Qt::Key_F4), "GstBtn3"},
            {chord(Qt::Key_M, Qt::ControlModifier), "btnMPlus"},
            {text("2"), "btn2"},
            {text("x"), "btnArith2"},
            {text("4"), "btn4"},
            {text(":"), "btnArith3"},
            {text("2"), "btn2"},
            {chord(Qt::Key_Return), "btnEqual"},
            {chord(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier), "btnMMinus"},
            {chord(Qt::Key_G, Qt::ControlModifier), "btnGT"},
            {chord(Qt::Key_R, Qt::ControlModifier), "btnMR"},
            {chord(Qt::Key_Minus, Qt::AltModifier), "btnSign"},
            {text("*"), "btnArith2"},
            {text("3"), "btn3"},
            {text("%"), "btnPercent"},
            {chord(Qt::Key_Z, Qt::ControlModifier), "btnReverse"},
            {chord(Qt::Key_Backspace), "btnClear"},
            {text("7"), "btn7"},
            {chord(Qt::Key_F8), "GstBtn7"},
            {text("/"), "btnArith3"},
            {text("5"), "btn5"},
            {chord(Qt::Key_0, Qt::AltModifier), "btn00"},
            {chord(Qt::Key_U, Qt::ControlModifier), "btnMU"},
            {text("2"), "btn2"},
            {text("0"), "btn0"},
            {chord(Qt::Key_Return), "btnEqual"},
            {chord(Qt::Key_T, Qt::ControlModifier), "btnPosGST"},
            {text("1"), "btn1"},
            {text("8"), "btn8"},
            {chord(Qt::Key_Return), "btnEqual"},
            {text("9"), "btn9"},
            {chord(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier), "btnNegGST"},
            {text("5"), "btn5"},
            {chord(Qt::Key_Return), "btnEqual"},
        };
        show();
        std::vector<std::pair<QString, QStringList>> byKeyboard;
        for (const Step& step : steps) {
            step.typed(*this);
            // The input line and the whole tape are noted after every step, so the second pass can
            // name the first step at which the two ways part.
            byKeyboard.emplace_back(input(), tape());
        }
        // One sound per step: a shortcut that reached no key, or pressed two, would upset the
        // count even if the display happened to agree.
        QCOMPARE(static_cast<int>(platform->sounds.size()), static_cast<int>(steps.size()));
        key(Qt::Key_Backspace, Qt::ControlModifier); // AC
        QCOMPARE(tape(), QStringList{});
        // AC leaves the memory as it is, so it is cleared separately. Otherwise the clicks would
        // start with a number in memory that the keyboard pass did not have.
        vc->clearAllMemery();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            click(steps[i].clicked);
            QVERIFY2(input() == byKeyboard[i].first && tape() == byKeyboard[i].second,
                     qPrintable(QStringLiteral("step %1 (%2): %3 by keys, %4 by clicks")
                                    .arg(i)
                                    .arg(steps[i].clicked, byKeyboard[i].first, input())));
        }
        // Memory clear, on the keypad only a long press on MR.
        key(Qt::Key_M, Qt::ControlModifier);
        // Puts something in memory first, so that the mark's disappearance after Ctrl+L means
        // something.
        QVERIFY(shown("lblMemory"));
        key(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!shown("lblMemory"));
    }

    void commaIsGroupingNeverAPoint() {
        show();
        // The typed comma is dropped, and the one on the input line comes from the calculator's
        // own grouping of 1234. As a decimal point it would have given 1.234.
        typeText("1,234");
        QCOMPARE(input(), QString("1,234"));
        // The comma among the decimals is ignored too, and the last zero stays visible while the
        // number is being typed: 1,234.50.
        typeText(".5,0");
        QCOMPARE(input(), QString("1,234.50"));
    }

    // Escape takes back only a number being typed; AC clears the tape, and Ctrl+Z right after
    // brings all of it back, Ctrl+Shift+Z (or Ctrl+Y) clears it again.
    void escapeClearsOnlyTheTypedNumberAndAcCanBeUndone() {
        show();
        typeText("12+3");
        key(Qt::Key_Return);
        // A result is not a number being typed, so Escape leaves it. After "+5" it takes back the
        // 5 and keeps the operator, and pressed again it finds nothing more to take.
        key(Qt::Key_Escape);
        QCOMPARE(input(), QString("= 15"));
        typeText("+5");
        key(Qt::Key_Escape);
        QCOMPARE(input(), QString("+ "));
        // The lines are 12, + 3 and = 15. The waiting "+" stands on the input line alone and is
        // not on the tape yet.
        QCOMPARE(tape().size(), 3);
        key(Qt::Key_Escape);
        QCOMPARE(input(), QString("+ "));
        key(Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(input(), QString("0"));
        QCOMPARE(tape(), QStringList{});
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(input(), QString("+ "));
        QCOMPARE(tape().size(), 3);
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(tape(), QStringList{});
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tape().size(), 3);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tape(), QStringList{});
    }

    // A 16th digit is refused: the line stays, shakes, and a screen reader hears why.
    void aSixteenthDigitIsRefusedAndSaid() {
        show();
        // Made before any typing, so that the count of zero after fifteen digits shows that the
        // limit itself is still accepted.
        QSignalSpy refused(vc.get(), &CalculatorVC::digitRefused);
        typeText("123456789012345");
        QCOMPARE(refused.count(), 0);
        typeText("6");
        // The fifteen digits are unchanged, grouped the Indian way. The sixteenth neither replaces
        // one nor is rounded in.
        QCOMPARE(input(), QString("12,34,56,78,90,12,345"));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(), QString("15 digits at most"));
        auto* shake = window->findChild<QObject*>("refusalAnimation");
        QVERIFY(shake);
        // Read straight after the key press, without letting the event loop run, because the shake
        // is short and could be over after a wait.
        QVERIFY(shake->property("running").toBool());
    }

    void memoryAndGrandTotalAreMarkedOnTheInputArea() {
        show();
        QVERIFY(!shown("lblMemory"));
        QVERIFY(!shown("lblGrandTotal"));
        typeText("12+3");
        key(Qt::Key_Return);
        // Two results, 12 + 3 = 15 and 7 × 3 = 21, so that the grand total 36 differs from each of
        // them.
        typeText("7x3");
        key(Qt::Key_Return);
        const QStringList tapeBefore = tape();
        key(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(input(), QString("36"));
        QVERIFY(shown("lblGrandTotal"));
        QCOMPARE(tape(), tapeBefore); // the grand total is not printed
        shot("calculator_grand_total");
        key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(shown("lblMemory"));
        // A digit replaces the grand total on the input line, so its mark goes. The memory is not
        // touched by typing and keeps its mark.
        typeText("4");
        QVERIFY(!shown("lblGrandTotal"));
        QVERIFY(shown("lblMemory"));
        vc->clearAllMemery(); // the long press on MR
        QVERIFY(!shown("lblMemory"));
    }

    void copyTakesTheNumberAsShownAndTheTape() {
        show();
        typeText("1234567+1");
        key(Qt::Key_Return);
        // The copied number comes from "= 12,34,568" but without the "= ", so that it can be
        // pasted as a number. The grouping stays as shown.
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(platform->shares.back().items.at(0).text, std::string("12,34,568"));
        // With Shift the whole tape is copied, oldest line first, and here the result keeps its
        // equals sign.
        key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(platform->shares.back().items.at(0).text,
                 std::string("12,34,567\n+ 1\n= 12,34,568"));
    }

    void pasteTypesANumberOrRefusesIt_data() {
        // Every row is pasted after "12+", so an accepted number shows behind the waiting "+ ". An
        // empty second column means that the paste must be refused with the message in the third.
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");   // the input line; empty: refused
        QTest::addColumn<QString>("refusal"); // the message when refused
        const QString notANumber = "Only a number can be pasted";
        QTest::newRow("valid") << "1234"
                               << "+ 1,234"
                               << "";
        QTest::newRow("grouped") << "1,23,456.5"
                                 << "+ 1,23,456.5"
                                 << "";
        QTest::newRow("with blanks") << " 12 345\n"
                                     << "+ 12,345"
                                     << "";
        // The sign belongs to the pasted number and is not taken for the minus key, so it appears
        // after the waiting plus.
        QTest::newRow("negative") << "-45.5"
                                  << "+ -45.5"
                                  << "";
        QTest::newRow("rupee sign") << QString::fromUtf8("\u20B91,234.50") << "+ 1,234.50"
                                    << "";
        QTest::newRow("Rs.") << "Rs. 1,234.50"
                             << "+ 1,234.50"
                             << "";
        QTest::newRow("two points") << "1.2.3"
                                    << "" << notANumber;
        QTest::newRow("letters") << "12abc"
                                 << "" << notANumber;
        // This row and the next stand on either side of the limit of fifteen digits. The longer
        // one is refused as a whole and not cut to the digits that fit.
        QTest::newRow("fifteen digits") << "123456789012345"
                                        << "+ 12,34,56,78,90,12,345"
                                        << "";
        QTest::newRow("over-long") << "1234567890123456"
                                   << ""
                                   << "Too many digits to paste";
        QTest::newRow("empty") << ""
                               << "" << notANumber;
    }
    void pasteTypesANumberOrRefusesIt() {
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        QFETCH(QString, refusal);
        show();
        typeText("12+");
        const QStringList tapeBefore = tape();
        QGuiApplication::clipboard()->setText(clipboard);
        key(Qt::Key_V, Qt::ControlModifier);
        // A paste fills the input line as typing would. Nothing may be written to the tape before
        // the next operator or equals.
        QCOMPARE(tape(), tapeBefore);
        QQuickItem* toast = findItem(window.get(), "toast");
        if (after.isEmpty()) {
            QCOMPARE(input(), QString("+ "));
            // The message is set at once, while the toast may take a moment to appear, so its
            // visibility is waited for.
            QCOMPARE(toast->property("text").toString(), refusal);
            QTRY_VERIFY(toast->isVisible());
            shot("calculator_paste_refused");
            return;
        }
        QCOMPARE(input(), after);
        QVERIFY(!toast->isVisible());
        key(Qt::Key_Return);
        // Return finishes the sum with the pasted number: 12, the number and the result make three
        // lines.
        QCOMPARE(tape().size(), 3);
    }

    void aTipNeverEatsAKeyOrAClick() {
        store->remove(PreferenceKey::isShowCase);
        show();
        queue->advance(0.5);
        QCOMPARE(vc->tipTitle(), QString("Undo"));
        typeText("5");
        QCOMPARE(input(), QString("5"));
        // One key press does both things: the 5 is typed and the first tip gives way to the
        // second. The click on 6 below does the same and ends the tips.
        QCOMPARE(vc->tipTitle(), QString("GST Tools"));
        QTRY_VERIFY(shown("spotlightCard"));
        shot("calculator_second_tip");
        click("btn6");
        QVERIFY(!vc->tipVisible());
        QCOMPARE(input(), QString("56"));
        typeText("7");
        QCOMPARE(input(), QString("567"));
    }

    void keyMapOpensFromTheScreenAndTheKeyboard() {
        show();
        typeText("?");
        // The sheet may not exist before it is first opened, so the expression tests for it before
        // asking. QTRY_VERIFY evaluates it again until it holds.
        QTRY_VERIFY(window->findChild<QObject*>("keyMapSheet") &&
                    window->findChild<QObject*>("keyMapSheet")->property("opened").toBool());
        shot("calculator_key_map");
        key(Qt::Key_Escape);
        // "opened" is true once the popup is fully open and "visible" false once it is fully
        // closed. Waiting for these keeps the next key from arriving in the middle of a
        // transition.
        QTRY_VERIFY(!window->findChild<QObject*>("keyMapSheet")->property("visible").toBool());
        typeText("9");
        QCOMPARE(input(), QString("9")); // the keyboard is back on the calculator
        key(Qt::Key_F12);
        QTRY_VERIFY(window->findChild<QObject*>("keyMapSheet")->property("opened").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QObject*>("keyMapSheet")->property("visible").toBool());
        click("btnKeyMap");
        QTRY_VERIFY(window->findChild<QObject*>("keyMapSheet")->property("opened").toBool());
    }

    // The key map lists the menu's keys, scrolls from the keyboard, and no line runs into
    // another, from a laptop's window down to the smallest one.
    void keyMapReadsAndScrollsFromTheKeyboard() {
        // Four rounds, both sizes in both appearances. Each ends with cleanup() and freshStore(),
        // doing by hand what Qt Test does between tests, so no round inherits the scroll position
        // or the sheet of the one before.
        for (const QSize size : {QSize(1366, 768), QSize(360, 600)}) {
            for (const bool dark : {true, false}) {
                show(size);
                setStyle("dark", dark);
                key(Qt::Key_F12);
                QObject* sheet = window->findChild<QObject*>("keyMapSheet");
                QTRY_VERIFY(sheet && sheet->property("opened").toBool());
                QQuickItem* list = findItem(window.get(), "keyMapList");
                QVERIFY(list);
                QQuickItem* popup = sheet->property("contentItem").value<QQuickItem*>();
                // The sheet is a popup, so its content is mapped to the scene and must lie inside
                // the window as a whole, not just partly.
                const QRectF onScreen = popup->mapRectToScene(popup->boundingRect());
                QVERIFY(QRectF(0, 0, size.width(), size.height()).contains(onScreen));
                // Every text within its own width: none runs into the next column.
                bool menuListed = false;
                QList<QQuickItem*> texts;
                // Collects every text below the list, at any depth. It is a std::function because
                // it has to call itself by name.
                const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
                    if (item->inherits("QQuickText"))
                        texts << item;
                    for (QQuickItem* child : item->childItems())
                        collect(child);
                };
                collect(list);
                for (QQuickItem* text : texts) {
                    menuListed |= text->property("text").toString().startsWith("F10");
                    // contentWidth is what the text really takes up and width what the layout gave
                    // it. If the first is larger, the text runs into its neighbour.
                    QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 0.5,
                             qPrintable(text->property("text").toString()));
                }
                QVERIFY(menuListed);
                const QString name = QStringLiteral("key_map_%1x%2_%3")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(dark ? "dark" : "light");
                shot(name);
                const auto y = [list] { return list->property("contentY").toReal(); };
                // The furthest the list can scroll: the height of its content less the height of
                // what is seen. It has to be positive, or the keys below would have nothing to
                // move.
                const qreal end = list->property("contentHeight").toReal() - list->height();
                QVERIFY(end > 0); // the list is longer than the sheet at either size
                key(Qt::Key_Down);
                // Each key is checked by where it takes the view: Down leaves the top, End reaches
                // the last position, Page Up comes back from it, Home returns to 0. Scrolling may
                // be animated, so all are waited for.
                QTRY_VERIFY(y() > 0);
                key(Qt::Key_End);
                QTRY_COMPARE(y(), end);
                shot(name + "_end");
                key(Qt::Key_PageUp);
                QTRY_VERIFY(y() < end);
                key(Qt::Key_Home);
                QTRY_COMPARE(y(), 0.0);
                key(Qt::Key_PageDown);
                QTRY_VERIFY(y() > 0);
                key(Qt::Key_Escape);
                QTRY_VERIFY(!sheet->property("visible").toBool());
                cleanup();
                freshStore();
            }
        }
    }

    // A long tape: a bar shows where the view stands; Page Up/Down move a view at a time,
    // Ctrl+Home and Ctrl+End reach the oldest and the newest line, a wheel notch moves three
    // lines.
    void longTapeScrollsFromTheKeyboardAndTheWheel() {
        for (const QSize size : {QSize(1366, 768), QSize(360, 600)}) {
            show(size);
            longTape(60);
            QQuickItem* view = findItem(window.get(), "tblCalculation");
            const auto y = [view] { return view->property("contentY").toReal(); };
            QTRY_VERIFY(findItem(window.get(), "tapeRow0"));
            QVERIFY(shown("tapeScrollBar"));
            // The view starts at the newest line. Older lines lie above it, so scrolling towards
            // them makes contentY smaller.
            const qreal newest = y();
            key(Qt::Key_PageUp);
            // More than half a view is asked for and not exactly one, which leaves room for some
            // overlap between pages and for a movement still going on.
            QTRY_VERIFY(y() < newest - view->height() / 2);
            const qreal pageUp = y();
            key(Qt::Key_PageUp);
            QTRY_VERIFY(y() < pageUp - view->height() / 2);
            const qreal twoPagesUp = y();
            key(Qt::Key_PageDown);
            QTRY_VERIFY(y() > twoPagesUp + view->height() / 2);
            key(Qt::Key_Home, Qt::ControlModifier);
            // Row 0 is the newest line, so the oldest has the highest number. Its item is waited
            // for, because a list view creates rows as they come near the visible part.
            const int oldest = vc->tape()->rowCount() - 1;
            QTRY_VERIFY(findItem(window.get(), QStringLiteral("tapeRow%1").arg(oldest)));
            QQuickItem* first = findItem(window.get(), QStringLiteral("tapeRow%1").arg(oldest));
            // The top of the oldest line must not lie above the view's own top, or the line would
            // be cut.
            QVERIFY(first->mapToItem(view, QPointF()).y() >= 0);
            shot(QStringLiteral("long_tape_%1x%2_oldest").arg(size.width()).arg(size.height()));
            key(Qt::Key_End, Qt::ControlModifier);
            // The newest line counts as in view when all of its height is, give or take a pixel. A
            // row that does not exist yet gives -1, so the check is simply tried again.
            const auto newestInView = [&] {
                QQuickItem* row = findItem(window.get(), "tapeRow0");
                const qreal top = row ? row->mapToItem(view, QPointF()).y() : -1;
                return row && row->isVisible() && top >= 0 &&
                       top + row->height() <= view->height() + 1;
            };
            QTRY_VERIFY(newestInView());
            const qreal bottom = y();
            shot(QStringLiteral("long_tape_%1x%2_newest").arg(size.width()).arg(size.height()));
            // One wheel notch up: three lines of the tape.
            const QPoint over =
                view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
            // 120 is one notch of a usual wheel in Qt's units, eighths of a degree, and a positive
            // value turns away from the person, towards the older lines.
            QWheelEvent wheel(over, window->mapToGlobal(over), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window.get(), &wheel);
            const qreal line = view->property("lineStep").toReal();
            // Three lines, with half a line of margin on either side: the first check waits for
            // the movement to get that far, the second makes sure that it did not go on.
            QTRY_VERIFY(bottom - y() > 2.5 * line);
            QVERIFY(bottom - y() < 3.5 * line);
            QCOMPARE(input(), QString("= 4,57,500")); // the keys typed nothing (7,500 × 61)
            cleanup();
            freshStore();
        }
    }

    void interStateIsMarkedAndWritesIgstLines() {
        show();
        QVERIFY(!shown("lblInterState"));
        key(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(shown("lblInterState"));
        QVERIFY(store->boolValue(PreferenceKey::interState));
        typeText("1000");
        key(Qt::Key_F4); // +18%
        QCOMPARE(input(), QString("= 1,180"));
        // The 18% stands in one line of 180 instead of two halves of 90, and the total is the same
        // in both forms.
        QVERIFY(tape().contains("IGST  18%  =  180"));
        QVERIFY(!tape().contains("CGST  9.0%  =  90"));
        shot("calculator_igst");
        key(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!shown("lblInterState"));
        QVERIFY(!store->boolValue(PreferenceKey::interState));
    }

    void decimalsRoundingAndFullPrecisionFromTheKeyboard() {
        show();
        key(Qt::Key_D, Qt::ControlModifier); // 2 → 2 fixed
        key(Qt::Key_D, Qt::ControlModifier); // 2 fixed → 0
        QCOMPARE(store->stringValue(PreferenceKey::decimals), std::optional<std::string>("0"));
        key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); // half-even → half-up
        QCOMPARE(store->stringValue(PreferenceKey::rounding),
                 std::optional<std::string>("half-up"));
        // 5 / 2 = 2.5 lies exactly in the middle, so it tells the roundings apart: half-up gives
        // 3, where half-even would give 2.
        typeText("5/2");
        key(Qt::Key_Return);
        QCOMPARE(input(), QString("= 3"));
        key(Qt::Key_D, Qt::ControlModifier); // 0 → Float
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(store->boolValue(PreferenceKey::carryFullPrecision));
        typeText("10/3");
        key(Qt::Key_Return);
        QCOMPARE(input(), QString("= 3.33333333333333"));
        // Carries on from the result. With full precision the unrounded third is multiplied and
        // gives 10, whereas the fifteen digits shown would give 9.99999999999999.
        typeText("*3");
        key(Qt::Key_Return);
        QCOMPARE(input(), QString("= 10"));
    }

    // A desk setting away from its default is marked by the input line, as IGST is, so that a
    // result such as "3" for 10 ÷ 3 has a visible reason; back at the default the mark goes.
    void settingsAwayFromTheirDefaultsAreMarked() {
        show();
        const char* marks[] = {"lblDecimals", "lblRounding", "lblFullPrecision"};
        for (const char* mark : marks)
            QVERIFY2(!shown(mark), mark);
        key(Qt::Key_D, Qt::ControlModifier); // 2 → 2 fixed
        QVERIFY(shown("lblDecimals"));
        QCOMPARE(findItem(window.get(), "lblDecimals")->property("text").toString(),
                 QString("DEC .00"));
        // Two fixed decimals fill up with zeros: 12.1 becomes 12.10, and the tax lines and totals
        // below end in .00.
        typeText("12.1+0");
        key(Qt::Key_Return);
        QCOMPARE(input(), QString("= 12.10"));
        typeText("1000");
        key(Qt::Key_F4); // +18%
        QCOMPARE(input(), QString("= 1,180.00"));
        QVERIFY(tape().contains("CGST  9.0%  =  90.00"));
        shot("calculator_two_fixed");
        key(Qt::Key_D, Qt::ControlModifier); // → 0
        QCOMPARE(findItem(window.get(), "lblDecimals")->property("text").toString(),
                 QString("DEC 0"));
        // The case the mark is there for: with no decimals 10 / 3 = 3.33… is shown as a plain 3.
        typeText("10/3");
        key(Qt::Key_Return);
        QCOMPARE(input(), QString("= 3"));
        key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); // half-up
        key(Qt::Key_F, Qt::ControlModifier);
        key(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(shown("lblRounding") && shown("lblFullPrecision") && shown("lblInterState"));
        QCOMPARE(findItem(window.get(), "lblRounding")->property("text").toString(),
                 QString("5/4"));
        // Every mark inside the input line, none over another or over the number.
        QQuickItem* line = findItem(window.get(), "InputLabel");
        shot("calculator_marks"); // (the marks are laid out once the frame is drawn)
        QList<QRectF> boxes;
        QRectF taken;
        for (const char* mark :
             {"lblDecimals", "lblRounding", "lblFullPrecision", "lblInterState"}) {
            QQuickItem* item = findItem(window.get(), mark);
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // Each mark is compared with those placed before it, which covers every pair once.
            // Their boxes are also joined into one, for the comparisons with the number and with
            // the input area.
            for (const QRectF& other : boxes)
                QVERIFY2(!box.intersects(other), mark);
            boxes << box;
            taken = taken.united(box);
        }
        // The number is set to the right of its label, so its real box starts at the label's width
        // less the width of the text. The label's full box would reach under the marks and fail
        // without reason.
        const QRectF number =
            line->mapRectToScene(QRectF(line->width() - line->property("contentWidth").toReal(), 0,
                                        line->property("contentWidth").toReal(), line->height()));
        QVERIFY(!number.intersects(taken));
        const QRectF lineBox = line->parentItem()->mapRectToScene(
            QRectF(0, 0, line->parentItem()->width(), line->parentItem()->height()));
        // The surrounding area has to contain all the marks together, which rules out one that
        // sticks out at the edge.
        QVERIFY(lineBox.contains(taken));
        // Back to the defaults: no mark is left.
        key(Qt::Key_D, Qt::ControlModifier); // → Float
        // The decimals go round in the order 2, 2 fixed, 0, Float, 4, 3 and back to 2. From 0 it
        // takes four presses to reach the default.
        key(Qt::Key_D, Qt::ControlModifier); // → 4
        key(Qt::Key_D, Qt::ControlModifier); // → 3
        key(Qt::Key_D, Qt::ControlModifier); // → 2
        // The rounding goes round four ways. One press was made above, so three more close the
        // circle at half-even.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); // → half-even
        key(Qt::Key_F, Qt::ControlModifier);
        // The inter-state mark is not among these three and is left on by this test.
        for (const char* mark : marks)
            QVERIFY2(!shown(mark), mark);
    }

    // Delete clears the number being typed and keeps the rest; Ctrl++, Ctrl+− and Ctrl+0 make
    // the tape's and the input line's text larger, smaller and usual again, kept for the next
    // start and within bounds.
    void deleteClearsTheEntryAndTheTextSizeKeys() {
        show();
        typeText("12+34");
        key(Qt::Key_Delete);
        // Delete removes the 34 and keeps the waiting plus, so the 5 typed next takes its place:
        // 12 + 5 = 17, and the 34 appears nowhere on the tape.
        QCOMPARE(input(), QString("+ "));
        typeText("5");
        key(Qt::Key_Return);
        QCOMPARE(tape().size(), 3);
        QCOMPARE(tape()[0].trimmed(), QString("= 17"));
        QCOMPARE(tape()[1], QString("+ 5"));
        typeText("99");
        key(Qt::Key_Delete);
        // After a result a fresh number has no operator before it. Clearing it leaves "0", and the
        // finished calculation stays on the tape.
        QCOMPARE(input(), QString("0"));
        QCOMPARE(tape().size(), 3);

        const auto inputSize = [this] {
            return findItem(window.get(), "InputLabel")
                ->property("font")
                .value<QFont>()
                .pixelSize();
        };
        // Gives -1 while the row does not exist, which no real height can be, so the wait below
        // can ask for a height above 0.
        const auto rowHeight = [this] {
            QQuickItem* row = findItem(window.get(), "tapeRow0");
            return row ? row->height() : -1.0;
        };
        QTRY_VERIFY(rowHeight() > 0);
        const int usualInput = inputSize();
        const double usualRow = rowHeight();
        // One step is 10 percent. Plus is sent with Shift, as on layouts where it shares a key
        // with "=", and the loop below sends "=" itself: both have to work.
        key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(store->integerValue(PreferenceKey::textSize), 110);
        QCOMPARE(inputSize(), qRound(usualInput * 1.1));
        QTRY_VERIFY(rowHeight() > usualRow);
        // Twenty more steps from 110 would lead to 310 percent, so a value of 200 shows that the
        // upper bound holds.
        for (int i = 0; i < 20; ++i)
            key(Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(store->integerValue(PreferenceKey::textSize), 200);
        QCOMPARE(inputSize(), usualInput * 2);
        shot("calculator_text_200");
        // Kept for the next start.
        cleanup();
        show();
        QCOMPARE(inputSize(), usualInput * 2);
        // From 200 twenty steps down would end at 0. The text stops at 80 percent, and Ctrl+0 then
        // returns it to 100 in one step.
        for (int i = 0; i < 20; ++i)
            key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(store->integerValue(PreferenceKey::textSize), 80);
        QCOMPARE(input(), QString("0")); // "-" with Ctrl is no minus
        key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(store->integerValue(PreferenceKey::textSize), 100);
        QCOMPARE(inputSize(), usualInput);
    }

    // A kept tape that cannot be read is set aside, and the window says so once, with the name
    // it now has, rather than showing an empty tape without a word.
    void aKeptTapeSetAsideIsSaidInTheWindowOnce() {
        dataFolder = std::make_unique<TemporaryFolder>();
        store->set(PreferenceKey::keepTape, Value(true));
        // An object that is opened but not closed, like a file cut off while being written. It
        // must be in place before show(), where the kept tape is read.
        std::ofstream(dataFolder->path() / "tape.json") << "{\"format\":\"velmora-tape\"";
        show();
        // The name ends in a part that differs from run to run, so the file is looked for by
        // pattern and its real name is then expected in the message.
        const QStringList aside = QDir(QString::fromStdString(dataFolder->path().string()))
                                      .entryList({"tape.json.unreadable-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QQuickItem* toast = findItem(window.get(), "toast");
        QTRY_COMPARE(toast->property("text").toString(),
                     "Your kept tape could not be read; it was set aside as " + aside[0]);
        // Starts listening after the first message, so what it counts comes from the second
        // appearance alone. That must be nothing.
        QSignalSpy told(vc.get(), &CalculatorVC::toastRequested);
        vc->screenWillAppear();
        vc->screenDidAppear();
        queue->runDue();
        QCOMPARE(told.size(), 0);
    }

    void keptTapeComesBackAfterARestart() {
        show();
        key(Qt::Key_K, Qt::ControlModifier);
        QVERIFY(store->boolValue(PreferenceKey::keepTape));
        typeText("12+3");
        key(Qt::Key_Return);
        key(Qt::Key_M, Qt::ControlModifier);
        typeText("1000");
        key(Qt::Key_F8); // -18%
        // Leaves a calculation in the middle, with a number and a waiting operator. After the
        // restart "2" and Return have to give 7 × 2 = 14, so more than the printed lines must have
        // been kept.
        typeText("7x");
        const QStringList before = tape();
        const QString line = input();
        // Saving is put off for a while after a change. Advancing the queue by a second makes it
        // due before the calculator is taken down.
        queue->advance(1);
        cleanup();
        show();
        QCOMPARE(tape(), before);
        QCOMPARE(input(), line);
        QVERIFY(shown("lblMemory"));
        typeText("2");
        key(Qt::Key_Return);
        QCOMPARE(input(), QString("= 14"));
        shot("calculator_kept_tape");
        // All clear clears the kept tape too, once a key or the quit confirms it (until then
        // undo can bring the tape back, and the kept one waits); switching keeping off
        // forgets it.
        key(Qt::Key_Backspace, Qt::ControlModifier);
        queue->advance(1);
        // Plays the quit that makes the cleared tape final. After it the restart must find no old
        // lines.
        QVERIFY(vc->settings()->saveTapeNow());
        cleanup();
        show();
        QVERIFY(tape().isEmpty());
        key(Qt::Key_K, Qt::ControlModifier);
        QVERIFY(
            !QFile::exists(QString::fromStdString((dataFolder->path() / "tape.json").string())));
    }

    // The settings were lost (so keeping read as off) while a tape was kept: switching keeping
    // back on brings that tape back ahead of today's calculations instead of overwriting it.
    void switchingKeepingOnPutsTheKeptTapeBack() {
        show();
        // Keeping is switched on through its key. The first tape is saved to the folder, which
        // outlives the new store made below.
        key(Qt::Key_K, Qt::ControlModifier);
        typeText("12+3");
        key(Qt::Key_Return);
        queue->advance(1);
        const QStringList kept = tape();
        cleanup();
        freshStore(); // the preferences were set aside: Keep tape reads off
        show();
        QVERIFY(tape().isEmpty());
        typeText("5x4");
        key(Qt::Key_Return);
        key(Qt::Key_K, Qt::ControlModifier);
        QVERIFY(store->boolValue(PreferenceKey::keepTape));
        // The model runs from the newest line to the oldest, so the kept tape, being older, has to
        // be its last rows, in their old order and complete.
        QCOMPARE(tape().mid(tape().size() - kept.size()), kept); // oldest last: newest first
        QCOMPARE(tape().first(), QString("= 20  "));
        const QStringList both = tape();
        queue->advance(1);
        cleanup();
        show();
        // The restart shows that the joined tape was saved as well, and not just put together on
        // the screen.
        QCOMPARE(tape(), both);
    }

    // A save that fails (here a folder stands where the temporary file goes) is said once,
    // tried again with the next change, and catches up once the disk lets it.
    void aTapeThatCannotBeSavedIsSaidOnceAndTriedAgain() {
        show();
        key(Qt::Key_K, Qt::ControlModifier);
        const QString blocker =
            QString::fromStdString((dataFolder->path() / "tape.json.tmp").string());
        // The folder gets a folder inside it, so it is not empty and a plain remove cannot clear
        // it out of the way.
        QVERIFY(QDir().mkpath(blocker + "/inside"));
        QSignalSpy told(vc.get(), &CalculatorVC::toastRequested);
        typeText("12+3");
        key(Qt::Key_Return);
        queue->advance(1);
        // The save runs on a thread of its own, which posts how it went.
        QVERIFY(QTest::qWaitFor([&] {
            // The save's result comes back from its thread as work for the manual queue. Nobody
            // else runs that queue here, so each turn of the wait has to do it.
            queue->runDue();
            return told.size() == 1;
        }));
        QVERIFY2(told[0][0].toString().startsWith("The tape could not be saved: "),
                 qPrintable(told[0][0].toString()));
        // A second change, 15 + 1 = 16, to set off another try while the way is still blocked.
        typeText("+1");
        key(Qt::Key_Return);
        queue->advance(1);
        QVERIFY(!vc->settings()->saveTapeNow()); // after the save in the background
        queue->runDue();
        // The failure is remembered and can still be asked for, but the message must not come
        // again with every key.
        QCOMPARE(told.size(), 1); // once, not at every change
        QVERIFY(!vc->settings()->tapeSaveFailure().isEmpty());

        QVERIFY(QDir(blocker).removeRecursively());
        // No key is pressed between the unblocking and this call, so it has to save the change
        // that was left over from the failed tries.
        QVERIFY(vc->settings()->saveTapeNow()); // what was waiting is saved
        QFile saved(QString::fromStdString((dataFolder->path() / "tape.json").string()));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        std::string problem;
        const auto state = TapeDocument::decode(saved.readAll().toStdString(), problem);
        QVERIFY2(state, problem.c_str());
        // The saved state holds lines from oldest to newest, unlike the model, so the last line of
        // the last group is the latest result. It proves that the second change reached the file.
        QCOMPARE(state->groups.back().back(), std::string("= 16"));
    }

    // An export writes what it says; a folder that cannot be written to is said, not hidden.
    void exportWritesTheFileOrSaysWhy() {
        show();
        typeText("1000");
        key(Qt::Key_F4);
        const QString csv = QString::fromStdString((dataFolder->path() / "tape.csv").string());
        QVERIFY(vc->tapeOutput()->exportTo("csv", QUrl::fromLocalFile(csv)));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readLine(), QByteArray("calculation,line,kind,value,amount\r\n"));
        // "1,000" is in quotes because it contains a comma. The columns after it hold the plain
        // number. Both lines end in carriage return and line feed.
        QCOMPARE(file.readLine(), QByteArray("1,\"1,000\",number,1000,1000\r\n"));
        const QString pdf = QString::fromStdString((dataFolder->path() / "tape.pdf").string());
        QVERIFY(vc->tapeOutput()->exportTo("pdf", QUrl::fromLocalFile(pdf)));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));
        QSignalSpy told(vc.get(), &CalculatorVC::toastRequested);
        // The folder does not exist, so the file cannot be made. The reason given by the system
        // has to be in the message, once.
        QVERIFY(!vc->tapeOutput()->exportTo("csv", QUrl::fromLocalFile("/nonexistent/t.csv")));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0][0].toString(),
                 QString("The tape could not be saved: No such file or directory"));
    }

    // On a full disk an export over an existing file fails, says so, and leaves the old file
    // whole and nothing of its own beside it; CSV and PDF alike.
    void exportOnAFullDiskKeepsTheOldFile() {
        FullDisk disk;
        if (!disk.mounted())
            QSKIP(disk.why().c_str());
        show();
        // 60 calculations of three lines each, so there is a real tape to write in both formats.
        for (int i = 0; i < 60; ++i)
            typeText("1234567+89=");
        const QByteArray old = "the old file, which must survive\n";
        for (const char* name : {"t.csv", "t.pdf"}) {
            QFile file(QString::fromStdString((disk.path() / name).string()));
            // The file object closes at the end of each round, so both old files are complete
            // before the disk is filled in the next step.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        QVERIFY(disk.fill());
        QSignalSpy told(vc.get(), &CalculatorVC::toastRequested);
        for (const char* format : {"csv", "pdf"}) {
            const QString name = QString("t.") + format;
            const QString path =
                QString::fromStdString((disk.path() / name.toStdString()).string());
            QVERIFY2(!vc->tapeOutput()->exportTo(format, QUrl::fromLocalFile(path)), format);
            // Taken out of the list, so the second format is judged by its own message and not by
            // that of the first.
            QCOMPARE(told.takeFirst()[0].toString(),
                     QString("The tape could not be saved: No space left on device"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        // Hidden and system entries are listed too, so a temporary file whose name starts with a
        // dot would be seen. The list comes sorted by name, which is why it can be compared as it
        // is.
        QCOMPARE(
            QDir(QString::fromStdString(disk.path().string()))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"filler", "t.csv", "t.pdf"}));
    }

    // The save dialog from the keyboard: the name field has the keyboard and Enter saves; the
    // name offered is new each time; a name of an existing file asks first, with "Cancel"
    // focused; Escape leaves without writing. An empty tape opens no dialog and says why.
    void exportDialogFromTheKeyboard() {
        show({420, 800});
        const QString folder = QString::fromStdString(dataFolder->path().string());
        // The dialog then offers the test's own folder, so nothing is written to the folders of
        // the person running it.
        vc->tapeOutput()->setFolder(QUrl::fromLocalFile(folder));
        const auto dialogOpen = [this] {
            QObject* dialog = window->findChild<QObject*>("tapeExportDialog");
            return dialog && dialog->property("opened").toBool();
        };
        // The dialog may be missing because it was not opened yet, or exist and be hidden. Both
        // count as gone.
        const auto dialogGone = [this] {
            QObject* dialog = window->findChild<QObject*>("tapeExportDialog");
            return !dialog || !dialog->property("visible").toBool();
        };

        QSignalSpy told(vc.get(), &CalculatorVC::toastRequested);
        key(Qt::Key_E, Qt::ControlModifier);
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(told.size(), 2);
        for (const QList<QVariant>& toast : told)
            QCOMPARE(toast[0].toString(), QString("The tape is empty: nothing to export"));
        // Gives a dialog that should not come the time to appear, since checking at once would
        // prove little.
        QTest::qWait(50);
        QVERIFY(!window->findChild<QObject*>("tapeExportDialog"));

        typeText("1000");
        key(Qt::Key_F4);
        key(Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(dialogOpen());
        QQuickItem* name = findItem(window.get(), "exportFileName");
        // Waited for, because the field gets the focus while the dialog opens. Keys sent earlier
        // would go astray.
        QTRY_VERIFY(name->hasActiveFocus());
        const QString first = name->property("text").toString();
        QVERIFY2(first.startsWith("velmora-tape-") && first.endsWith(".csv"), qPrintable(first));
        // Wide enough to read the whole name.
        QVERIFY2(name->width() >= 300, qPrintable(QString::number(name->width())));
        shot("calculator_export_dialog_420");
        key(Qt::Key_Return);
        QTRY_VERIFY(dialogGone());
        QVERIFY(QFile::exists(folder + "/" + first));
        // Two messages about the empty tape and now one about the saved file.
        QCOMPARE(told.size(), 3);
        QCOMPARE(told[2][0].toString(), "Tape saved as " + first);

        // A second export in the same minute is offered a name of its own.
        key(Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(dialogOpen());
        // Looked up again after each opening, as the earlier item need not be the one in the
        // dialog now.
        name = findItem(window.get(), "exportFileName");
        QTRY_VERIFY(name->hasActiveFocus());
        const QString second = name->property("text").toString();
        QVERIFY2(second != first && !QFile::exists(folder + "/" + second), qPrintable(second));

        // A name typed over an existing file: asked first; Enter means "Cancel".
        QFile mine(folder + "/mine.csv");
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("keep") == 4);
        mine.close();
        // Selects the offered name, so that the typed one replaces it. "mine" is typed without an
        // ending and has to meet mine.csv, so the dialog adds the ending before it looks for an
        // existing file.
        key(Qt::Key_A, Qt::ControlModifier);
        typeText("mine");
        key(Qt::Key_Return);
        QTRY_VERIFY(shown("exportReplaceQuestion"));
        QVERIFY(findItem(window.get(), "btnExportCancel")->hasActiveFocus());
        shot("calculator_export_replace");
        key(Qt::Key_Return);
        // "Cancel" belongs to the question and not to the whole dialog: the question goes, the
        // name field has the focus again, and the file still holds its old text.
        QTRY_VERIFY(!shown("exportReplaceQuestion"));
        QVERIFY(name->hasActiveFocus());
        QVERIFY(dialogOpen());
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("keep"));
        // Closed so that the same object can be opened again after the export and read what is
        // then at that path.
        mine.close();
        // Asked again, the arrow moves to "Replace", and Enter replaces.
        key(Qt::Key_Return);
        QTRY_VERIFY(shown("exportReplaceQuestion"));
        key(Qt::Key_Right);
        QVERIFY(findItem(window.get(), "btnExportSave")->hasActiveFocus());
        key(Qt::Key_Return);
        QTRY_VERIFY(dialogGone());
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QVERIFY(mine.readAll().startsWith("calculation,line"));
        mine.close();

        // A link at the name, even one that leads nowhere yet, is something there: asked first,
        // and replaced itself, never written through to where it leads.
        QVERIFY(QDir(folder).mkdir("outside"));
        // The target does not exist, so QFile::exists(), which follows links, would call the name
        // free. The dialog has to notice the link itself.
        QVERIFY(QFile::link(folder + "/outside/target.csv", folder + "/dangling.csv"));
        key(Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(dialogOpen());
        QTRY_VERIFY(findItem(window.get(), "exportFileName")->hasActiveFocus());
        key(Qt::Key_A, Qt::ControlModifier);
        typeText("dangling");
        key(Qt::Key_Return);
        QTRY_VERIFY(shown("exportReplaceQuestion"));
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QTRY_VERIFY(dialogGone());
        // If the export had followed the link, the target would exist now. The next line shows
        // that a file of its own has taken the link's place.
        QVERIFY(!QFile::exists(folder + "/outside/target.csv"));
        QVERIFY(!QFileInfo(folder + "/dangling.csv").isSymLink());
        QFile replaced(folder + "/dangling.csv");
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QVERIFY(replaced.readAll().startsWith("calculation,line"));

        // Escape leaves without writing, and typing goes to the calculator again.
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(dialogOpen());
        name = findItem(window.get(), "exportFileName");
        QTRY_VERIFY(name->hasActiveFocus());
        QVERIFY(name->property("text").toString().endsWith(".pdf"));
        // The list of files before and after must be the same, which also rules out a leftover
        // temporary file.
        const QStringList before = QDir(folder).entryList(QDir::Files);
        key(Qt::Key_Escape);
        QTRY_VERIFY(dialogGone());
        QCOMPARE(QDir(folder).entryList(QDir::Files), before);
        typeText("5");
        QCOMPARE(input(), QString("5"));
    }

    // Printing runs in velmora-print, fed the calculator's state document: the screen's tape
    // goes to a PDF file in place of a printer. An empty tape and a damaged document print
    // nothing and say so in the exit status.
    void velmoraPrintPrintsTheTape() {
        show();
        longTape(30);
        const QString path = QString::fromStdString((dataFolder->path() / "printed.pdf").string());
        // Starts the program, hands it a document on standard input and returns its exit status
        // with what it said. Every call writes to the same path.
        auto print = [&path](const std::string& document) {
            QProcess printing;
            printing.start(QString(testpaths::printProgram()), {"--to-pdf", path});
            printing.write(document.data(), static_cast<qint64>(document.size()));
            // Ends the program's standard input. Without it the program could not tell that the
            // document is complete and would go on waiting.
            printing.closeWriteChannel();
            printing.waitForFinished(60000);
            return std::pair{printing.exitCode(), QString(printing.readAllStandardOutput())};
        };
        const auto [status, said] = print(TapeDocument::encode(vc->engine().state()));
        QCOMPARE(status, 0);
        // On success the program prints the path it wrote to, so the answer can be compared with
        // the path asked for.
        QCOMPARE(said.trimmed(), path);
        QFile printed(path);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QCOMPARE(printed.read(5), QByteArray("%PDF-"));
        QDir().mkpath(testpaths::screenshots());
        const QString pictures = QString(testpaths::screenshots()) + "/calculator_printed_tape";
        // Draws the first page alone, as a picture for people to look at. Status 0 also means that
        // another program could read the PDF.
        QCOMPARE(std::system(qPrintable("pdftoppm -r 50 -png -f 1 -l 1 " + path + " " + pictures)),
                 0);

        // The good file is removed first, so that finding none at the end shows that neither of
        // the two calls below wrote one.
        QVERIFY(QFile::remove(path));
        // The two failures have statuses of their own: 3 for a valid document with an empty tape,
        // 2 for one that cannot be read.
        QCOMPARE(print(TapeDocument::encode(CalculatorState{})).first, 3);
        QCOMPARE(print("not a tape").first, 2);
        QVERIFY(!QFile::exists(path));
    }

    // Every size from the smallest window up: no key and no input line cut by the window's
    // edges, keys tall enough to read, and beside the tape when the window is wider than tall.
    void everyWindowSizeShowsTheWholeKeypad_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tablet");
        // 600×601 and 601×600 stand on either side of the change from the tall to the wide layout,
        // and 360×1080 and 1920×600 are very narrow and very flat windows.
        for (QSize size : {QSize(360, 600), QSize(400, 860), QSize(480, 640), QSize(600, 601),
                           QSize(601, 600), QSize(800, 600), QSize(1024, 768), QSize(1366, 768),
                           QSize(1920, 1080), QSize(360, 1080), QSize(1920, 600)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())))
                << size << false;
        QTest::newRow("tablet 768x1024") << QSize(768, 1024) << true;
        QTest::newRow("tablet 1024x768") << QSize(1024, 768) << true;
        QTest::newRow("tablet 360x600") << QSize(360, 600) << true;
    }
    void everyWindowSizeShowsTheWholeKeypad() {
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        // Shown at the usual size first and then resized, so this tests that a running screen
        // rearranges itself, and not just its first layout.
        show({400, 860}, tablet);
        resizeTo(size);
        const QRectF bounds(QPointF(0, 0), QSizeF(size));
        // Looks at the items whose names begin with one of these texts and returns those that
        // reach beyond the window, so the failure message can name them.
        const QStringList outside =
            uitest::itemsOutside(window->contentItem(), {"btn", "GstBtn", "InputLabel"}, bounds);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join("; ")));
        QVERIFY(findItem(window.get(), "btnEqual")->height() >= 36);
        QVERIFY(findItem(window.get(), "btn5")->height() >= 28);
        QQuickItem* tapeView = findItem(window.get(), "tblCalculation");
        QQuickItem* keypad = findItem(window.get(), "keyboardView");
        const QRectF tapeRect = tapeView->mapRectToScene(tapeView->boundingRect());
        const QRectF keypadRect = keypad->mapRectToScene(keypad->boundingRect());
        // Wider than tall puts the tape to the left of the keypad, with the full height and at
        // least 40% of the width. Otherwise the tape lies above it and the keypad takes the whole
        // width. The half pixel allows for rounding.
        if (size.width() > size.height()) {
            QVERIFY(tapeRect.right() <= keypadRect.left() + 0.5);
            QCOMPARE(tapeRect.height(), double(size.height()));
            QVERIFY(tapeRect.width() >= size.width() * 0.4 - 1);
        } else {
            QVERIFY(tapeRect.bottom() <= keypadRect.top() + 0.5);
            QCOMPARE(keypadRect.width(), double(size.width()));
        }
    }

    void screenshotsOfTheDesktopSizes() {
        show({1366, 768});
        // Fourteen calculations fill the wide window's tape. The 2500 typed after them puts a
        // number on the input line as well.
        longTape(14);
        typeText("2500");
        QTRY_VERIFY(findItem(window.get(), "tapeRow0"));
        shot("calculator_1366x768_wide_dark");
        setStyle("dark", false);
        shot("calculator_1366x768_wide_light");
        resizeTo({360, 600});
        shot("calculator_360x600_light");
        setStyle("dark", true);
        shot("calculator_360x600_dark");
        resizeTo({1920, 1080});
        shot("calculator_1920x1080_dark");
    }

    // At the smallest window the rate keys of a row share one font size, at which each title
    // fits its key whole (no key's title shrunk on its own).
    void rateKeysShareOneFontSizeAcrossARow() {
        show({400, 860});
        resizeTo({360, 600});
        for (int row = 0; row < 2; ++row) {
            QList<double> sizes;
            // Rate keys 0 to 3 are the first row and 4 to 7 the second. The sizes are compared
            // within a row, so the two rows may differ from each other.
            for (int slot = row * 4; slot < row * 4 + 4; ++slot) {
                QQuickItem* key = findItem(window.get(), QStringLiteral("GstBtn%1").arg(slot));
                QVERIFY(key);
                sizes << key->property("fontSize").toDouble();
                QQuickItem* title = nullptr;
                // The title is a text two levels below the key. It has no name of its own here, so
                // it is found by its type.
                for (QQuickItem* child : key->childItems())
                    for (QQuickItem* inner : child->childItems())
                        if (inner->inherits("QQuickText"))
                            title = inner;
                QVERIFY(title);
                // implicitWidth is the room the title would like, width the room it has. A title
                // that was shortened to fit would be wider in the first than in the second.
                QVERIFY2(title->implicitWidth() <= title->width() + 0.5,
                         qPrintable(QStringLiteral("%1: %2 wide in %3")
                                        .arg(key->property("title").toString())
                                        .arg(title->implicitWidth())
                                        .arg(title->width())));
            }
            QVERIFY2(
                std::all_of(sizes.begin(), sizes.end(), [&](double s) { return s == sizes[0]; }),
                qPrintable(QString::number(row)));
        }
        shot("calculator_360x600_rate_keys");
    }

    // The yellow theme, the lightest of the eight: every key and mark reads in both appearances.
    void screenshotsOfTheYellowTheme() {
        show({400, 860});
        vc->themeChosen("F1C51F");
        // Applies the chosen theme, which the controller puts on the queue. Without it the colours
        // measured below would be those of the old theme.
        queue->runDue();
        longTape(4);
        typeText("1000");
        key(Qt::Key_M, Qt::ControlModifier);
        key(Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(shown("lblInterState"));
        // Relative luminance as WCAG defines it: each channel is turned from sRGB to linear light,
        // then weighted, green most and blue least.
        const auto luminanceOf = [](QColor c) {
            const auto channel = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        // The WCAG contrast ratio, with the lighter colour on top so that the order of the
        // arguments does not matter. It runs from 1 for equal colours to 21 for black on white.
        const auto ratio = [&](QColor a, QColor b) {
            const double la = luminanceOf(a), lb = luminanceOf(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        for (bool dark : {true, false}) {
            setStyle("dark", dark);
            QQuickItem* equal = findItem(window.get(), "btnEqual");
            // Text and fill are read from the key itself, so the check covers the colours that
            // this theme and appearance really give it. The equals key has to meet a stricter
            // limit than the plus key.
            QVERIFY(ratio(equal->property("textColor").value<QColor>(),
                          equal->property("fill").value<QColor>()) >= 4.5);
            QQuickItem* plus = findItem(window.get(), "btnArith0");
            QVERIFY(ratio(plus->property("textColor").value<QColor>(),
                          plus->property("fill").value<QColor>()) >= 3);
            shot(dark ? "calculator_yellow_dark" : "calculator_yellow_light");
        }
    }

    void tabletIdiomInAWideWindow() {
        // A tablet layout in a window that is wider than tall, kept as a picture. tabletSize()
        // covers the upright one.
        show({1024, 768}, true);
        longTape(6);
        shot("calculator_tablet_1024x768");
    }

    // Tab follows the keys as they are seen: row by row, left to right; typing still reaches
    // the calculator while a key has the focus, and Space presses the focused key.
    void tabWalksTheKeysRowByRow() {
        show();
        QStringList order;
        QList<QPointF> places;
        // At most 50 steps, so that a focus chain that does not come back to the screen ends in a
        // failed comparison and not in an endless loop.
        for (int i = 0; i < 50; ++i) {
            key(Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            if (focused == screen)
                break;
            order << focused->objectName();
            places << focused->mapToScene(QPointF());
        }
        QCOMPARE(order.mid(0, 9),
                 (QStringList{"btnMenu", "btnKeyMap", "btnTools", "btnPosGST", "GstBtn0", "GstBtn1",
                              "GstBtn2", "GstBtn3", "btnNegGST"}));
        QCOMPARE(order.mid(18, 10),
                 (QStringList{"btnAC", "btnClear", "btnSign", "btnGT", "btnPercent", "btn7", "btn8",
                              "btn9", "btnArith3", "btnEqual"}));
        QCOMPARE(order.size(), 40); // every key, once each
        // Each key has to lie lower than the one before, or on the same row and further right. A
        // pixel of difference in height still counts as the same row.
        for (int i = 1; i < places.size(); ++i)
            QVERIFY(places[i].y() > places[i - 1].y() + 1 ||
                    (qAbs(places[i].y() - places[i - 1].y()) <= 1 &&
                     places[i].x() > places[i - 1].x()));
        QCOMPARE(window->activeFocusItem(), screen); // past the last key: typing again
        // Shift+Tab from the screen goes backwards to the last key of the round, which is the plus
        // key.
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(window->activeFocusItem()->objectName(), QString("btnArith0"));
        shot("calculator_focus_ring_dark");
        setStyle("dark", false);
        shot("calculator_focus_ring_light");
        // The plus key has the focus, yet the digit goes to the input line. Space is the exception
        // and presses the focused key, which is why the line then shows "+ ".
        typeText("5");
        QCOMPARE(input(), QString("5"));
        key(Qt::Key_Space); // the focused "+"
        QCOMPARE(input(), QString("+ "));
    }

    void tabletSize() {
        show({768, 1024}, true);
        // The same keys as in the first test, so the same total is expected: the tablet's layout
        // must not change what a key does.
        keys({"btn1", "btn0", "btn0", "btn0", "GstBtn3"});
        QCOMPARE(input(), QString("= 1,180"));
        shot("calculator_tablet");
    }
};

// Provides main(), which creates the application object and runs the slots of this class. The
// class is declared in a source file and not in a header, so the code generated for Q_OBJECT has
// to be included after it.
QTEST_MAIN(CalculatorScreenTest)
#include "CalculatorScreenTest.moc"
