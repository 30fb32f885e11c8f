/*
 * Settles the interface language as "hi" or "en": a stored choice of either wins, and anything
 * else is decided by environment variables. These are read through a function passed in, so the
 * rules do not depend on the real process environment.
 */
#include "settings/Language.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <cstdlib>

namespace velmora::Language {

namespace {

// The language part of a POSIX locale or a LANGUAGE entry: "hi_IN.UTF-8" gives "hi".
std::string_view languageOf(std::string_view name) {
    return name.substr(0, name.find_first_of("_.@"));
}

std::optional<std::string> ours(std::string_view name) {
    const std::string_view language = languageOf(name);
    if (language == hindi || language == english)
        return std::string(language);
    return std::nullopt;
}

} // namespace

Environment processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // A std::string must not be built from the null pointer that getenv returns for an unset
        // variable.
        if (!value)
            return std::nullopt;
        return std::string(value);
    };
}

std::string fromEnvironment(const Environment& environment) {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = environment(variable);
        // An empty variable counts as unset, and the next one is tried.
        if (value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    // As gettext does: LANGUAGE outranks the locale, except where the locale is "C".
    const std::string_view base = languageOf(locale);
    // "C.UTF-8" counts as the C locale too, and so does having none of the three variables set;
    // LANGUAGE is then ignored.
    const bool cLocale = base.empty() || base == "C" || base == "POSIX";
    if (const std::optional<std::string> list = environment("LANGUAGE"); list && !cLocale) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const auto language = ours(rest.substr(0, colon)))
                return *language;
            // With "fr:hi:en", "fr" is skipped and "hi" returned; after the last entry the rest
            // becomes empty and ends the loop.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return ours(locale).value_or(std::string(english));
}

std::string chosen(const PreferenceStore& store, const Environment& environment) {
    const std::string stored =
        store.stringValue(PreferenceKey::language).value_or(std::string(system));
    if (stored == hindi || stored == english)
        return stored;
    return fromEnvironment(environment);
}

} // namespace velmora::Language
