#pragma once
// Re-writing a date held as text from one ICU date pattern to another, in the device's locale
// and calendar. Parsing is strict: the text must be exactly a date in the first pattern.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The text read with `fromPattern` and written with `toPattern`, or nothing when the text is
// not such a date. `locale` is an ICU locale name ("en_US"); empty means the device's.
// Numbers in the text are read as ASCII digits whatever the locale, as services send them.
std::optional<std::string> reformatDate(std::string_view text, std::string_view fromPattern,
                                        std::string_view toPattern, std::string_view locale = {});

} // namespace velmora
