// The tools as a person uses them: the real QML and Qt WebEngine in an offscreen window, clicked,
// with Qt's main queue, against a web server on a loopback port. Each scenario saves
// screenshots under build/screenshots/.

#include "ToolsTestContext.h"
#include "support/LoopbackSite.h"
#include "support/OffscreenApplication.h"
#include "support/UiTest.h"

#include "base/ui/QtMainQueue.h"
#include "support/TemporaryFolder.h"
#include "support/TestPaths.h"
#include "tools/ui/ToolsScreens.h"
#include "tools/ui/WebEngineStart.h"
#include "tools/ui/WebViewVC.h"

#include <gmock/gmock.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ToolsPlugin)

using namespace velmora;
using testing::HasSubstr;
using velmora::uitest::findItem;

namespace {

const char* kHarness = R"(
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Tools

Window {
    id: window
    required property ToolsScreens screens
    width: 375
    height: 812
    visible: true
    color: Style.window

    StackView {
        id: stack
        objectName: "navigationStack"
        anchors.fill: parent
        initialItem: Rectangle { objectName: "rootScreen"; color: Style.window }
    }
    ToolsPresentation { id: tools; width: window.width; height: window.height }

    // Stand-ins for the lookup screens the application pushes.
    Component { id: lookupScreen; Rectangle { color: Style.window } }

    function openCatalogue() {
        const catalogue = screens.newCatalogue(false, width)
        catalogue.dismissRequested.connect(tools.dismiss)
        catalogue.myGstinRequested.connect(
            () => tools.stack.push(lookupScreen, { objectName: "MyGSTVC" }))
        catalogue.gstSearchRequested.connect(
            () => tools.stack.push(lookupScreen, { objectName: "GSTverfyVC" }))
        tools.present(screens.catalogueScreen, catalogue)
    }
    function setStyle(name: string, value: bool) { Style[name] = value }
    function popTools() { tools.stack.pop() }
    function openPage(page: WebViewVC) { stack.push(screens.webScreen, { controller: page }) }
    function openGame(link: string): bool {
        const game = screens.newGameScreen(link)
        if (game)
            stack.push(screens.gameScreen, { controller: game })
        return game !== null
    }
}
)";

[[maybe_unused]] const auto* const qtApplication =
    testing::AddGlobalTestEnvironment(new uitest::OffscreenApplication("tools-e2e", [] {
        qputenv("QT_QUICK_BACKEND", "software");
        prepareWebEngine(true);
    }));

// An address on this machine where nothing listens: a port that was free a moment ago.
std::string refusingAddress() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

class ToolsEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(testpaths::screenshots());
        services.settings.servicesPortal = site.base();
        services.settings.ewayBillDocsSite = site.base();
        services.settings.mainPortal = refusingAddress();
    }

    void load(bool tablet = false, QSize size = {375, 812}) {
        services.tablet = tablet;
        screens = std::make_unique<ToolsScreens>(
            context(), QString::fromStdString(gameStorage.path().string()));
        QQmlEngine::setObjectOwnership(screens.get(), QQmlEngine::CppOwnership);
        engine.addImportPath("qrc:/qt/qml");
        engine.setInitialProperties({{"screens", QVariant::fromValue(screens.get())}});
        engine.loadData(kHarness);
        ASSERT_FALSE(engine.rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        ASSERT_TRUE(window);
        setStyle("tablet", tablet);
        window->resize(size);
    }

    // The test's services, but Qt's own main queue: loads and time-outs run on the event loop.
    ToolsScreenContext context() {
        return {services.store,
                queue,
                services.ui,
                services.reporter,
                services.notifications,
                services.settings,
                [this](const std::string& line) { services.console.push_back(line); },
                services.tablet};
    }

    void setStyle(const char* property, bool value) {
        QMetaObject::invokeMethod(window, "setStyle", Q_ARG(QString, property), Q_ARG(bool, value));
    }

    QQuickItem* toolsStack() { return findItem(window->contentItem(), "toolsStack"); }
    QQuickItem* top(const char* stack = "toolsStack") {
        auto* view = findItem(window->contentItem(), stack);
        return view ? view->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    QQuickItem* anywhere(const QString& name) { return findItem(window->contentItem(), name); }

    void click(QQuickItem* target) {
        ASSERT_TRUE(target);
        QTest::mouseClick(window, Qt::LeftButton, {}, uitest::centreOf(target));
    }
    void click(const QString& name) { click(anywhere(name)); }

    void openCatalogue() {
        QMetaObject::invokeMethod(window, "openCatalogue");
        ASSERT_TRUE(QTest::qWaitFor([&] { return top() && top()->objectName() == "ToolsListVC"; }));
        settle();
    }

    // Scrolls the catalogue so that the section shows at the top.
    void showSection(int section) {
        auto* grid = anywhere("collectionView");
        ASSERT_TRUE(grid);
        QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, section),
                                  Q_ARG(int, 1 /* ListView.Beginning */));
        settle();
    }

    void openTile(const QString& title, int section) {
        showSection(section);
        click("tile_" + title);
        ASSERT_TRUE(QTest::qWaitFor([&] { return top() && top()->objectName() == "WebViewVC"; }));
    }

    // The page on top has finished, one way or the other.
    bool pageSettled(const char* stack = "toolsStack") {
        return QTest::qWaitFor(
            [&] {
                auto* controller = top(stack)->property("controller").value<QObject*>();
                return controller && !controller->property("loading").toBool() &&
                       (controller->property("failed").toBool() || !findItem(top(), "indicator") ||
                        !findItem(top(), "indicator")->isVisible());
            },
            30000);
    }
    QObject* pageController(const char* stack = "toolsStack") {
        return top(stack)->property("controller").value<QObject*>();
    }

    // Sheets are popups: objects of the screen, not items.
    bool sheetOpen(const char* name) {
        auto* sheet = top()->findChild<QObject*>(name);
        return sheet && sheet->property("opened").toBool();
    }

    static void settle() { QTest::qWait(700); }

    void screenshot(const char* name) {
        settle();
        QImage picture = window->grabWindow();
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(picture.save(QString(testpaths::screenshots()) + "/" + name + ".png"));
    }

    uitest::LoopbackSite site;
    TemporaryFolder gameStorage;
    test::ToolsTestContext services;
    QtMainQueue queue;
    std::unique_ptr<ToolsScreens> screens;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(ToolsEndToEnd, TheCatalogueOnPhonesInLightAndDark) {
    load();
    openCatalogue();
    EXPECT_TRUE(anywhere("btnCancel")->isVisible());
    screenshot("tools-catalogue-phone-dark");
    setStyle("dark", false);
    screenshot("tools-catalogue-phone-light");

    // Tile sizes follow the window: a 667-point phone gets square tiles.
    auto* tile = anywhere("tile_Track Application Status");
    ASSERT_TRUE(tile);
    EXPECT_DOUBLE_EQ(tile->width(), 117);
    EXPECT_DOUBLE_EQ(tile->height(), 102);
    window->resize(375, 667);
    settle();
    EXPECT_DOUBLE_EQ(tile->width(), 117);
    EXPECT_DOUBLE_EQ(tile->height(), 117);
    screenshot("tools-catalogue-small-phone-light");

    showSection(5);
    EXPECT_TRUE(anywhere("toolsHeader_Rate Us"));
    click("btnCancel");
    settle();
    EXPECT_FALSE(anywhere("toolsPresentation")->isVisible());
}

TEST_F(ToolsEndToEnd, TheCatalogueOnATabletAndAWideWindow) {
    load(true, {768, 1024});
    openCatalogue();
    EXPECT_DOUBLE_EQ(anywhere("tile_GST Rates")->width(), 248);
    screenshot("tools-catalogue-tablet-dark");
    setStyle("dark", false);
    screenshot("tools-catalogue-tablet-light");

    window->resize(1366, 768);
    settle();
    auto* tile = anywhere("tile_GST Rates");
    EXPECT_LE(tile->width(), 260);
    EXPECT_GT(tile->width(), 150);
    screenshot("tools-catalogue-wide-light");
    setStyle("dark", true);
    screenshot("tools-catalogue-wide-dark");
}

