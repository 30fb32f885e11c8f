#include "calculator/ui/KeypadDrag.h"

namespace velmora {

void KeypadDrag::setScreenHeight(double height, bool hasBottomInset) {
    const bool wasDown = isDown() && offset_ != 0;
    hidden_ = -0.49 * height - (hasBottomInset ? 0 : 60);
    if (wasDown)
        offset_ = hidden_;
}

bool KeypadDrag::handlePan(Phase phase, double translation) {
    if (phase == Phase::Began)
        start_ = offset_;
    // The travel is measured from where the keypad was when the drag began, so the keypad
    // follows the finger instead of chasing its own last position.
    const double v = translation + start_;
    const double before = offset_;
    switch (phase) {
    case Phase::Began:
    case Phase::Changed:
        if (v >= 0)
            offset_ = -v;
        break;
    case Phase::Ended:
        if (v > 10)
            offset_ = hidden_;
        else if (v < 10)
            offset_ = 0;
        break;
    }
    return offset_ != before;
}

bool KeypadDrag::dropKeypad() {
    if (isDown())
        return false;
    offset_ = hidden_;
    return true;
}

bool KeypadDrag::resetKeypadPosition() {
    if (offset_ >= 0)
        return false;
    offset_ = 0;
    return true;
}

} // namespace velmora
