#pragma once
// The language of the user interface: the one the person chose in the side menu ("en", "hi"),
// or with "system" (and by default) the one the environment names, as gettext reads it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class PreferenceStore;

namespace Language {

inline constexpr std::string_view system = "system";
inline constexpr std::string_view english = "en";
inline constexpr std::string_view hindi = "hi";

// What an environment variable holds, or nothing when it is unset.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment processEnvironment();

// "hi" or "en" from LANGUAGE (a colon-separated list, the first language we have wins, ignored
// under the C locale), else from the first of LC_ALL, LC_MESSAGES and LANG that is set; English
// for any other language.
std::string fromEnvironment(const Environment& environment);
// The stored choice, with "system" or anything unknown read from the environment.
std::string chosen(const PreferenceStore& store, const Environment& environment);

} // namespace Language
} // namespace velmora
