/*
 * Checks the arithmetic that decides where the main window opens and which frame is remembered for
 * the next run. placeWindow turns a stored frame or a preferred size into a frame inside the
 * available area, fitWithFrame then makes room for the title bar and borders, and roomBesidePanels
 * shortens an output whose panels are not reported. The other tests cover the minimum size and the
 * way a frame goes into the preference store and comes back, malformed values included. The
 * placement functions work on plain numbers, so no window is opened.
 */
#include "app/WindowPlacement.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace velmora;

namespace {

constexpr WindowSize phone{400, 860};
constexpr WindowSize tablet{768, 1024};
// A 1366 × 768 laptop with a 28-pixel panel at the top.
constexpr WindowFrame laptop{0, 28, 1366, 740};
constexpr WindowFrame fullHd{0, 0, 1920, 1080};

// One row of the table: without a stored frame the case is a first run, and the preferred size
// then matters only where the wide layout does not apply.
struct PlacementCase {
    const char* name;
    std::optional<WindowFrame> stored;
    WindowSize preferred;
    WindowFrame available;
    WindowFrame expected;
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FitsTheAvailableArea) {
    const PlacementCase& c = GetParam();
    const WindowFrame frame = placeWindow(c.stored, c.preferred, c.available);
    // The exact frame is compared first; the four checks after it state the rule behind every row,
    // that no edge leaves the available area, so a wrongly written expectation is noticed as well.
    EXPECT_EQ(frame, c.expected);
    EXPECT_GE(frame.x, c.available.x);
    EXPECT_GE(frame.y, c.available.y);
    EXPECT_LE(frame.x + frame.width, c.available.x + c.available.width);
    EXPECT_LE(frame.y + frame.height, c.available.y + c.available.height);
}

// From 1024 pixels of width a first run gets the wide 960 x 680, otherwise the preferred size,
// centred either way. On the laptop x = (1366 - 960) / 2 = 203 and y = 28 + (740 - 680) / 2 = 58.
// A stored frame is not centred: its size is brought between the minimum and the area, then its
// position is moved just far enough. The frame at 2500, -400 thus lands at x = 1366 - 400 = 966
// and y = 28, and 200 x 300 grows to 360 x 600.
INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, Placement,
    testing::Values(PlacementCase{"first run on a laptop: the wide layout, centred",
                                  std::nullopt,
                                  phone,
                                  laptop,
                                  {203, 58, 960, 680}},
                    PlacementCase{"first run on full HD: the wide layout, centred",
                                  std::nullopt,
                                  phone,
                                  fullHd,
                                  {480, 200, 960, 680}},
                    PlacementCase{
                        "tablet on a laptop", std::nullopt, tablet, laptop, {203, 58, 960, 680}},
                    PlacementCase{"first run on a 1024 x 600 netbook: wide, as tall as it allows",
                                  std::nullopt,
                                  phone,
                                  WindowFrame{0, 0, 1024, 600},
                                  {32, 0, 960, 600}},
                    PlacementCase{"first run on a screen under 1024 wide: the idiom's size",
                                  std::nullopt,
                                  phone,
                                  WindowFrame{0, 0, 1000, 900},
                                  {300, 20, 400, 860}},
                    PlacementCase{"last frame restored as it was",
                                  WindowFrame{100, 60, 1200, 700},
                                  phone,
                                  laptop,
                                  {100, 60, 1200, 700}},
                    PlacementCase{"last frame from a bigger screen shrinks and moves in",
                                  WindowFrame{900, 200, 1800, 1000},
                                  phone,
                                  laptop,
                                  {0, 28, 1366, 740}},
                    PlacementCase{"last frame on a screen that is gone moves back",
                                  WindowFrame{2500, -400, 400, 700},
                                  phone,
                                  laptop,
                                  {966, 28, 400, 700}},
                    PlacementCase{"never smaller than the layouts allow",
                                  WindowFrame{10, 40, 200, 300},
                                  phone,
                                  laptop,
                                  {10, 40, 360, 600}},
                    PlacementCase{"a screen smaller than the minimum wins over it",
                                  std::nullopt,
                                  phone,
                                  WindowFrame{0, 0, 800, 480},
                                  {200, 0, 400, 480}},
                    PlacementCase{"a second monitor's offsets are kept",
                                  WindowFrame{2000, 100, 500, 700},
                                  phone,
                                  WindowFrame{1920, 32, 1280, 992},
                                  {2000, 100, 500, 700}}));

