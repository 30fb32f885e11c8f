// The lookup screens as a person uses them: the real QML in an offscreen window, clicked and
// typed into, with Qt's main queue and platform services, against the sandbox server. Each
// scenario saves screenshots under build/screenshots/.

#include "QrDecoding.h"
#include "ScreenServices.h"
#include "support/OffscreenApplication.h"
#include "support/UiTest.h"

#include "base/PreferenceKeys.h"
#include "base/ui/QtMainQueue.h"
#include "base/ui/QtPlatformUi.h"
#include "lookup/ui/LookupScreens.h"
#include "support/ProgramHome.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Builds a small QML window around a StackView, pushes the lookup screens onto it, and checks what
// a user would see and what is left in the preference store, the usage reporter and the saved
// files. The fixture owns the services, the screens and the engine; scenarios reach items by
// objectName and act on them with mouse and key events. Results arrive while the event loop runs,
// so a scenario acts, waits with a time limit for a visible condition, and then reads state. Stack
// depth is the main sign of navigation: the root is 1, a screen opened on it 2, a taxpayer's
// details 3. Scenarios that need failing or slow services build a second set of screens over other
// addresses.
Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_LookupPlugin)

using namespace velmora;
using testing::ElementsAre;
using velmora::uitest::findItem;
namespace Key = velmora::PreferenceKey;

namespace {

// The C++ side calls these functions by name, so a rename here must be matched in the invokeMethod
// calls. Both properties are required, so the window cannot be created unless they are supplied
// before loading. The root rectangle keeps the stack from ever being empty and accounts for the
// first level of depth.
const char* kHarness = R"(
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Lookup

Window {
    id: window
    required property LookupScreens screens
    required property PlatformServices platform
    width: 400
    height: 860
    visible: true
    color: Style.window

    StackView {
        id: stack
        objectName: "navigationStack"
        anchors.fill: parent
        initialItem: Rectangle { objectName: "rootScreen"; color: Style.window }
    }
    PlatformLayer { platform: window.platform }

    function setDark(on: bool) { Style.dark = on }
    function openSearch() {
        stack.push(screens.searchScreen, { controller: screens.newSearchScreen() })
    }
    function openMyGstin() {
        stack.push(screens.myGstinScreen, { controller: screens.newMyGstinScreen() })
    }
    function openSearchWith(other: LookupScreens) {
        stack.push(other.searchScreen, { controller: other.newSearchScreen() })
    }
}
)";

// The variable exists only for its initialiser, which registers the environment during static
// initialisation, before the tests run. GoogleTest takes ownership of the object, so it must not
// be deleted here.
[[maybe_unused]] const auto* const qtApplication =
    testing::AddGlobalTestEnvironment(new uitest::OffscreenApplication("lookup-screens-e2e"));

// The payloads of every QR symbol zbar finds in a picture.
std::vector<std::string> decodeQr(const QImage& picture) {
    // One byte per pixel, as the decoder is given only a width and a height. QImage pads each line
    // to a multiple of four bytes, so a 401 pixel wide picture has 404 byte lines; copying row by
    // row drops the three padding bytes that would otherwise skew the picture.
    QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < gray.height(); ++y)
        pixels.insert(pixels.end(), gray.constScanLine(y), gray.constScanLine(y) + gray.width());
    return test::decodeQrCodes(pixels.data(), gray.width(), gray.height());
}

// Adds the root first and then its children depth first, so the front of the list is the first
// text met from the top. Results are appended; the caller passes an empty vector for a fresh list.
void collectTexts(QQuickItem* root, std::vector<QQuickItem*>& out) {
    // Matches by class name through the meta-object, which also catches types derived from Text,
    // such as Label, without needing Qt's private headers.
    if (root->inherits("QQuickText"))
        out.push_back(root);
    for (auto* child : root->childItems())
        collectTexts(child, out);
}

