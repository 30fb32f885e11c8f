#pragma once
// The keypad's two arrangements as stored under "mode_type": 1 is the right-handed one; every
// other value is the left-handed one, for which Velmora stores 2.

#include "base/Translatable.h"

#include <cstdint>
#include <string_view>

namespace velmora {

class PreferenceStore;

namespace KeypadMode {

inline constexpr std::int64_t right = 1;
inline constexpr std::int64_t left = 2;

std::int64_t stored(const PreferenceStore& store);
// "Right" for 1, "Left" for anything else.
constexpr std::string_view label(std::int64_t mode) {
    return mode == right ? VELMORA_TEXT("Settings", "Right") : VELMORA_TEXT("Settings", "Left");
}

} // namespace KeypadMode

} // namespace velmora
