#pragma once
// Keeps the window's frame across runs: finds the frame to open with on the screen the window
// was last on, and stores the frame once a move or resize has settled (and when the window
// closes), so that dragging a corner writes the preferences once, not at every step; and
// whether the window is maximised, as that changes. Once the
// window manager has put its frame around the shown window, the frame is fitted inside the
// screen's available area, title bar included.

#include "app/WindowPlacement.h"

#include <QObject>
#include <QTimer>

class QWindow;

namespace velmora {

class PreferenceStore;

class WindowFrameKeeper : public QObject {
    Q_OBJECT

public:
    // `preferred` is the idiom's size, used when no frame is stored.
    static WindowFrame openingFrame(const PreferenceStore& store, WindowSize preferred);

    WindowFrameKeeper(QWindow& window, PreferenceStore& store, int settleMs = 500);
    ~WindowFrameKeeper() override;

    // Stores the current frame at once (a maximised or full-screen window keeps the last
    // ordinary frame, which is what it returns to).
    void saveNow();

private:
    // The frame's margins are known some time after the window is first shown, and nothing
    // signals when: asked a few times, then left (a window manager that draws no frame).
    void fitFrameOnce();

    QWindow& window_;
    PreferenceStore& store_;
    QTimer settle_;
    QTimer framed_;
    int framedTries_ = 0;
};

} // namespace velmora