// GoogleTest makes a new fixture for each scenario, so the store, window and recorded events are
// not shared between them. Member order matters: later members hold references to earlier ones and
// are destroyed before them.
class LookupScreensEndToEnd : public testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, so a failed load only leaves `window` null. That
    // is why each scenario starts with ASSERT_TRUE(window) before calling helpers that dereference
    // it.
    LookupScreensEndToEnd() {
        // The screens object is a member of this fixture. Marking it as owned by C++ keeps the QML
        // engine's garbage collector from ever deleting it.
        QQmlEngine::setObjectOwnership(&screens, QQmlEngine::CppOwnership);
        engine.addImportPath("qrc:/qt/qml");
        // Must come before loadData: required properties have to be given at creation, and without
        // them there is no root object.
        engine.setInitialProperties({{"screens", QVariant::fromValue(&screens)},
                                     {"platform", QVariant::fromValue(&platform)}});
        engine.loadData(kHarness);
        // A QML error leaves rootObjects empty, and the cast gives null if the root is not a
        // window; both end as the same null check in the scenarios.
        window = engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QDir().mkpath(testpaths::screenshots());
    }
    ~LookupScreensEndToEnd() override {
        // Requests still out must not answer into a window that is going.
        services.http.reset();
    }

    // The screen on top of the navigation stack.
    QQuickItem* top() {
        // Looks from the window's content item, not from the current screen, because the stack is
        // above the screens it holds. Null means the stack or its current item was not found,
        // which the waits in open() treat as not ready yet.
        auto* stack = anywhere("navigationStack");
        return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    // Counts the root rectangle too, so a search screen opened from the start gives 2 and the
    // details pushed from it give 3.
    int depth() { return anywhere("navigationStack")->property("depth").toInt(); }

    // An item of the top screen by objectName; fails the test when there is none.
    QQuickItem* item(const char* name) {
        auto* found = findItem(top(), name);
        // EXPECT records the failure but lets the function return, since ASSERT is only possible
        // in functions returning void. The caller still gets null, so a result that is used
        // further needs its own ASSERT.
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Searches the whole window, for things outside the top screen such as alerts, sheets and the
    // toast. Unlike item(), it records no failure when nothing is found, so it can be polled and
    // used to check that something is gone.
    QQuickItem* anywhere(const char* name) { return findItem(window->contentItem(), name); }

    // A negative x stands for the centre of the item; other points are in the item's own
    // coordinates. The ASSERT leaves only this helper, so the scenario goes on after a missing
    // target, with the failure recorded.
    void click(QQuickItem* target, QPointF at = {-1, -1}) {
        ASSERT_TRUE(target);
        if (at.x() < 0)
            at = {target->width() / 2, target->height() / 2};
        QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(at).toPoint());
    }

    // Keys are sent to the window and land on whatever has focus, so the field is focused first.
    // Text is added to what the field already holds, and it is sent byte by byte, so it must be
    // ASCII.
    void type(const char* fieldName, const QString& text) {
        auto* field = item(fieldName);
        ASSERT_TRUE(field);
        field->forceActiveFocus();
        for (char c : text.toStdString())
            QTest::keyClick(window, c);
    }

    void open(const char* function) {
        QMetaObject::invokeMethod(window, function);
        // The push happens inside invokeMethod, but the screen may still be loading. A screen
        // without a `busy` property reads as false and counts as ready at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return top() && !top()->property("busy").toBool(); }));
        settleAnimations();
    }

    // The search screen over a lookup service at `base`, and filing services at `filingBase`
    // (none: the sandbox's); the portal's search is recorded.
    void openSearchAt(const std::string& base, const std::string& filingBase = {}) {
        // Once set, the other filing history is kept: a later call with no filing base goes on
        // using it instead of the sandbox's.
        if (!filingBase.empty())
            otherFilings =
                std::make_unique<FilingHistory>(LookupContext{services.network, queue, platform,
                                                              [] { return true; }, console.log()},
                                                filingBase, filingBase);
        // Assigning here destroys the lookup of an earlier call, which the earlier screens still
        // refer to. Scenarios that call this twice therefore go back to the root before the second
        // call.
        otherLookup = std::make_unique<TaxpayerLookup>(
            LookupContext{services.network, queue, platform, [] { return true; }, console.log()},
            base,
            TaxpayerLookup::PortalSearch{
                "https://services.gst.gov.in/services/searchtp",
                [this](const std::string& address) { portalOpened.push_back(address); }});
        otherScreens = std::make_unique<LookupScreens>(
            LookupScreenContext{store, queue, platform, reporter, *otherLookup,
                                otherFilings ? *otherFilings : services.filings, false});
        QQmlEngine::setObjectOwnership(otherScreens.get(), QQmlEngine::CppOwnership);
        QMetaObject::invokeMethod(window, "openSearchWith",
                                  Q_ARG(velmora::LookupScreens*, otherScreens.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return top() && !top()->property("busy").toBool(); }));
        settleAnimations();
    }

    void back() {
        click(item("btnBack"));
        settleAnimations();
    }

    // Lets transitions and slides end before a picture is taken.
    static void settleAnimations() { QTest::qWait(700); }

    // Waits before grabbing, so a caller need not settle first. The suffix selects PNG, and the
    // folder was made in the constructor. An empty grab or a failed write fails the scenario.
    void screenshot(const char* name) {
        settleAnimations();
        QImage picture = window->grabWindow();
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(picture.save(QString(testpaths::screenshots()) + "/" + name + ".png"));
    }

    // Leaves the details on top, so a caller that wants another search must call back() first.
    void search(const char* gstin) {
        auto* field = item("txtGST");
        ASSERT_TRUE(field);
        // The field refuses characters beyond a full GSTIN, so text left from an earlier search
        // would block the new one. It is cleared directly, not by key presses.
        field->setProperty("text", "");
        type("txtGST", gstin);
        // Read before the click and compared relatively, so the helper works at any starting
        // depth: from 2 it waits for 3.
        const int before = depth();
        click(item("btnSearch"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return depth() == before + 1; }, 10000)) << gstin;
        settleAnimations();
    }

    // Whether the alert titled `title` is up.
    bool alertShown(const char* title) {
        // The title item can exist while hidden, so its presence alone proves nothing; visibility
        // and text are both checked.
        auto* shown = anywhere("alertTitle");
        return shown && shown->isVisible() && shown->property("text") == title;
    }

    int count(const char* list) { return item(list)->property("count").toInt(); }

    // Returns the GSTINs in stored order, which is oldest first and so the reverse of the list on
    // screen. No stored value gives an empty vector, and an entry without a GSTIN shows up as "?"
    // in a comparison.
    std::vector<std::string> storedGstins() {
        std::vector<std::string> out;
        if (auto value = store.objectValue(Key::gstArray))
            for (const auto& entry : value->toJson())
                out.push_back(entry.value("gstin", "?"));
        return out;
    }

    // Declared first, so it is in place before the other members are built and is the last to go.
    test::DefaultLocale english{"en_US"};
    test::ScreenSandbox sandbox;
    TemporaryFolder preferences;
    PreferenceStore store{preferences.path()};
    QtMainQueue queue;
    QtPlatformUi platform{queue, {}};
    RecordingUsageReporter reporter;
    test::ConsoleRecorder console;
    // Takes the queue, platform, console and sandbox address, so it has to stay below all four.
    test::LookupServiceStack services{queue, platform, [] { return true; }, console.log(),
                                      sandbox.baseAddress()};
    LookupScreens screens{LookupScreenContext{store, queue, platform, reporter, services.lookup,
                                              services.filings, false}};
    std::unique_ptr<TaxpayerLookup> otherLookup;
    std::unique_ptr<FilingHistory> otherFilings;
    std::unique_ptr<LookupScreens> otherScreens;
    std::vector<std::string> portalOpened;
    // Declared after the screens and services so that it is destroyed before them; the QML objects
    // are gone before the C++ objects their properties point at.
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