// The window as it opened, once the window manager has put its frame around it: the frame
// (title bar 20, borders 1, 1, 5, as a common window manager draws them) fits too.
TEST(WindowPlacement, TheFrameAroundTheWindowFitsTheAvailableAreaToo) {
    // The order is left, top, right, bottom, as the four edge checks below use them.
    constexpr FrameMargins margins{1, 20, 1, 5};
    constexpr WindowFrame bare{0, 0, 1366, 768}; // a laptop screen with no panel
    struct Row {
        const char* name;
        WindowFrame client;
        WindowFrame available;
        WindowFrame expected;
    };
    // The client area may take what the margins leave: on the bare screen 768 - 20 - 5 = 743 high
    // and 1366 - 1 - 1 = 1364 wide. Under the panel the top is 28 + 20 = 48 and the height 740 -
    // 25 = 715. A window over the right edge keeps its width and moves to 1366 - 1 - 400 = 965.
    const Row rows[] = {
        {"the phone window at the top of a bare laptop screen: moved down and shortened",
         {483, 0, 400, 768},
         bare,
         {483, 20, 400, 743}},
        {"under a panel: below the panel and the title bar",
         {483, 28, 400, 740},
         laptop,
         {483, 48, 400, 715}},
        {"already inside with its frame: unchanged",
         {100, 100, 400, 600},
         bare,
         {100, 100, 400, 600}},
        {"off the right edge: moved in", {1200, 100, 400, 600}, bare, {965, 100, 400, 600}},
        {"wider than the screen: as wide as the frame leaves",
         {-50, 40, 1500, 600},
         bare,
         {1, 40, 1364, 600}},
    };
    for (const Row& r : rows) {
        const WindowFrame fitted = fitWithFrame(r.client, margins, r.available);
        EXPECT_EQ(fitted, r.expected) << r.name;
        // These checks measure the outer frame, client area plus margins, and not the client area
        // alone.
        EXPECT_GE(fitted.x - margins.left, r.available.x) << r.name;
        EXPECT_GE(fitted.y - margins.top, r.available.y) << r.name;
        EXPECT_LE(fitted.x + fitted.width + margins.right, r.available.x + r.available.width)
            << r.name;
        EXPECT_LE(fitted.y + fitted.height + margins.bottom, r.available.y + r.available.height)
            << r.name;
    }
    // Without a frame (a window manager that draws none, or none yet) nothing moves.
    EXPECT_EQ(fitWithFrame({483, 0, 400, 768}, {}, bare), (WindowFrame{483, 0, 400, 768}));
}

