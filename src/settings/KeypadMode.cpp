/*
 * Reads the stored keypad arrangement as it is, without mapping unknown values to left or right.
 */
#include "settings/KeypadMode.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

namespace velmora::KeypadMode {

std::int64_t stored(const PreferenceStore& store) {
    return store.integerValue(PreferenceKey::modeType);
}

} // namespace velmora::KeypadMode