TEST_F(LookupScreensEndToEnd, SearchOpensTheDetailsAndTheirFilings) {
    ASSERT_TRUE(window);
    open("openSearch");
    // With an empty field there is nothing to search for, and with nothing saved the list is
    // hidden. Both are checked again after they change.
    EXPECT_FALSE(item("btnSearch")->isEnabled());
    EXPECT_FALSE(item("tbl_Gst")->isVisible());

    type("txtGST", test::kUma);
    EXPECT_TRUE(item("btnSearch")->isEnabled());
    click(item("btnSearch"));
    // Root, search and details make 3. The limit is longer than the default five seconds because
    // the answer comes from a server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return depth() == 3; }, 10000));
    settleAnimations();

    EXPECT_EQ(top()->objectName(), "PageViewVC");
    EXPECT_EQ(item("navTitle")->property("text").toString(), "UMA PRAKASH FABRICS");
    EXPECT_EQ(count("tbl_info"), 9);
    screenshot("lookup_details_registration");

    // segment_0 is the registration tab and segment_1 the filings tab. The two lists belong to the
    // same screen, so the switch is seen in visibility, not in stack depth.
    click(item("segment_1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("tbl_fill") == 5; }, 10000));
    EXPECT_TRUE(item("tbl_fill")->isVisible());
    EXPECT_FALSE(item("tbl_info")->isVisible());
    screenshot("lookup_details_filings");

    back();
    EXPECT_EQ(top()->objectName(), "GSTverfyVC");
    EXPECT_TRUE(item("tbl_Gst")->isVisible());
    EXPECT_EQ(count("tbl_Gst"), 1);
    // Exactly one event: opening the filings tab and going back must not report anything more.
    EXPECT_THAT(reporter.events, ElementsAre("search_GSTIN"));
}

TEST_F(LookupScreensEndToEnd, TheSavedListShowsNewestFirstAndDeletesBySwipe) {
    ASSERT_TRUE(window);
    open("openSearch");
    // Searched in the order Uma, Thamira, Sahyadri, so the rows read gCell_0 Sahyadri, gCell_1
    // Thamira and gCell_2 Uma.
    for (const char* gstin : {test::kUma, test::kThamira, test::kSahyadri}) {
        search(gstin);
        back();
    }
    ASSERT_EQ(count("tbl_Gst"), 3);
    auto* newest = item("gCell_0");
    ASSERT_TRUE(newest);
    EXPECT_EQ(findItem(newest, "lblGST")->property("text"), test::kSahyadri);
    // A record in the portal's form is named by its "lgnm".
    EXPECT_EQ(findItem(item("gCell_1"), "lblName")->property("text"),
              "THAMIRA TEXTILE MILLS LIMITED");
    screenshot("lookup_search_saved_list");

    // Swipe the middle row to the left by mouse and delete it.
    auto* middle = item("gCell_1");
    ASSERT_TRUE(middle);
    // Starts 20 pixels inside the right edge, which leaves room for a 200 pixel drag to the left
    // across the row.
    QPoint start = middle->mapToScene({middle->width() - 20, middle->height() / 2}).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Twenty moves of 10 pixels with 5 ms between them, so the row sees a drag with movement over
    // time and not one jump.
    for (int dx = 10; dx <= 200; dx += 10)
        QTest::mouseMove(window, start - QPoint(dx, 0), 5);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start - QPoint(200, 0));
    settleAnimations();
    // Looked up within the row, so that another row's button of the same name cannot be clicked by
    // mistake.
    click(findItem(middle, "btnSwipeDelete"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertShown("Remove List?"); }));
    screenshot("lookup_search_delete_alert");
    // "Delete" is drawn in the system red, "Cancel" in the theme colour.
    auto actionColour = [&](const char* name) {
        // The alert's action is a control with its label nested inside, so the colour is read from
        // the first text under it. An invalid colour reads as red 0, so a missing Delete label
        // fails the first check below.
        std::vector<QQuickItem*> texts;
        collectTexts(anywhere(name), texts);
        return texts.empty() ? QColor() : texts.front()->property("color").value<QColor>();
    };
    EXPECT_GT(actionColour("alertAction_Delete").red(), 240);
    EXPECT_LT(actionColour("alertAction_Delete").green(), 80);
    EXPECT_LT(actionColour("alertAction_Cancel").red(), 200);

    click(anywhere("alertAction_Delete"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("tbl_Gst") == 2; }));
    // The middle row was Thamira, so Uma and Sahyadri are left. The store is compared as well as
    // the row count, which shows that the deletion was written and not just drawn.
    EXPECT_THAT(storedGstins(), ElementsAre(test::kUma, test::kSahyadri));

    // The Delete key on a focused row asks too; cancelling keeps it.
    auto* first = item("gCell_0");
    first->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertShown("Remove List?"); }));
    click(anywhere("alertAction_Cancel"));
    // Nothing is expected to change, so there is no condition to wait for; the pause gives a wrong
    // deletion time to show.
    QTest::qWait(300);
    EXPECT_EQ(count("tbl_Gst"), 2);
    EXPECT_THAT(storedGstins(), ElementsAre(test::kUma, test::kSahyadri));
}