TEST_F(ToolsEndToEnd, TheFirstTilesPushMyGstinAndTheSearch) {
    load();
    openCatalogue();
    click("tile_My GST Number");
    ASSERT_TRUE(QTest::qWaitFor([&] { return top()->objectName() == "MyGSTVC"; }));
    QMetaObject::invokeMethod(window, "popTools");
    settle();
    click("tile_GST Search");
    ASSERT_TRUE(QTest::qWaitFor([&] { return top()->objectName() == "GSTverfyVC"; }));
    EXPECT_THAT(services.reporter.events,
                testing::ElementsAre("redirect_to_mygst", "redirect_to_verifyGst_from_tools"));
}

TEST_F(ToolsEndToEnd, APageLoadsAndTheIndicatorStops) {
    load();
    openCatalogue();
    openTile("Track Application Status", 1);
    EXPECT_EQ(findItem(top(), "navTitle")->property("text").toString(), "Track Application Status");
    ASSERT_TRUE(pageSettled());
    EXPECT_FALSE(pageController()->property("failed").toBool());
    EXPECT_FALSE(findItem(top(), "indicator")->isVisible());
    EXPECT_FALSE(findItem(top(), "pageFailure")->isVisible());
    screenshot("tools-web-page");
    // The page itself is drawn, with no OpenGL: its white ground and its black heading.
    const QImage heading = window->grabWindow().copy(20, 80, 300, 130);
    int white = 0;
    int black = 0;
    for (int y = 0; y < heading.height(); ++y) {
        for (int x = 0; x < heading.width(); ++x) {
            const int lightness = QColor(heading.pixel(x, y)).lightness();
            white += lightness > 240;
            black += lightness < 40;
        }
    }
    EXPECT_GT(white, 1000);
    EXPECT_GT(black, 1000);

    click("btnShare");
    ASSERT_EQ(services.ui.shares.size(), 1u);
    EXPECT_EQ(services.ui.shares[0].items.at(0).text, site.base() + "/services/arnstatus");
}

TEST_F(ToolsEndToEnd, AMissingPageAndARefusedConnectionShowAMessageAndRetry) {
    load();
    openCatalogue();
    openTile("Holiday List", 1); // not on the site: 404
    ASSERT_TRUE(pageSettled());
    EXPECT_TRUE(pageController()->property("failed").toBool());
    EXPECT_THAT(findItem(top(), "lblFailure")->property("text").toString().toStdString(),
                HasSubstr("HTTP 404"));
    EXPECT_FALSE(findItem(top(), "indicator")->isVisible());
    EXPECT_TRUE(findItem(top(), "btnRetry")->isVisible());
    screenshot("tools-web-failed");

    // Retry loads again (the site is asked once more), and fails again the same way.
    const int asked = site.answered();
    click("btnRetry");
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.answered() > asked; }, 30000));
    ASSERT_TRUE(pageSettled());
    EXPECT_TRUE(pageController()->property("failed").toBool());
    EXPECT_THAT(findItem(top(), "lblFailure")->property("text").toString().toStdString(),
                HasSubstr("HTTP 404"));

    QMetaObject::invokeMethod(window, "popTools");
    settle();
    openTile("GST Support", 1); // nothing listens there
    ASSERT_TRUE(pageSettled());
    EXPECT_TRUE(pageController()->property("failed").toBool());
    // The engine's connection error is said as such, never as an HTTP status.
    EXPECT_EQ(findItem(top(), "lblFailure")->property("text").toString(),
              "Could not connect to the site. Please try again later.");
    EXPECT_TRUE(findItem(top(), "btnRetry")->isVisible());

    // A click on the message leaves the keyboard out of the web view under it: Escape still
    // goes back.
    click("lblFailure");
    QTest::qWait(300);
    QQuickItem* view = findItem(top(), "webView");
    ASSERT_TRUE(view);
    for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem())
        EXPECT_NE(item, view) << "the hidden web view has the keyboard";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return top()->objectName() != "WebViewVC"; }));
}

TEST_F(ToolsEndToEnd, TheLawsSheetLeadsToAFormDocument) {
    load();
    openCatalogue();
    showSection(2);
    click("tile_Laws");
    settle();
    ASSERT_TRUE(sheetOpen("lawsSheet"));
    screenshot("tools-laws-sheet");
    click("sheetItem_Forms");
    settle();
    ASSERT_TRUE(sheetOpen("formSheet"));
    screenshot("tools-form-sheet");
    click("sheetItem_ENR-01");
    ASSERT_TRUE(QTest::qWaitFor([&] { return top()->objectName() == "WebViewVC"; }));
    EXPECT_EQ(findItem(top(), "navTitle")->property("text").toString(), "ENR-01");
    EXPECT_EQ(pageController()->property("address").toUrl().toString().toStdString(),
              site.base() + "/Documents/GST_ENR_01.pdf");
}

