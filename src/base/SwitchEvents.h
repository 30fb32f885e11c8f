#pragma once
// The usage events of the settings switches: a switch logs its prefix followed by "true" or
// "false" as it turns. Spelled once, so that a setting logs the same whether it was turned in
// the side menu or from the keyboard.

#include <string_view>

namespace velmora::SwitchEvent {

inline constexpr std::string_view interState = "igst_enable_";
inline constexpr std::string_view carryFullPrecision = "exact_enable_";
inline constexpr std::string_view keepTape = "keeptape_enable_";

} // namespace velmora::SwitchEvent