// Wayland reports a whole output as available, and its compositor puts the window below its own
// top bar: the first window, title bar and all, keeps clear of the panels it cannot see.
TEST(WindowPlacement, OnAnOutputWithUnseenPanelsTheWindowLeavesThemRoom) {
    constexpr FrameMargins titleBar{3, 30, 3, 3}; // Qt's own decoration on Wayland
    struct Row {
        WindowFrame output;
        int roomHeight;
        int frameHeight; // of the first window's frame, title bar included
    };
    // The room gives up a tenth of the height, rounded down, but at least 48 pixels: 768 - 76 =
    // 692, and 400 - 48 = 352 because a tenth would be just 40. The wide window needs 680 + 30 + 3
    // = 713 with its frame, so it keeps its height in a room of 972 and is cut to the whole room
    // in one of 666.
    const Row rows[] = {
        {{0, 0, 1280, 740}, 666, 666},      // a 740-pixel output: the window was cut off here
        {{0, 0, 1366, 768}, 692, 692},      // a laptop
        {{0, 0, 1920, 1080}, 972, 713},     // room enough: the wide window's own height
        {{0, 0, 1024, 400}, 352, 352},      // a tiny output: 48 pixels at least
        {{1920, 0, 2560, 1440}, 1296, 713}, // a second output
    };
    for (const Row& r : rows) {
        const WindowFrame room = roomBesidePanels(r.output);
        EXPECT_EQ(room, (WindowFrame{r.output.x, r.output.y, r.output.width, r.roomHeight}));
        // The same two steps in the same order as an opening window needs: place it in the room
        // first, then shrink it for the title bar, since placeWindow knows nothing of margins.
        const WindowFrame opened = placeWindow(std::nullopt, {400, 860}, room);
        const WindowFrame framed = fitWithFrame(opened, titleBar, room);
        EXPECT_EQ(framed.height + titleBar.top + titleBar.bottom, r.frameHeight) << r.output.height;
    }
    // Taking 48 from 30 would give a negative height; the result stops at zero.
    EXPECT_EQ(roomBesidePanels({0, 0, 800, 30}).height, 0);
}

TEST(WindowPlacement, MinimumIsThreeSixtyBySixHundredUnlessTheScreenIsSmaller) {
    EXPECT_EQ(minimumWindowSize(laptop), (WindowSize{360, 600}));
    // Each dimension is limited on its own: the height drops to 560 while the width stays at 360.
    EXPECT_EQ(minimumWindowSize(WindowFrame{0, 0, 1024, 560}), (WindowSize{360, 560}));
}

TEST(WindowPlacement, FrameSurvivesTheStore) {
    PreferenceStore store(PreferenceStore::InMemory{});
    EXPECT_EQ(storedWindowFrame(store), std::nullopt);
    // The negative x has to survive, as a window may lie partly off the screen; fitting it is left
    // to placeWindow.
    storeWindowFrame(store, {-20, 35, 1024, 700});
    EXPECT_EQ(storedWindowFrame(store), (WindowFrame{-20, 35, 1024, 700}));
}

TEST(WindowPlacement, WithoutAKnownPositionOnlyTheSizeIsKept) {
    const WindowFrame stored{100, 60, 500, 700};
    const WindowFrame now{0, 0, 640, 800};
    EXPECT_EQ(frameToKeep(stored, now, true), now);
    // With the position unknown, x and y come from the stored frame and the size from the current
    // one. If nothing is stored, the current frame is taken whole.
    EXPECT_EQ(frameToKeep(stored, now, false), (WindowFrame{100, 60, 640, 800}));
    EXPECT_EQ(frameToKeep(std::nullopt, now, false), now);
}

TEST(WindowPlacement, MalformedStoredFramesAreIgnored) {
    PreferenceStore store(PreferenceStore::InMemory{});
    const Value::Dictionary good{
        {"x", Value(1)}, {"y", Value(2)}, {"width", Value(500)}, {"height", Value(700)}};
    auto with = [&](const char* field, Value v) {
        // Works on a copy of the good frame, so each bad value differs from it in a single field
        // and the changes do not add up.
        Value::Dictionary d = good;
        d[field] = std::move(v);
        return Value(d);
    };
    // Covers a value that is no dictionary, sizes of zero and below, a string, a fraction, and 2
    // to the power of 40, which does not fit a 32-bit int. One bad field discards the whole frame;
    // the good fields are not used by themselves.
    for (const Value& bad : {Value("400x860"), with("width", Value(0)), with("height", Value(-5)),
                             with("x", Value("left")), with("y", Value(3.5)),
                             with("width", Value(int64_t{1} << 40))}) {
        store.set(PreferenceKey::windowFrame, bad);
        EXPECT_EQ(storedWindowFrame(store), std::nullopt);
    }
    Value::Dictionary missing = good;
    missing.erase("height");
    store.set(PreferenceKey::windowFrame, Value(missing));
    EXPECT_EQ(storedWindowFrame(store), std::nullopt);
}

} // namespace