// Without a mouse: the arrows walk the grid (the first lands on the first tile, with its ring),
// the list scrolls to the one reached, and an action sheet's choices take the arrows too.
TEST_F(ToolsEndToEnd, TheArrowKeysWalkTheGridAndTheSheets) {
    load();
    openCatalogue();
    const auto focused = [&] { return window->activeFocusItem(); };
    const auto centre = [](QQuickItem* item) {
        return item->mapToScene({item->width() / 2, item->height() / 2});
    };
    const auto ringed = [](QQuickItem* item) { return item->property("visualFocus").toBool(); };

    QTest::keyClick(window, Qt::Key_Down);
    QQuickItem* first = focused();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->objectName().startsWith("tile_")) << first->objectName().toStdString();
    EXPECT_TRUE(ringed(first));
    QTest::keyClick(window, Qt::Key_Right);
    QQuickItem* second = focused();
    ASSERT_NE(second, first);
    EXPECT_TRUE(ringed(second));
    EXPECT_NEAR(centre(second).y(), centre(first).y(), 1);
    EXPECT_GT(centre(second).x(), centre(first).x());
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(focused(), first);
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_NE(focused(), first);
    EXPECT_NEAR(centre(focused()).x(), centre(first).x(), 1);
    EXPECT_GT(centre(focused()).y(), centre(first).y());

    // Down to the foot of the catalogue: each key a row lower, the one reached always in view.
    auto* list = anywhere("collectionView");
    const QRectF shown = list->mapRectToScene(list->boundingRect());
    for (QQuickItem* before = nullptr; before != focused();) {
        before = focused();
        QTest::keyClick(window, Qt::Key_Down);
        const QRectF reached = focused()->mapRectToScene(focused()->boundingRect());
        EXPECT_TRUE(shown.contains(reached)) << focused()->objectName().toStdString();
        EXPECT_TRUE(ringed(focused()));
    }
    EXPECT_GT(list->property("contentY").toReal(), 0);
    screenshot("tools-keyboard-foot");
    setStyle("dark", false);
    screenshot("tools-keyboard-foot-light");
    setStyle("dark", true);
    for (QQuickItem* before = nullptr; before != focused();) {
        before = focused();
        QTest::keyClick(window, Qt::Key_Up);
    }
    EXPECT_NEAR(centre(focused()).y(), centre(first).y(), 1);

    // Enter on the Laws tile opens its sheet with the first choice ringed; the arrows go down
    // through the choices to Cancel, and Enter there closes the sheet.
    showSection(2);
    anywhere("tile_Laws")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetOpen("lawsSheet"); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused()->objectName().startsWith("sheetItem_"); }));
    QQuickItem* choice = focused();
    EXPECT_TRUE(ringed(choice));
    screenshot("tools-laws-sheet-keyboard");
    setStyle("dark", false);
    screenshot("tools-laws-sheet-keyboard-light");
    setStyle("dark", true);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(focused()->objectName(), "sheetItem_Cancel");
    EXPECT_TRUE(ringed(focused()));
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_NE(focused()->objectName(), "sheetItem_Cancel");
    EXPECT_TRUE(focused()->objectName().startsWith("sheetItem_"));
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheetOpen("lawsSheet"); }));
    EXPECT_EQ(top()->objectName(), "ToolsListVC");
}

// A page that failed: Tab goes from Share straight to Retry and back, never into the hidden web
// view, and Escape goes back from wherever Tab stopped.
TEST_F(ToolsEndToEnd, TabOnAFailedPageSkipsTheHiddenWebView) {
    load();
    openCatalogue();
    openTile("GST Support", 1); // nothing listens there
    ASSERT_TRUE(pageSettled());
    ASSERT_TRUE(pageController()->property("failed").toBool());
    QQuickItem* share = findItem(top(), "btnShare");
    QQuickItem* retry = findItem(top(), "btnRetry");
    ASSERT_TRUE(share && retry);
    share->forceActiveFocus(Qt::TabFocusReason);
    const auto focused = [&] {
        QQuickItem* item = window->activeFocusItem();
        return item ? item->objectName() : QStringLiteral("(nothing)");
    };
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(focused(), "btnRetry");
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "btnShare");
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return top()->objectName() != "WebViewVC"; }));
}

