#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The region code of a locale name ("en_IN" → "IN"); empty when it names none, as the C and
// POSIX locales of a bare system do.
std::string regionOfLocale(std::string_view locale);

// The region of the person's locale, as ICU reads it from the environment.
std::string deviceRegionCode();

} // namespace velmora