// The saved list from the keyboard: after "Remove List?" the keyboard stays in the list, not the
// field; the row's menu is drawn in the app's dark colours.
TEST_F(LookupScreensEndToEnd, TheSavedListKeepsTheKeyboardAndItsMenuTheTheme) {
    ASSERT_TRUE(window);
    open("openSearch");
    for (const char* gstin : {test::kUma, test::kThamira, test::kSahyadri}) {
        search(gstin);
        back();
    }
    ASSERT_EQ(count("tbl_Gst"), 3);
    // Walks from the focused item up through its parents, so focus on a row, or on something
    // inside a row, counts as being in the list.
    const auto inList = [&] {
        QQuickItem* list = item("tbl_Gst");
        for (QQuickItem* at = window->activeFocusItem(); at; at = at->parentItem())
            if (at == list)
                return true;
        return false;
    };
    // Used in failure messages too, so it copes with no focus at all instead of dereferencing
    // null.
    const auto focusedName = [&] {
        QQuickItem* at = window->activeFocusItem();
        return at ? at->objectName().toStdString() : std::string("(nothing)");
    };
    // The Tab reason makes this count as keyboard focus, which Qt Quick Controls treat differently
    // from focus gained by a click.
    item("gCell_1")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertShown("Remove List?"); }));
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "alertAction_Delete");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("tbl_Gst") == 2; }));
    settleAnimations();
    // The row that had focus was just removed, so this holds only if the list takes the keyboard
    // again once the alert closes.
    EXPECT_TRUE(inList()) << focusedName();

    QQuickItem* row = item("gCell_0");
    QTest::mouseClick(window, Qt::RightButton, {}, row->mapToScene({40, 20}).toPoint());
    QQuickItem* remove = nullptr;
    // The item is looked up on every round because the menu may not exist until it opens; the last
    // value found is kept for use below.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        remove = anywhere("menuDelete");
        return remove && remove->isVisible();
    }));
    settleAnimations();
    const QImage shot = window->grabWindow();
    // Six pixels in from the right edge at mid height, chosen to sample the menu's background and
    // not its label. A gray value under 80 out of 255 counts as dark.
    const QPoint inMenu = remove->mapToScene({remove->width() - 6, remove->height() / 2}).toPoint();
    EXPECT_LT(qGray(shot.pixel(inMenu)), 80) << QColor(shot.pixel(inMenu)).name().toStdString();
    screenshot("lookup_saved_row_menu_dark");
    // The theme starts dark, as the check above relies on, so light is switched on for one picture
    // and then dark is restored.
    QMetaObject::invokeMethod(window, "setDark", Q_ARG(bool, false));
    screenshot("lookup_saved_row_menu_light");
    QMetaObject::invokeMethod(window, "setDark", Q_ARG(bool, true));
    QTest::keyClick(window, Qt::Key_Escape);
}

TEST_F(LookupScreensEndToEnd, TheFieldRefusesTooMuchWhole) {
    ASSERT_TRUE(window);
    open("openSearch");
    auto* field = item("txtGST");

    // Twenty characters, five more than a GSTIN. The paste must be refused as a whole: the field
    // stays empty and is not cut to the first fifteen.
    QGuiApplication::clipboard()->setText("27AAPFU0939F1ZV12345");
    field->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->property("text").toString(), "");
    EXPECT_FALSE(item("btnSearch")->isEnabled());

    // Sixteen characters typed one at a time: the first fifteen are taken and the final X is
    // refused, which leaves a complete GSTIN. Backspace then makes it fourteen and the button is
    // disabled again.
    type("txtGST", "27AAPFU0939F1ZVX");
    EXPECT_EQ(field->property("text").toString(), test::kUma);
    EXPECT_TRUE(item("btnSearch")->isEnabled());

    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_FALSE(item("btnSearch")->isEnabled());
}

