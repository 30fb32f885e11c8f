// The Qt side of the platform seams: the main queue on the event loop, and the platform
// services as a person meets them in the window (alerts, the share confirmation, the loader).

#include "base/ui/QtMainQueue.h"
#include "base/ui/QtPlatformUi.h"
#include "base/ui/SaveFiles.h"

#include "support/FullDisk.h"
#include "support/ProgramHome.h"
#include "support/UiTest.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <memory>
#include <thread>

Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)

using namespace velmora;

// Stands in for the desktop's browser: records every web address handed to it.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    // In the order of the calls, so a test can compare the whole list.
    QList<QUrl> opened;
public slots:
    // Has to stay a slot taking one QUrl: QDesktopServices calls it by its name, given as a
    // string.
    void open(const QUrl& url) { opened << url; }
};

class QtPlatformTest : public QObject {
    Q_OBJECT

private:
    // Declared before the platform that is given it, so it is still there when the platform is
    // destroyed.
    QtMainQueue queue;
    // Read through a callback at the time of asking, so a test can change it while the platform
    // exists. cleanup() does not set it back, so a test that depends on it sets it first.
    bool dark = true;
    std::unique_ptr<QtPlatformUi> platform;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Not owned here: init() makes the window its parent, and the window deletes it.
    QQuickItem* layer = nullptr;
    // Filled by the callback given in init() and emptied after each test, so a test can count its
    // own lines.
    QStringList consoleLines;

    QQuickItem* find(const char* name) { return uitest::findItem(window.get(), name); }
    void click(QQuickItem* item) {
        // For a missing item this records a failure and leaves only click(); the calling test goes
        // on to its next line.
        QVERIFY(item);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, uitest::centreOf(item));
    }

    uitest::StyleSetter styleSetter;
    // Sets a property of the shared Style, as the application's window does.
    void setStyle(const char* property, const QVariant& value) {
        QString error;
        // As in click(), a failure here leaves the helper and not the test that called it.
        QVERIFY2(styleSetter.set(*engine, property, value, &error), qPrintable(error));
    }