// While a slow page loads, the page viewer shows the window's own colour, dark in the dark, not
// a white page.
TEST_F(ToolsEndToEnd, ASlowPageLoadsOnTheWindowsColour) {
    services.settings.mainPortal = site.base() + "/slow";
    load();
    openCatalogue();
    openTile("GST Support", 1);
    QTest::qWait(1000);
    ASSERT_TRUE(pageController()->property("loading").toBool());
    const QImage shot = window->grabWindow();
    QQuickItem* view = findItem(top(), "webView");
    ASSERT_TRUE(view);
    const QPoint corner = view->mapToScene({20, view->height() - 20}).toPoint();
    EXPECT_LT(qGray(shot.pixel(corner)), 60) << QColor(shot.pixel(corner)).name().toStdString();
    screenshot("tools-page-loading-dark");
    ASSERT_TRUE(pageSettled());
}

// The form sheet, opened from the laws sheet by keyboard, takes the keyboard: the arrows stay in
// it, Enter chooses in it and Escape closes only it, giving the keyboard back to the Laws tile.
TEST_F(ToolsEndToEnd, TheFormSheetTakesTheKeyboardAndGivesItBack) {
    load();
    openCatalogue();
    showSection(2);
    QQuickItem* laws = anywhere("tile_Laws");
    ASSERT_TRUE(laws);
    laws->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetOpen("lawsSheet"); }));
    const auto focusedName = [&] {
        return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedName() == "sheetItem_Rules"; }))
        << focusedName().toStdString();
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_EQ(focusedName(), "sheetItem_Forms");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetOpen("formSheet") && !sheetOpen("lawsSheet"); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusedName() == "sheetItem_EWB-01"; }))
        << focusedName().toStdString();
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(focusedName(), "sheetItem_EWB-02");
    screenshot("tools-form-sheet-keyboard");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheetOpen("formSheet"); }));
    EXPECT_EQ(top()->objectName(), "ToolsListVC");
    EXPECT_EQ(window->activeFocusItem(), laws);

    // Enter on a form opens its page, above the catalogue and no sheet left over it.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetOpen("lawsSheet"); }));
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedName() == "sheetItem_EWB-01"; }));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    ASSERT_EQ(focusedName(), "sheetItem_ENR-01");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return top()->objectName() == "WebViewVC"; }));
    EXPECT_EQ(findItem(top(), "navTitle")->property("text").toString(), "ENR-01");
    EXPECT_FALSE(sheetOpen("formSheet"));
}

// The catalogue scrolled a little at a time to its foot, as a wheel or a drag scrolls it: no
// line icon is left painted over the bar above the list.
TEST_F(ToolsEndToEnd, ScrollingLeavesTheBarAsItWas) {
    load();
    openCatalogue();
    auto* list = anywhere("collectionView");
    const QRect bar(0, 0, int(window->width()), int(list->mapToScene({0, 0}).y()));
    const QImage before = window->grabWindow().copy(bar);
    const qreal foot = list->property("contentHeight").toReal() - list->height();
    ASSERT_GT(foot, 200);
    for (qreal y = 0; y <= foot; y += 40) {
        list->setProperty("contentY", y);
        QTest::qWait(20);
    }
    settle();
    EXPECT_EQ(window->grabWindow().copy(bar), before);
    screenshot("tools-scrolled-to-the-foot");
}