TEST_F(LookupScreensEndToEnd, MyGstinShowsItsDetailsAndItsQrCode) {
    ASSERT_TRUE(window);
    open("openMyGstin");
    type("txtGST", test::kUma);
    click(item("btnAdd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("tbl_info") == 9; }, 10000));
    // Once the GSTIN is added and unchanged in the field, the button offers an update but stays
    // disabled, while the QR code becomes available.
    EXPECT_EQ(item("btnAdd")->property("text"), "Update GSTIN");
    EXPECT_FALSE(item("btnAdd")->isEnabled());
    EXPECT_TRUE(item("btnGenerate")->isEnabled());
    screenshot("lookup_my_gstin");

    click(item("btnGenerate"));
    QQuickItem* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sheet = anywhere("vw_BG");
        return sheet && sheet->property("anchors").isValid();
    }));
    // The sheet slides up from below. Waiting until its lower edge is within one pixel of the
    // window's makes the picture and the code's position final.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::abs(sheet->mapToScene({0, sheet->height()}).y() - window->height()) < 1;
    }));
    screenshot("lookup_qr_sheet");
    EXPECT_THAT(reporter.events, ElementsAre("add_my_gstin", "generate_qr_tapped"));

    // The code on screen reads back as the GSTIN.
    auto* qr = anywhere("imgQR");
    // Adds 8 pixels on every side, because a QR reader needs a blank margin around the symbol. The
    // rectangle is in scene units but is used to cut pixels, which agrees at a device pixel ratio
    // of 1.
    QRectF area = qr->mapRectToScene(QRectF(-8, -8, qr->width() + 16, qr->height() + 16));
    EXPECT_THAT(decodeQr(window->grabWindow().copy(area.toRect())), ElementsAre(test::kUma));

    // A tap on the sheet keeps it; a tap on the dimmed area above closes it.
    click(sheet, {sheet->width() / 2, 10});
    settleAnimations();
    EXPECT_TRUE(anywhere("vw_BG"));
    // In the 400 by 860 window this is halfway across and 100 pixels from the top, above the
    // sheet.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anywhere("vw_BG"); }, 3000));
}

// Share on the QR sheet is a save dialog: in the user's pictures folder (made when it is
// missing), named after the GSTIN, with a Save button that writes the PNG and says where.
TEST_F(LookupScreensEndToEnd, TheQrSheetSavesItsPictureAsTheGstin) {
    ASSERT_TRUE(window);
    TemporaryFolder home;
    // Set before anything is shared, since the save folder is worked out from the home folder.
    // Declared after the temporary folder, it is destroyed before the folder it points at.
    const uitest::ScopedHome inHome(QString::fromStdString(home.path().string()));
    const QString pictures = QString::fromStdString((home.path() / "Pictures").string());

    open("openMyGstin");
    type("txtGST", test::kUma);
    click(item("btnAdd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("tbl_info") == 9; }, 10000));
    click(item("btnGenerate"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere("btnShare") != nullptr; }));
    settleAnimations();
    click(anywhere("btnShare"));
    QQuickItem* nameField = nullptr;
    // Finds the field anew on each call, as the save sheet is opened twice. Focus is part of the
    // condition because the key presses that follow go to whatever holds it.
    const auto sheetOpens = [&] {
        return QTest::qWaitFor([&] {
            nameField = anywhere("exportFileName");
            return nameField && nameField->isVisible() && nameField->hasActiveFocus();
        });
    };
    ASSERT_TRUE(sheetOpens());
    settleAnimations();
    // The app's own save sheet: the name offered, wide enough to read, in the Pictures folder.
    EXPECT_EQ(nameField->property("text").toString(), QString(test::kUma) + ".png");
    // Three quarters of the window, so at least 300 of its 400 pixels.
    EXPECT_GE(nameField->width(), 0.75 * window->width());
    EXPECT_EQ(anywhere("exportTitle")->property("text").toString(), "Save picture");
    EXPECT_EQ(anywhere("exportFolder")->property("text").toString(), "In " + pictures);
    screenshot("lookup_qr_save_dialog");
    QMetaObject::invokeMethod(window, "setDark", Q_ARG(bool, false));
    screenshot("lookup_qr_save_dialog_light");
    QMetaObject::invokeMethod(window, "setDark", Q_ARG(bool, true));

    // Enter saves.
    QTest::keyClick(window, Qt::Key_Return);
    const QString written = pictures + "/" + test::kUma + ".png";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(written); }, 5000));
    // Read from the file and not from the screen, so it proves the saved picture can be scanned by
    // itself.
    EXPECT_THAT(decodeQr(QImage(written)), ElementsAre(test::kUma));
    // Full opacity means the fade-in has ended; the toast's position is measured after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere("toast")->opacity() == 1.0; }));
    EXPECT_EQ(anywhere("toast")->property("text").toString(), "Saved to " + written);
    // The whole path can be read: the toast wraps inside the window.
    const QRectF toast = anywhere("toast")->mapRectToScene(anywhere("toast")->boundingRect());
    EXPECT_GE(toast.left(), 0);
    EXPECT_LE(toast.right(), window->width());
    screenshot("lookup_qr_saved");

    // Shared again, the name is taken: saving asks first. Escape steps back to the name, and
    // again closes the sheet; the picture is then on the clipboard only, and the file as it was.
    const QDateTime firstWritten = QFileInfo(written).lastModified();
    click(anywhere("btnShare"));
    ASSERT_TRUE(sheetOpens());
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere("exportReplaceQuestion")->isVisible(); }));
    screenshot("lookup_qr_save_replace");
    QMetaObject::invokeMethod(window, "setDark", Q_ARG(bool, false));
    screenshot("lookup_qr_save_replace_light");
    QMetaObject::invokeMethod(window, "setDark", Q_ARG(bool, true));
    QTest::keyClick(window, Qt::Key_Escape);
    // The first Escape only dismisses the question. Waiting for focus to return to the name makes
    // sure the second one is received by the save sheet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameField->hasActiveFocus(); }));
    QTest::keyClick(window, Qt::Key_Escape);
    // Polls the text, not the visibility, because the toast item is shared and may still hold the
    // message of the earlier save.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return anywhere("toast")->property("text").toString() == "Picture copied to clipboard";
    }));
    EXPECT_EQ(QFileInfo(written).lastModified(), firstWritten);
}

