/*
 * Keeps a right-or-left flag in step with the stored keypad mode, and passes a tapped mode to the
 * presenter and then to the store.
 */
#include "settings/ui/KeypadModeVC.h"

#include "base/PreferenceKeys.h"
#include "settings/KeypadMode.h"

namespace velmora {

KeypadModeVC::KeypadModeVC(const SettingsContext& context, CompletionHandler isCompletionHandlar,
                           QObject* parent)
    : BottomSheetVC(context.queue, context.tablet, context.tablet ? -675 : -450, parent),
      context_(context), isCompletionHandlar_(std::move(isCompletionHandlar)),
      rightSelected_(KeypadMode::stored(context.store) == KeypadMode::right) {}

int KeypadModeVC::rightMode() {
    return static_cast<int>(KeypadMode::right);
}
int KeypadModeVC::leftMode() {
    return static_cast<int>(KeypadMode::left);
}

void KeypadModeVC::select(bool right) {
    if (right == rightSelected_)
        return;
    rightSelected_ = right;
    emit selectionChanged();
}

// Reads the mode again, since it may have changed after construction.
void KeypadModeVC::loaded() {
    select(KeypadMode::stored(context_.store) == KeypadMode::right);
}

void KeypadModeVC::buttonTapped(int mode) {
    // The flag only tells right from everything else; the number itself is reported and stored as
    // given, so the buttons should send rightMode() or leftMode().
    select(mode == KeypadMode::right);
    if (isCompletionHandlar_)
        isCompletionHandlar_(mode);
    context_.store.set(PreferenceKey::modeType, Value(static_cast<std::int64_t>(mode)));
}

} // namespace velmora