TEST_F(ToolsEndToEnd, TheCarouselNamesTheCentredAppAndStopsAtTheFirstDrag) {
    load();
    openCatalogue();
    showSection(4);
    auto* name = anywhere("lblName");
    ASSERT_TRUE(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !name->property("text").toString().isEmpty(); }));
    QTest::qWait(1700); // the advance moves on to the next app
    screenshot("tools-carousel");
    auto* carousel = anywhere("collection_App");
    const QPoint from = uitest::centreOf(carousel);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(window, from - QPoint(12 * i, 0), 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(120, 0), 16);
    settle();
    auto* controller =
        findItem(window->contentItem(), "mCell")->property("controller").value<QObject*>();
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->property("autoScrolling").toBool());
    // It comes to rest with an app centred under the middle, and that app is named.
    const QString resting = name->property("text").toString();
    QTest::qWait(1600);
    EXPECT_EQ(name->property("text").toString(), resting);
    EXPECT_FALSE(resting.isEmpty());

    // From the keyboard: an arrow moves on one app, and Enter or Space opens the app in the
    // middle, the one a click there opens.
    carousel->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Right);
    settle();
    EXPECT_NE(name->property("text").toString(), resting);
    services.ui.opened.clear();
    click(carousel);
    ASSERT_EQ(services.ui.opened.size(), 1u);
    const std::string centred = services.ui.opened[0];
    carousel->forceActiveFocus(Qt::TabFocusReason);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        services.ui.opened.clear();
        QTest::keyClick(window, key);
        ASSERT_EQ(services.ui.opened.size(), 1u);
        EXPECT_EQ(services.ui.opened[0], centred);
    }
}

// At a phone's width every tile's title shows whole, in two lines at most.
TEST_F(ToolsEndToEnd, TileTitlesShowWholeAtAPhonesWidth) {
    load(false, {400, 860});
    openCatalogue();
    QStringList cut;
    int titles = 0;
    for (int section = 0; section < 4; ++section) {
        showSection(section);
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == "lblTitle") {
                ++titles;
                if (item->property("truncated").toBool() || item->property("lineCount").toInt() > 2)
                    cut << item->property("text").toString();
            }
            for (auto* child : item->childItems())
                walk(child);
        };
        walk(anywhere("collectionView"));
    }
    EXPECT_GT(titles, 8);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
    showSection(1);
    screenshot("tools-catalogue-400");
}

// On a window as wide as a laptop's the icons stay square and whole inside the card.
TEST_F(ToolsEndToEnd, TheCarouselKeepsItsProportionsOnAWideWindow) {
    load(false, {1366, 768});
    openCatalogue();
    showSection(4);
    auto* carousel = anywhere("collection_App");
    ASSERT_TRUE(carousel);
    const QRectF bounds =
        carousel->mapRectToScene(QRectF(0, 0, carousel->width(), carousel->height()));
    QTest::qWait(500);
    int seen = 0;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == "imgApp") {
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (r.intersects(bounds)) {
                ++seen;
                EXPECT_DOUBLE_EQ(item->width(), item->height());
                EXPECT_GE(r.top(), bounds.top() - 0.5);
                EXPECT_LE(r.bottom(), bounds.bottom() + 0.5);
            }
        }
        for (auto* child : item->childItems())
            walk(child);
    };
    walk(carousel);
    EXPECT_GE(seen, 5); // a wide card shows many apps at once
    screenshot("tools-carousel-wide");
}

// Without Qt WebEngine (a broken installation) the page viewer says what is missing, with no
// web view at all.
TEST_F(ToolsEndToEnd, WithoutTheWebEngineThePageSaysWhatIsMissing) {
    load();
    WebProfile broken({}, [](QString& error) -> WebEngineParts* {
        error = "libvelmora_web_engine.so: cannot open shared object file";
        return nullptr;
    });
    auto* page = new WebViewVC(context(), broken, "GST Rates",
                               QUrl(QString::fromStdString(site.base() + "/services/arnstatus")),
                               screens.get());
    QMetaObject::invokeMethod(window, "openPage", Q_ARG(velmora::WebViewVC*, page));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return top("navigationStack")->objectName() == "WebViewVC"; }));
    settle();
    EXPECT_FALSE(findItem(top("navigationStack"), "webView"));
    EXPECT_TRUE(findItem(top("navigationStack"), "pageFailure")->isVisible());
    EXPECT_THAT(
        findItem(top("navigationStack"), "lblFailure")->property("text").toString().toStdString(),
        HasSubstr("part of Velmora is missing"));
    EXPECT_THAT(services.console, testing::Contains(HasSubstr("cannot open shared object")));
    screenshot("tools-web-engine-missing");
}