// The QR sheet from the keyboard: Enter presses its focused buttons; after the picture's save
// sheet closes (saved or cancelled) the keyboard is back on the QR sheet, so Escape closes only
// the QR sheet and My GSTIN stays.
TEST_F(LookupScreensEndToEnd, TheQrSheetGetsTheKeyboardBackFromTheSaveSheet) {
    ASSERT_TRUE(window);
    TemporaryFolder home;
    const uitest::ScopedHome inHome(QString::fromStdString(home.path().string()));
    open("openMyGstin");
    type("txtGST", test::kUma);
    click(item("btnAdd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("tbl_info") == 9; }, 10000));
    click(item("btnGenerate"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere("btnShare") != nullptr; }));
    settleAnimations();
    const auto inside = [&](const char* name) {
        QQuickItem* scope = anywhere(name);
        for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem())
            if (item == scope)
                return true;
        return false;
    };
    // Cancel comes first and writes no file, so in the second round the name is free and Return
    // saves without the replace question.
    for (const bool save : {false, true}) {
        anywhere("btnShare")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QQuickItem* field = anywhere("exportFileName");
            return field && field->isVisible() && field->hasActiveFocus();
        })) << save;
        QTest::keyClick(window, save ? Qt::Key_Return : Qt::Key_Escape);
        // Focus has to be back inside the QR sheet before the next key. Otherwise the Escape after
        // the loop could reach the screen below and close My GSTIN instead.
        ASSERT_TRUE(QTest::qWaitFor([&] { return inside("vw_BG"); })) << save;
    }
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anywhere("vw_BG"); }, 3000));
    EXPECT_EQ(top()->objectName(), "MyGSTVC");

    // Close takes Enter too.
    click(item("btnGenerate"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anywhere("btnClose") != nullptr; }));
    settleAnimations();
    anywhere("btnClose")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anywhere("vw_BG"); }, 3000));
    EXPECT_EQ(top()->objectName(), "MyGSTVC");
}

// Enter on the focused Filings tab of a taxpayer's details shows the filings.
TEST_F(LookupScreensEndToEnd, EnterOnTheFilingsTabShowsTheFilings) {
    ASSERT_TRUE(window);
    open("openSearch");
    search(test::kUma);
    item("segment_1")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("tbl_fill")->isVisible(); }, 10000));
    EXPECT_FALSE(item("tbl_info")->isVisible());
    item("segment_0")->forceActiveFocus(Qt::TabFocusReason);
    // Key_Enter is the keypad's key and Key_Return the main one; using one for each tab covers
    // both.
    QTest::keyClick(window, Qt::Key_Enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("tbl_info")->isVisible(); }));
}

