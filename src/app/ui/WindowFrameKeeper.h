#pragma once
// Keeps the window's frame across runs: finds the frame to open with on the screen the window
// was last on, and stores the frame once a move or resize has settled (and when the window
// closes), so that dragging a corner writes the preferences once, not at every step.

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
    QWindow& window_;
    PreferenceStore& store_;
    QTimer settle_;
};

} // namespace velmora