// The game page keeps its cache and cookies in a profile of its own under the data folder; the
// tools' pages stay off the record and keep nothing.
TEST_F(ToolsEndToEnd, TheGamePageKeepsItsStateApartFromTheTools) {
    load();
    openCatalogue();
    openTile("Track Application Status", 1);
    ASSERT_TRUE(pageSettled());
    QObject* tools = pageController()->property("profile").value<QObject*>();
    ASSERT_TRUE(tools);
    EXPECT_TRUE(tools->property("offTheRecord").toBool());

    bool opened = false;
    QMetaObject::invokeMethod(
        window, "openGame", Q_RETURN_ARG(bool, opened),
        Q_ARG(QString, QString::fromStdString(site.base() + "/services/arnstatus")));
    ASSERT_TRUE(opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !services.ui.loaderVisible; }, 30000));
    QObject* game = pageController("navigationStack")->property("profile").value<QObject*>();
    ASSERT_TRUE(game);
    EXPECT_NE(game, tools);
    const QString folder = QString::fromStdString(gameStorage.path().string());
    EXPECT_FALSE(game->property("offTheRecord").toBool());
    EXPECT_EQ(game->property("persistentStoragePath").toString(), folder);
    EXPECT_TRUE(game->property("cachePath").toString().startsWith(folder));
    EXPECT_NE(game->property("httpCacheType").toInt(), tools->property("httpCacheType").toInt());
    EXPECT_NE(game->property("persistentCookiesPolicy").toInt(),
              tools->property("persistentCookiesPolicy").toInt());
}

TEST_F(ToolsEndToEnd, AGameLinkOfAnotherSchemeOpensNothing) {
    load();
    bool opened = true;
    QMetaObject::invokeMethod(window, "openGame", Q_RETURN_ARG(bool, opened),
                              Q_ARG(QString, "javascript:alert(document.cookie)"));
    EXPECT_FALSE(opened);
    EXPECT_EQ(top("navigationStack")->objectName(), "rootScreen");
    ASSERT_EQ(services.console.size(), 1u);
    EXPECT_THAT(services.console[0], HasSubstr("javascript:"));
    EXPECT_EQ(services.ui.loaderShows, 0);
}

TEST_F(ToolsEndToEnd, AGamePageLoadsUnderTheLoaderAndADownloadIsRefused) {
    load();
    bool opened = false;
    QMetaObject::invokeMethod(
        window, "openGame", Q_RETURN_ARG(bool, opened),
        Q_ARG(QString, QString::fromStdString(site.base() + "/services/arnstatus")));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(services.ui.loaderVisible);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !services.ui.loaderVisible; }, 30000));
    EXPECT_FALSE(pageController("navigationStack")->property("failed").toBool());
    QMetaObject::invokeMethod(top("navigationStack"), "forceActiveFocus");

    // A file offered as a download is refused and never written.
    QMetaObject::invokeMethod(
        window, "openGame", Q_RETURN_ARG(bool, opened),
        Q_ARG(QString, QString::fromStdString(site.base() + "/files/ledger.bin")));
    ASSERT_TRUE(opened);
    auto* page = pageController("navigationStack");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !page->property("downloadNote").toString().isEmpty(); }, 30000));
    EXPECT_THAT(page->property("downloadNote").toString().toStdString(), HasSubstr("ledger.bin"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !services.ui.loaderVisible; }, 30000));
    EXPECT_FALSE(page->property("failed").toBool());
    EXPECT_THAT(services.console, testing::Contains(HasSubstr("download refused")));
    screenshot("tools-download-refused");
}

// A web page offered as a PDF download, saved and shown as a local file, could read the user's
// files and send them out: it is refused for its bytes, whatever its name and type claim.
TEST_F(ToolsEndToEnd, AWebPageOfferedAsAPdfDocumentIsNeverShown) {
    load();
    bool opened = false;
    QMetaObject::invokeMethod(
        window, "openGame", Q_RETURN_ARG(bool, opened),
        Q_ARG(QString, QString::fromStdString(site.base() + "/files/report.pdf")));
    ASSERT_TRUE(opened);
    auto* page = pageController("navigationStack");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !page->property("downloadNote").toString().isEmpty(); }, 30000));
    EXPECT_THAT(page->property("downloadNote").toString().toStdString(), HasSubstr("report.html"));
    EXPECT_THAT(services.console, testing::Contains(HasSubstr("is not a PDF document")));
    // Time for a page that was shown after all to run its script.
    QTest::qWait(2000);
    const QUrl shown = findItem(top("navigationStack"), "webView")->property("url").toUrl();
    EXPECT_FALSE(shown.isLocalFile()) << shown.toString().toStdString();
    EXPECT_THAT(site.leaks(), testing::IsEmpty());
}