TEST_F(LookupScreensEndToEnd, OutsideTextIsShownAsPlainText) {
    ASSERT_TRUE(window);
    // Would show as bold text and an image if it were read as rich text; as plain text, every
    // character stays visible.
    const std::string markup = "<b>BOLD</b><img src=\"http://127.0.0.1:9/x.png\">";
    // Stored before the screen opens, so the list is built from this entry without a search.
    store.set(Key::gstArray,
              Value::fromJson(nlohmann::json::array({{{"gstin", test::kUma}, {"name", markup}}})));
    open("openSearch");
    auto* name = findItem(item("gCell_0"), "lblName");
    EXPECT_EQ(name->property("text").toString().toStdString(), markup);
    click(item("gCell_0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return depth() == 3; }));
    settleAnimations();
    EXPECT_EQ(item("navTitle")->property("text").toString().toStdString(), markup);

    // Every text element of the screens shows plain text.
    std::vector<QQuickItem*> texts;
    collectTexts(top(), texts);
    // Guards the loop below, which would pass without checking anything if no texts were
    // collected.
    EXPECT_GT(texts.size(), 20u);
    for (auto* text : texts) {
        // Qt's default is AutoText, which switches to rich text when a string looks like markup,
        // so every element has to ask for plain text itself.
        EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText)
            << text->objectName().toStdString() << " "
            << text->property("text").toString().toStdString();
    }
}

TEST_F(LookupScreensEndToEnd, TheAdvisoryLineReadsTheTypedGstin) {
    ASSERT_TRUE(window);
    open("openSearch");
    EXPECT_TRUE(item("lblNoSavedGstins")->isVisible());
    screenshot("lookup_search_empty");

    // Fourteen characters: one short, so there is no advice yet. The next key completes the GSTIN
    // and the line appears.
    type("txtGST", "27AAPFU0939F1Z");
    EXPECT_EQ(item("lblAdvisory")->property("text").toString(), "");
    QTest::keyClick(window, 'V');
    // Read from the parts of 27AAPFU0939F1ZV: 27 is the state code for Maharashtra, the next ten
    // characters are the PAN, and the PAN's fourth letter, F, marks a firm.
    EXPECT_EQ(item("lblAdvisory")->property("text").toString(),
              "Maharashtra · Firm · PAN AAPFU0939F");
    screenshot("lookup_advisory_valid");

    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, 'W');
    // With W in the last place the first fourteen characters still give V as the check character,
    // so the line names it. The search stays enabled: this is advice and does not block.
    EXPECT_EQ(item("lblAdvisory")->property("text").toString(),
              "Check character should be V — a typing mistake?");
    EXPECT_TRUE(item("btnSearch")->isEnabled());
    screenshot("lookup_advisory_mistyped");
}

TEST_F(LookupScreensEndToEnd, AFailedLookupAndAMissingServiceSayWhatHappened) {
    ASSERT_TRUE(window);
    openSearchAt(test::closedBaseAddress());
    type("txtGST", test::kUma);
    click(item("btnSearch"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertShown("Lookup Failed"); }, 10000));
    EXPECT_EQ(anywhere("alertMessage")->property("text").toString(),
              "Could not reach the GSTIN service. Please try again later.");
    screenshot("lookup_alert_failed");
    click(anywhere("alertAction_OK"));
    settleAnimations();
    back();

    // This address must lead to the not-set-up alert with its portal action, not to the failure
    // alert seen above for a service that cannot be reached.
    openSearchAt("https://lookup.velmora.invalid");
    type("txtGST", test::kUma);
    click(item("btnSearch"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertShown("GSTIN Lookup Not Set Up"); }));
    screenshot("lookup_alert_not_set_up");
    click(anywhere("alertAction_Search on GST Portal"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portalOpened.empty(); }));
    EXPECT_THAT(portalOpened, ElementsAre("https://services.gst.gov.in/services/searchtp"));
    // Going to the portal leaves the search screen where it was: root plus search.
    EXPECT_EQ(depth(), 2);
}

TEST_F(LookupScreensEndToEnd, TheLoaderOffersCancelAfterThreeSeconds) {
    ASSERT_TRUE(window);
    LoopbackHttpServer held;
    std::mutex mutex;
    std::condition_variable released;
    bool answer = false;
    // Holds the request on the server's thread until the scenario lets it go, which keeps the
    // loader up for as long as needed. The predicate covers spurious wake-ups and an answer
    // released before the wait starts.
    held.server().Get(
        "/wisdom/rest/searchGstin", [&](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return answer; });
            response.set_content(
                test::readJsonFile(test::kSandboxFixtures + "/searchGstin/" + test::kUma + ".json")
                    .dump(),
                "application/json");
        });
    // Port 0 lets the system choose a free one, so the base address can only be read after this.
    held.bind(0);
    held.start();
    auto releaseAnswer = [&] {
        {
            // The flag is changed under the same mutex the handler waits with, so the wake-up
            // cannot be missed; notifying after the block spares the handler from waking to a
            // locked mutex.
            std::lock_guard lock(mutex);
            answer = true;
        }
        released.notify_all();
    };

    openSearchAt(held.baseAddress());
    type("txtGST", test::kUma);
    click(item("btnSearch"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform.loaderVisible(); }));
    auto* cancel = anywhere("btnCancelLoader");
    ASSERT_TRUE(cancel);
    // The button exists from the start but is hidden. It must still be hidden after one second and
    // appear within four more, which brackets the three seconds without depending on exact timing.
    QTest::qWait(1000);
    EXPECT_FALSE(cancel->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancel->isVisible(); }, 4000));
    screenshot("lookup_loader_cancel");

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.loaderVisible(); }));
    // Released only after the loader has gone, so the answer arrives for a search that is already
    // cancelled. The pause after it gives a late result time to show itself.
    releaseAnswer();
    QTest::qWait(1000);
    // The answer came and went unseen: no details, nothing saved, the search screen as it was.
    EXPECT_EQ(depth(), 2);
    EXPECT_FALSE(anywhere("alertTitle") && anywhere("alertTitle")->isVisible());
    EXPECT_TRUE(storedGstins().empty());
    EXPECT_EQ(item("txtGST")->property("text").toString(), test::kUma);
    // The client goes first, then the server. The stop must happen here, because the handler uses
    // the mutex, condition and flag by reference, and these locals are destroyed before `held`.
    services.http.reset();
    held.stop();
}