private slots:
    void init() {
        // The callbacks capture this and read the members when they are called, not when the
        // platform is built.
        platform = std::make_unique<QtPlatformUi>(
            queue, QtPlatformUi::Options{[this] { return dark; },
                                         [] { return false; },
                                         [this](const std::string& line) {
                                             consoleLines << QString::fromStdString(line);
                                         },
                                         QUrl("qrc:/qt/qml/Velmora/Base/sounds/click.wav"),
                                         {}});
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        window = std::make_unique<QQuickWindow>();
        window->resize(400, 860);
        QQmlComponent component(engine.get(), QUrl("qrc:/qt/qml/Velmora/Base/PlatformLayer.qml"));
        // A component from a qrc address loads at once, so it is either ready here or has an error
        // to report.
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The platform is set during creation, so the layer's bindings have it from their first
        // evaluation.
        auto* object = component.createWithInitialProperties(
            {{"platform", QVariant::fromValue(platform.get())}});
        QVERIFY2(object, qPrintable(component.errorString()));
        layer = qobject_cast<QQuickItem*>(object);
        // The two parents do different jobs. The parent item puts the layer in the scene; the
        // QObject parent gives its ownership to the window and lets findChild on the window reach
        // the objects inside it.
        layer->setParentItem(window->contentItem());
        layer->setParent(window.get());
        window->show();
        // Clicks, keys and screenshots need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        // The order matters. The Style setter is reset while the engine it worked on still exists;
        // then the window goes, taking the layer with it, then the engine, and the platform last,
        // because the layer refers to it.
        styleSetter.reset();
        consoleLines.clear();
        window.reset();
        engine.reset();
        platform.reset();
    }

    void queueRunsPostedWorkInOrderAndDelayedWorkLater() {
        QStringList log;
        // Posted first on purpose: the delay, not the order of posting, has to put it last.
        queue.postAfter(0.05, [&] { log << "late"; });
        queue.post([&] { log << "a"; });
        queue.post([&] { log << "b"; });
        // Nothing may run inside post() itself. The jobs run only when the next line turns the
        // event loop.
        QCOMPARE(log, QStringList{});
        QTRY_COMPARE(log, (QStringList{"a", "b", "late"}));
    }

    void queueTakesWorkFromOtherThreads() {
        std::atomic<bool> onMainThread = false;
        bool done = false;
        std::thread worker([&] {
            queue.postAfter(0.01, [&] {
                onMainThread = QThread::currentThread() == qApp->thread();
                done = true;
            });
        });
        // The main thread is blocked here, so the job can run only afterwards, when the event loop
        // turns. By then the thread that posted it has ended, and the job must still arrive.
        worker.join();
        QTRY_VERIFY(done);
        QVERIFY(onMainThread);
    }

    void onlyWebAndMailAddressesLeave_data() {
        // Fills the table for the test of the same name, which runs once for each row.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://www.gst.gov.in/" << true;
        QTest::newRow("http") << "http://example.invalid/page" << true;
        QTest::newRow("mailto") << "mailto:support@example.invalid?subject=Hi" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("custom scheme") << "itms-apps://app/id1" << false;
        // The right scheme is not enough: a web address without a host is refused as well.
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
    }
    void onlyWebAndMailAddressesLeave() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(platform->canOpenExternal(address.toStdString()), allowed);
    }

    void refusedAddressCompletesWithFalse() {
        // Empty until the callback runs, which keeps "not called yet" apart from "called with
        // false".
        std::optional<bool> outcome;
        platform->openExternal("file:///etc/passwd", [&](bool opened) { outcome = opened; });
        QTRY_VERIFY(outcome.has_value());
        QCOMPARE(*outcome, false);
    }

    // A store review request is one the system may decline. A desktop has no rating prompt, so
    // nothing opens and nothing takes the keyboard; one console line says so.
    void storeReviewRequestOpensNothing() {
        BrowserStandIn browser;
        QDesktopServices::setUrlHandler("https", &browser, "open");
        QDesktopServices::setUrlHandler("http", &browser, "open");
        platform->requestStoreReview();
        // An unwanted opening could come late through the event loop, so it is given time to show
        // up.
        QTest::qWait(300);
        // Copied before the next call adds an address, so the two steps can be checked separately.
        const QList<QUrl> afterRequest = browser.opened;
        // The stand-in does see what is opened.
        platform->openExternal("https://store.example.invalid/app", {});
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(afterRequest, QList<QUrl>{});
        QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://store.example.invalid/app")});
        QCOMPARE(consoleLines.size(), 1);
    }

    void alertShowsModalAndRunsTheHandlerAfterClosing() {
        bool handled = false;
        bool dialogClosedFirst = false;
        std::vector<AlertAction> actions;
        actions.push_back({"Cancel", AlertAction::Style::Cancel, {}});
        // The handler looks at the dialog while it runs, which is the only moment that shows
        // whether closing came first.
        actions.push_back({"OK", AlertAction::Style::Default, [&] {
                               handled = true;
                               auto* dialog = window->findChild<QObject*>("alertDialog");
                               dialogClosedFirst = dialog && !dialog->property("opened").toBool();
                           }});
        platform->presentAlert("No Internet Connection",
                               "Please check your internet connection and try again.",
                               std::move(actions), "GSTverfyVC");
        auto* dialog = window->findChild<QObject*>("alertDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto* title = window->findChild<QObject*>("alertTitle");
        QCOMPARE(title->property("text").toString(), QString("No Internet Connection"));
        uitest::screenshot(window.get(), "alert_dark");
        // The buttons are found by a name made from their title, here alertAction_ followed by OK.
        click(find("alertAction_OK"));
        QTRY_VERIFY(handled);
        QVERIFY(dialogClosedFirst);
    }

    // Alerts from the keyboard: the default button (drawn bold) has the focus, Tab and the
    // arrows move it round the buttons, Enter and Space press the focused one, and Escape is the
    // cancel button where there is one, but never an action a lone button would run.
    void alertButtonsFromTheKeyboard_data() {
        QTest::addColumn<QStringList>("buttons"); // "title:style", style c(ancel), d(estructive)
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen"); // "" = the alert stays open
        const QStringList remove{"Cancel:c", "Delete:d"};
        // Nothing after the colon means the default style.
        const QStringList notSetUp{"Search on portal:", "OK:c"};
        // A lone button in the cancel style that also has something to run, the case in which
        // Escape must not press it.
        const QStringList update{"Update:c"};
        using K = QList<int>;
        // With a cancel button present the focus starts there, so Enter alone does not delete.
        QTest::newRow("remove: Enter is the default, Cancel")
            << remove << K{Qt::Key_Return} << "Cancel";
        QTest::newRow("remove: Tab then Enter deletes")
            << remove << K{Qt::Key_Tab, Qt::Key_Return} << "Delete";
        QTest::newRow("remove: Down then Space deletes")
            << remove << K{Qt::Key_Down, Qt::Key_Space} << "Delete";
        // Right goes to Delete and Left back to Cancel. Key_Enter is the key on the number pad;
        // the other rows use Key_Return.
        QTest::newRow("remove: Right, Left, Enter")
            << remove << K{Qt::Key_Right, Qt::Key_Left, Qt::Key_Enter} << "Cancel";
        // With two buttons, the second Tab is back at the first.
        QTest::newRow("remove: Tab wraps round")
            << remove << K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << "Cancel";
        QTest::newRow("remove: Shift+Tab wraps back")
            << remove << K{Qt::Key_Backtab, Qt::Key_Return} << "Delete";
        // Tab has moved the focus to Delete, and Escape must still choose Cancel.
        QTest::newRow("remove: Escape cancels")
            << remove << K{Qt::Key_Tab, Qt::Key_Escape} << "Cancel";
        QTest::newRow("not set up: Enter is OK") << notSetUp << K{Qt::Key_Return} << "OK";
        QTest::newRow("not set up: Up to the portal")
            << notSetUp << K{Qt::Key_Up, Qt::Key_Return} << "Search on portal";
        QTest::newRow("not set up: Escape is OK") << notSetUp << K{Qt::Key_Escape} << "OK";
        QTest::newRow("update: Escape does nothing") << update << K{Qt::Key_Escape} << "";
        QTest::newRow("update: Enter updates") << update << K{Qt::Key_Return} << "Update";
    }
    void alertButtonsFromTheKeyboard() {
        QFETCH(QStringList, buttons);
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        QStringList ran;
        std::vector<AlertAction> actions;
        for (const QString& button : buttons) {
            // "Delete:d" splits into "Delete" and "d"; "Search on portal:" leaves an empty style,
            // which becomes Default below.
            const QString title = button.section(':', 0, 0);
            const QString style = button.section(':', 1);
            // Each handler keeps its own copy of the title, because the loop's variable is gone
            // when a button is pressed, and writes to the shared list by reference.
            actions.push_back({title.toStdString(),
                               style == "c"   ? AlertAction::Style::Cancel
                               : style == "d" ? AlertAction::Style::Destructive
                                              : AlertAction::Style::Default,
                               [&ran, title] { ran << title; }});
        }
        platform->presentAlert("Alert", "", std::move(actions), "CalculatorVC");
        auto* dialog = window->findChild<QObject*>("alertDialog");
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        // Shift+Tab reaches a window as Key_Backtab with Shift held, so that key is sent with the
        // modifier and the others without.
        for (int key : keys)
            QTest::keyClick(window.get(), Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        if (chosen.isEmpty()) {
            // Time for a wrong close or a wrong handler to show before both are ruled out.
            QTest::qWait(200);
            QVERIFY(dialog->property("opened").toBool());
            QVERIFY(ran.isEmpty());
        } else {
            // Compares the whole list, so a second handler running as well would fail. The dialog
            // can be checked straight afterwards because handlers run once it has closed.
            QTRY_COMPARE(ran, QStringList{chosen});
            QVERIFY(!dialog->property("opened").toBool());
        }
    }

    // A lone button that only closes the alert ("OK") is Escape's too.
    void escapeClosesAPlainAlert() {
        // The handler is empty, unlike that of the Update button in the table above, so Escape has
        // nothing to set off and may close the alert.
        platform->presentAlert("Invalid GSTIN", "Please enter a correct GSTIN.",
                               {{"OK", AlertAction::Style::Default, {}}}, "CalculatorVC");
        auto* dialog = window->findChild<QObject*>("alertDialog");
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // The focus ring follows the focus, on the default button first; screenshots of each.
    void focusRingShowsOnTheFocusedButton() {
        // Two sizes in two appearances make four rounds, each with a screenshot for either button.
        for (const QSize size : {QSize(1366, 768), QSize(360, 600)}) {
            for (const bool appearance : {true, false}) {
                // The platform's callback and the QML Style hold the appearance separately, so
                // both are set to keep them in step.
                dark = appearance;
                setStyle("dark", appearance);
                window->resize(size);
                layer->setSize(size);
                platform->presentAlert("Remove List?", "You can't restore list after delete.",
                                       {{"Cancel", AlertAction::Style::Cancel, {}},
                                        {"Delete", AlertAction::Style::Destructive, {}}},
                                       "GSTverfyVC");
                auto* dialog = window->findChild<QObject*>("alertDialog");
                QTRY_VERIFY(dialog && dialog->property("opened").toBool());
                // Looks the button up again at each call. isVisible() is also false when something
                // around the ring is hidden.
                const auto ring = [this](const char* button) {
                    return uitest::findItem(find(button), "focusRing")->isVisible();
                };
                QTRY_VERIFY(ring("alertAction_Cancel"));
                QVERIFY(!ring("alertAction_Delete"));
                // The last part is added at each screenshot, for example
                // alert_two_buttons_360x600_light_cancel.
                const QString name = QStringLiteral("alert_two_buttons_%1x%2_%3_")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(appearance ? "dark" : "light");
                QTest::qWait(200); // the opening animation
                uitest::screenshot(window.get(), name + "cancel");
                QTest::keyClick(window.get(), Qt::Key_Tab);
                QVERIFY(ring("alertAction_Delete"));
                QVERIFY(!ring("alertAction_Cancel"));
                uitest::screenshot(window.get(), name + "delete");
                QTest::keyClick(window.get(), Qt::Key_Escape);
                // The alert must be gone before the next round, or the next one would wait in the
                // queue behind it.
                QTRY_VERIFY(!dialog->property("visible").toBool());
            }
        }
    }

    void alertsQueueOneAfterAnother() {
        QStringList order;
        // Both are asked for before the event loop turns, so the second has to wait. Each handler
        // copies the name's pointer, which stays valid because it points at a string literal.
        for (const char* name : {"first", "second"})
            platform->presentAlert(
                name, "", {{"OK", AlertAction::Style::Default, [&order, name] { order << name; }}},
                "CalculatorVC");
        auto* title = window->findChild<QObject*>("alertTitle");
        QTRY_COMPARE(title->property("text").toString(), QString("first"));
        // The title can change before the dialog is ready for a click, so the opening is awaited
        // separately, here and for the second alert.
        QTRY_VERIFY(window->findChild<QObject*>("alertDialog")->property("opened").toBool());
        click(find("alertAction_OK"));
        QTRY_COMPARE(title->property("text").toString(), QString("second"));
        QTRY_VERIFY(window->findChild<QObject*>("alertDialog")->property("opened").toBool());
        click(find("alertAction_OK"));
        QTRY_COMPARE(order, (QStringList{"first", "second"}));
    }

    void requestsBeforeTheLayerExistsWaitForIt() {
        // The layer is built after the home screen's first frame; an alert asked for earlier
        // shows as soon as it is there.
        delete layer;
        // Cleared so that nothing uses the deleted layer; the window no longer has it as a child
        // either.
        layer = nullptr;
        // A second platform with no layer yet, on the same queue. The one from init() stays in
        // place but has nothing to show itself with.
        QtPlatformUi early(queue, {[] { return true; }, [] { return false; }, {}, {}, {}});
        early.presentAlert("Alert", "Asked for during launch", {{"OK", {}, {}}}, "CalculatorVC");
        QQmlComponent component(engine.get(), QUrl("qrc:/qt/qml/Velmora/Base/PlatformLayer.qml"));
        auto* lateLayer = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"platform", QVariant::fromValue(&early)}}));
        QVERIFY2(lateLayer, qPrintable(component.errorString()));
        // The window becomes the owner, so that findChild reaches the dialog. The window outlives
        // the local platform, which is why the layer is deleted by hand at the end.
        lateLayer->setParent(window.get());
        lateLayer->setParentItem(window->contentItem());
        QTRY_VERIFY(window->findChild<QObject*>("alertDialog") &&
                    window->findChild<QObject*>("alertDialog")->property("opened").toBool());
        QCOMPARE(find("alertMessage")->property("text").toString(),
                 QString("Asked for during launch"));
        delete lateLayer; // before the services it shows
    }

    void sharedTextGoesToTheClipboardWithAConfirmation() {
        bool completed = false;
        // The spy has to exist before the call, as it records only the signals sent after it was
        // made.
        QSignalSpy toasts(platform.get(), &QtPlatformUi::toastRequested);
        platform->presentShareSheet({{ShareItem::Kind::Text, "12\n+ 3\n= 15", {}}}, "CalculatorVC",
                                    std::nullopt, [&] { completed = true; });
        // The text is there as soon as the call returns; only the completion is awaited.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("12\n+ 3\n= 15"));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QString("Copied to clipboard"));
        QTRY_VERIFY(completed);
        // Waits for the toast to be fully drawn, not just asked for.
        QTRY_COMPARE(find("toast")->opacity(), 1.0);
    }

    // A shared picture is offered for saving under the name it came with; a file that cannot be
    // written is said, with the reason, and nothing is claimed saved.
    void aPictureThatCannotBeWrittenSaysWhy() {
        QSignalSpy asked(platform.get(), &QtPlatformUi::imageSaveRequested);
        QSignalSpy toasts(platform.get(), &QtPlatformUi::toastRequested);
        ShareItem picture{ShareItem::Kind::Image, "27AAPFU0939F1ZV", {2, 2, {0, 255, 255, 0}}};
        platform->presentShareSheet({picture}, "GSTQRVC", std::nullopt, {});
        QTRY_COMPARE(asked.count(), 1);
        // The request carries its number, the folder to start in and the proposed file, in that
        // order.
        const QUrl folder = asked[0][1].toUrl();
        QCOMPARE(asked[0][2].toUrl(),
                 QUrl::fromLocalFile(folder.toLocalFile() + "/27AAPFU0939F1ZV.png"));
        // The number from the request goes back with the answer and tells the platform which
        // picture is meant.
        platform->finishImageShare(asked[0][0].toInt(),
                                   QUrl::fromLocalFile("/nonexistent-folder/qr.png"));
        QCOMPARE(toasts.count(), 1);
        const QString told = toasts[0][0].toString();
        // The reason must not be empty, but its wording is left open here: the message has to be
        // longer than its fixed beginning.
        QVERIFY2(told.startsWith("Could not save qr.png: ") &&
                     told.size() > QString("Could not save qr.png: ").size(),
                 qPrintable(told));
    }

    // On a full disk the picture is not saved over the old file, which stays whole, and no
    // file of its own is left beside it.
    void aPictureOnAFullDiskKeepsTheOldFile() {
        FullDisk disk;
        // Where such a disk cannot be set up the test is skipped with the reason, not failed.
        if (!disk.mounted())
            QSKIP(disk.why().c_str());
        const QString path = QString::fromStdString((disk.path() / "qr.png").string());
        const QByteArray old = "the old picture\n";
        QFile oldFile(path);
        QVERIFY(oldFile.open(QIODevice::WriteOnly) && oldFile.write(old) == old.size());
        // Closed while there is still room, so the old content has left QFile's buffer before the
        // disk is filled.
        oldFile.close();
        QVERIFY(disk.fill());
        // Noise, which PNG cannot squeeze below the free space of any disk this small.
        GrayImage noise{300, 300, std::vector<std::uint8_t>(300 * 300)};
        // A fixed seed gives the same picture in each run. The unsigned product wraps round at 32
        // bits, and the top byte is used because the low bits of such a generator repeat quickly.
        // The first step gives 1103527590, whose top byte is 65.
        std::uint32_t seed = 1;
        for (std::uint8_t& pixel : noise.pixels)
            pixel = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
        QSignalSpy asked(platform.get(), &QtPlatformUi::imageSaveRequested);
        QSignalSpy toasts(platform.get(), &QtPlatformUi::toastRequested);
        platform->presentShareSheet({{ShareItem::Kind::Image, "qr", noise}}, "GSTQRVC",
                                    std::nullopt, {});
        QTRY_COMPARE(asked.count(), 1);
        platform->finishImageShare(asked[0][0].toInt(), QUrl::fromLocalFile(path));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts[0][0].toString(),
                 QString("Could not save qr.png: No space left on device"));
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        QCOMPARE(oldFile.readAll(), old);
        // Hidden and system entries are listed too, so a temporary file left behind under any name
        // would show up.
        QCOMPARE(
            QDir(QString::fromStdString(disk.path().string()))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"filler", "qr.png"}));
    }

    // A save offers the user's own folder of its kind, made when it is missing (a new account
    // has no Documents yet); the home folder only when it cannot be made.
    void userFoldersAreMadeWhenMissing() {
        QTemporaryDir home;
        QString documents, pictures, music;
        {
            // The changed home lasts only for this block, and the object puts it back even when a
            // check inside returns early. The results are kept in strings declared outside, to be
            // compared afterwards.
            const uitest::ScopedHome inHome(home.path());
            documents = SaveFiles::userFolder(QStandardPaths::DocumentsLocation);
            pictures = SaveFiles::userFolder(QStandardPaths::PicturesLocation);
            // A plain file with the folder's name makes creating the folder impossible, which
            // leads to the last check: the home folder itself.
            QVERIFY(QFile(home.path() + "/Music").open(QIODevice::WriteOnly)); // in the way
            music = SaveFiles::userFolder(QStandardPaths::MusicLocation);
        }
        QCOMPARE(documents, home.path() + "/Documents");
        QVERIFY(QFileInfo(documents).isDir());
        QCOMPARE(pictures, home.path() + "/Pictures");
        QVERIFY(QFileInfo(pictures).isDir());
        // The fallback is the home folder, not the file standing in the way.
        QCOMPARE(music, home.path());
    }

    void loaderSwallowsClicksAndKeysUntilHidden() {
        // A button beneath the loader.
        QQmlComponent component(engine.get());
        // The rectangle counts the clicks and keys that reach it, so a leak through the loader
        // shows as a number.
        component.setData("import QtQuick\nRectangle { objectName: 'beneath'; width: 200; "
                          "height: 200; property int clicks: 0; focus: true; property int keys: 0;"
                          "Keys.onPressed: keys++;"
                          "MouseArea { anchors.fill: parent; onClicked: parent.clicks++ } }",
                          QUrl());
        auto* beneath = qobject_cast<QQuickItem*>(component.create());
        QVERIFY(beneath);
        beneath->setParentItem(window->contentItem());
        // Below the layer, so that the loader covers it when shown.
        beneath->setZ(-1);
        beneath->forceActiveFocus();
        // Shows first that clicks do arrive without a loader; otherwise the unchanged count later
        // would prove nothing.
        click(beneath);
        QCOMPARE(beneath->property("clicks").toInt(), 1);

        // Set before the loader is shown, so the overlay must pick up the light appearance from
        // the platform's callback.
        dark = false;
        platform->showLoader();
        auto* overlay = window->findChild<QObject*>("loaderOverlay");
        QTRY_VERIFY(overlay->property("opened").toBool());
        QCOMPARE(overlay->property("dark").toBool(), false);
        uitest::screenshot(window.get(), "loader_light");
        click(beneath);
        QTest::keyClick(window.get(), Qt::Key_Return);
        // Still the 1 from before: neither the click nor the key went through.
        QCOMPARE(beneath->property("clicks").toInt(), 1);
        QCOMPARE(beneath->property("keys").toInt(), 0);

        platform->hideLoader();
        QTRY_VERIFY(!overlay->property("visible").toBool());
        click(beneath);
        QCOMPARE(beneath->property("clicks").toInt(), 2);
        // setParentItem() gives no ownership, so the rectangle is deleted here.
        delete beneath;
    }

    void cancellableLoaderOffersCancelAfterThreeSeconds() {
        int cancelled = 0;
        // Cancelling does not hide the loader by itself in this test: the callback does, and the
        // overlay is awaited further down.
        platform->showCancellableLoader([&] {
            ++cancelled;
            platform->hideLoader();
        });
        auto* overlay = window->findChild<QObject*>("loaderOverlay");
        QTRY_VERIFY(overlay->property("opened").toBool());
        // Escape does nothing until Cancel is offered.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        // Stays short of the three seconds, so Cancel must not be offered yet. The wait after it
        // allows 2 seconds more, 4.5 in all, for it to appear.
        QTest::qWait(2500);
        QVERIFY(!platform->loaderCancelOffered());
        QCOMPARE(cancelled, 0);
        QTRY_VERIFY_WITH_TIMEOUT(platform->loaderCancelOffered(), 2000);
        QTRY_VERIFY(window->findChild<QQuickItem*>("btnCancelLoader")->isVisible());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        // One in total: the Escape sent before the offer has not been kept for later.
        QCOMPARE(cancelled, 1);
        QTRY_VERIFY(!overlay->property("visible").toBool());

        // A plain loader, or one hidden before its time, never offers Cancel.
        platform->showCancellableLoader([&] { ++cancelled; });
        // Hidden at once, before its time is up, and followed by a plain loader. The first one's
        // countdown must not carry over to the second.
        platform->hideLoader();
        platform->showLoader();
        // Just past the three seconds, when a leftover countdown would have made the offer.
        QTest::qWait(3300);
        QVERIFY(!platform->loaderCancelOffered());
        // With nothing offered, the call must leave the count at the 1 from the first half.
        platform->cancelLoader();
        QCOMPARE(cancelled, 1);
        platform->hideLoader();
    }
};

QTEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
