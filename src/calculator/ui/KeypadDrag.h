#pragma once
// Where the keypad sits: its offset c is 0 in place and negative when dragged down; H, the
// hidden offset, drops it by nearly half the screen so more of the tape shows. Plain C++ so
// the rules are testable without a window.

namespace velmora {

class KeypadDrag {
public:
    enum class Phase { Began, Changed, Ended };

    // H = -0.49 x the screen's height, 60 further down without a bottom safe-area inset.
    void setScreenHeight(double height, bool hasBottomInset);

    double offset() const { return offset_; }
    double hiddenOffset() const { return hidden_; }
    bool isDown() const { return offset_ == hidden_; }

    // One step of a drag, `translation` being the finger's vertical travel since the drag began
    // (down is positive). Returns whether the offset changed.
    bool handlePan(Phase phase, double translation);

    // Whether a drag on the tape moves the keypad: always while it is up; once it is down only
    // when the tape is empty, so that a tape with content scrolls instead.
    bool tapePanShouldBegin(bool tapeEmpty) const { return !isDown() || tapeEmpty; }

    // Brings a dropped keypad back; returns whether it moved.
    bool resetKeypadPosition();
    // Drops the keypad as a long drag down would (the keyboard's way); returns whether it moved.
    bool dropKeypad();

private:
    double offset_ = 0;
    double hidden_ = 0;
    double start_ = 0; // the offset when the current drag began
};

} // namespace velmora