// Filing services that are down, or not set up in this build, leave a message and Retry on the
// filings tab rather than a blank page.
TEST_F(LookupScreensEndToEnd, FilingsThatCannotLoadSayWhyAndRetry) {
    ASSERT_TRUE(window);
    struct Row {
        std::string filingBase;
        const char* reason;
        const char* picture;
    };
    const Row rows[] = {
        {test::closedBaseAddress(), "Could not reach the filing service. Please try again later.",
         "lookup_filings_failed"},
        {"https://lookup.velmora.invalid",
         "This build of Velmora has no filing service configured.", "lookup_filings_not_set_up"},
    };
    for (const Row& r : rows) {
        // The lookup itself uses the working sandbox, so the details open normally and only the
        // filings fail.
        openSearchAt(sandbox.baseAddress(), r.filingBase);
        search(test::kUma);
        EXPECT_FALSE(item("vwFilingsFailure")->isVisible());
        click(item("segment_1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("vwFilingsFailure")->isVisible(); }, 10000))
            << r.picture;
        EXPECT_EQ(item("lblFilingsFailure")->property("text").toString(), r.reason);
        EXPECT_FALSE(item("lblNoFilings")->isVisible());
        screenshot(r.picture);
        // Retry asks again: the message goes while it does, and comes back with the answer.
        const std::size_t logged = console.lines().size();
        click(item("btnRetryFilings"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("vwFilingsFailure")->isVisible(); }, 10000));
        // The filing history was given the same base for both of its addresses, so an unreachable
        // service adds one line for each. The row with no service configured is left out of this
        // count.
        if (r.filingBase != "https://lookup.velmora.invalid") {
            EXPECT_EQ(console.lines().size(), logged + 2); // both sources asked once more
        }
        EXPECT_FALSE(alertShown("Alert"));
        // From the details to the search and then to the root, 3 to 2 to 1. The next round
        // replaces the services these screens use, so they have to be off the stack by then.
        back();
        back();
        ASSERT_EQ(depth(), 1);
    }
}

// A long legal name stays whole in the details' title at a phone's width: two lines, smaller
// if it must be.
TEST_F(LookupScreensEndToEnd, ALongLegalNameIsShownWhole) {
    ASSERT_TRUE(window);
    // Sets the phone size explicitly, as the wrapping checked below depends on the width.
    window->resize(400, 860);
    open("openSearch");
    search(test::kSahyadri);
    auto* title = item("navTitle");
    EXPECT_EQ(title->property("text").toString(), "SAHYADRI KITCHENWARE PRIVATE LIMITED");
    // Not truncated and on at most two lines: together these rule out both an ellipsis and a title
    // that grows downwards.
    EXPECT_FALSE(title->property("truncated").toBool());
    EXPECT_LE(title->property("lineCount").toInt(), 2);
    screenshot("lookup_details_long_name");
}

TEST_F(LookupScreensEndToEnd, ATaxpayerWithoutFilingsSaysSo) {
    ASSERT_TRUE(window);
    open("openSearch");
    search(test::kMehra);
    // Hidden before the tab is opened, so an empty list that has not been shown yet is not
    // announced as having no filings.
    EXPECT_FALSE(item("lblNoFilings")->isVisible());
    click(item("segment_1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("lblNoFilings")->isVisible(); }, 10000));
    EXPECT_EQ(count("tbl_fill"), 0);
    screenshot("lookup_no_filings");
}

} // namespace

TEST_F(LookupScreensEndToEnd, EveryControlHasAnAccessibleName) {
    ASSERT_TRUE(window);
    // Lists the unnamed items in the failure message, so one run shows every control of a screen
    // that still needs a name.
    auto expectAllNamed = [](QQuickItem* screen) {
        const QStringList unnamed = uitest::unnamedInteractiveItems(screen);
        EXPECT_TRUE(unnamed.isEmpty())
            << screen->objectName().toStdString() << ": " << unnamed.join(", ").toStdString();
    };
    // One saved entry is needed so that a list row is among the checked controls and there is
    // something to click to reach the details.
    store.set(Key::gstArray, Value::fromJson(nlohmann::json::array(
                                 {{{"gstin", test::kUma}, {"name", "Uma Traders"}}})));
    open("openSearch");
    expectAllNamed(top());
    click(item("gCell_0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return depth() == 3; }));
    settleAnimations();
    expectAllNamed(top());
    // Pushed on top of the details without going back; top() then gives the new screen, so only
    // its controls are checked.
    open("openMyGstin");
    expectAllNamed(top());
}
