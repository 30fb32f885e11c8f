#pragma once

namespace velmora {

// What the calculator engine asks of the screen that shows it. The engine calls these on the
// main thread, in the middle of a key, after its state is already updated.
class CalculatorListener {
public:
    virtual ~CalculatorListener() = default;
    // The tape changed: groups or array (see TapeModel for what changed since the last reload).
    virtual void reloadTape() = 0;
    // A computation just wrote a result; the screen may point the user at the tape.
    virtual void showTableTip() = 0;
    // The input line was cleared; a keypad dragged down comes back into place.
    virtual void resetKeypadPosition() = 0;
    // A long press on a rate key: open the rate editor.
    virtual void openRateEditor() = 0;
    // A digit key was refused: the number already has as many digits as it can take.
    virtual void entryRefused() = 0;
};

} // namespace velmora