// A real document is kept under a name of ours in a private folder and shown by the viewer;
// pages still reach no other local file.
TEST_F(ToolsEndToEnd, APdfDocumentIsShownFromAPrivateFolderUnderOurName) {
    load();
    bool opened = false;
    QMetaObject::invokeMethod(
        window, "openGame", Q_RETURN_ARG(bool, opened),
        Q_ARG(QString, QString::fromStdString(site.base() + "/files/form.pdf")));
    ASSERT_TRUE(opened);
    auto* view = findItem(top("navigationStack"), "webView");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view->property("url").toUrl().isLocalFile(); }, 30000));
    const QFileInfo file(view->property("url").toUrl().toLocalFile());
    EXPECT_THAT(file.fileName().toStdString(), testing::MatchesRegex("document-[0-9]+\\.pdf"));
    EXPECT_EQ(QFileInfo(file.path()).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                    QFile::WriteUser | QFile::ExeUser),
              QFile::Permissions());
    ASSERT_TRUE(pageSettled("navigationStack"));
    QTest::qWait(2000); // the viewer draws its first page
    screenshot("tools-pdf-document");

    auto* page = pageController("navigationStack");
    const auto mayNavigate = [page](const QString& address) {
        bool may = false;
        QMetaObject::invokeMethod(page, "mayNavigate", Q_RETURN_ARG(bool, may),
                                  Q_ARG(QUrl, QUrl(address)));
        return may;
    };
    EXPECT_TRUE(mayNavigate(QUrl::fromLocalFile(file.filePath()).toString()));
    EXPECT_TRUE(mayNavigate("https://www.gst.gov.in/"));
    EXPECT_FALSE(mayNavigate("file:///etc/passwd"));
    EXPECT_FALSE(mayNavigate(QUrl::fromLocalFile(file.path() + "/other.pdf").toString()));
    EXPECT_FALSE(mayNavigate("FILE:///etc/"));
}

// Portals often serve their PDF documents as any binary ("application/octet-stream"), named as
// a PDF: the bytes decide, and a real document is shown.
TEST_F(ToolsEndToEnd, APdfDocumentServedAsAnyBinaryIsShown) {
    load();
    bool opened = false;
    QMetaObject::invokeMethod(
        window, "openGame", Q_RETURN_ARG(bool, opened),
        Q_ARG(QString, QString::fromStdString(site.base() + "/files/statement")));
    ASSERT_TRUE(opened);
    auto* view = findItem(top("navigationStack"), "webView");
    auto* page = pageController("navigationStack");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return view->property("url").toUrl().isLocalFile() ||
                   !page->property("downloadNote").toString().isEmpty();
        },
        30000));
    EXPECT_EQ(page->property("downloadNote").toString(), QString());
    const QFileInfo file(view->property("url").toUrl().toLocalFile());
    EXPECT_THAT(file.fileName().toStdString(), testing::MatchesRegex("document-[0-9]+\\.pdf"));
}

TEST_F(ToolsEndToEnd, APageCannotGoToALocalFileNorReadOne) {
    load();
    bool opened = false;
    QMetaObject::invokeMethod(window, "openGame", Q_RETURN_ARG(bool, opened),
                              Q_ARG(QString, QString::fromStdString(site.base() + "/pages/snoop")));
    ASSERT_TRUE(opened);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return testing::Value(site.leaks(), testing::Contains("ran")); }, 30000));
    QTest::qWait(2000);
    const QUrl shown = findItem(top("navigationStack"), "webView")->property("url").toUrl();
    EXPECT_EQ(shown.scheme(), "http");
    EXPECT_THAT(site.leaks(), testing::Each(testing::Not(HasSubstr("root:"))));
}
