#pragma once
// Where the one window opens: on a first run the wide layout where the screen has room for it
// (else the idiom's size), later the frame the person left it at on the last run, always inside
// the screen's available area and never below the smallest size the layouts are drawn for. The
// frame is kept in the preference store, written when the window settles after a move or resize.

#include <optional>

namespace velmora {

class PreferenceStore;

struct WindowFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowFrame&) const = default;
};

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

// What the window manager draws around the window (title bar, borders), in logical pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const FrameMargins&) const = default;
};

// The smallest window every layout is drawn for, in logical pixels.
inline constexpr WindowSize kMinimumWindowSize{360, 600};

// The minimum size, itself shrunk to fit `area` (a screen smaller than it, or the frame a window
// had to open at on such a screen).
WindowSize minimumWindowSize(const WindowFrame& area);

// The part of a screen `output` a window can count on where the window system reports the whole
// output as available (Wayland tells a program nothing of the desktop's panels and docks, and
// places the window below a top bar itself): a tenth of the height, at least 48 pixels, is left
// for them.
WindowFrame roomBesidePanels(const WindowFrame& output);

// A first window on a screen at least kWideScreenWidth wide opens at kWideFirstWindow: wider
// than tall, so the tape stands beside the keypad, with room for a long tape.
inline constexpr int kWideScreenWidth = 1024;
inline constexpr WindowSize kWideFirstWindow{960, 680};

// The frame to open with. `stored` is the last run's frame (none on a first run), `preferred`
// the idiom's size, for a first run on a narrower screen. The result lies inside `available`;
// a new window is centred in it.
WindowFrame placeWindow(const std::optional<WindowFrame>& stored, WindowSize preferred,
                        const WindowFrame& available);

// The window `client` (its own area, without the frame) moved, and shrunk if it must be, so that
// it and the frame `margins` around it lie inside `available`: a title bar above the top of the
// screen can be neither grabbed nor closed. Unchanged when it already fits.
WindowFrame fitWithFrame(const WindowFrame& client, const FrameMargins& margins,
                         const WindowFrame& available);

// The frame under "windowFrame"; none when absent or not four whole numbers with a positive size.
std::optional<WindowFrame> storedWindowFrame(const PreferenceStore& store);
void storeWindowFrame(PreferenceStore& store, const WindowFrame& frame);

// The frame to keep for a window now at `current`. Where the window system places windows
// itself (Wayland), a window's position is not known to it, so the last known position
// (`stored`, else `current`'s) is kept and only the size is taken: a run on Wayland does not
// lose where the window sits on X11.
WindowFrame frameToKeep(const std::optional<WindowFrame>& stored, const WindowFrame& current,
                        bool positionKnown);

} // namespace velmora
