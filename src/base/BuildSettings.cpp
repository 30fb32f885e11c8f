/*
 * Starts from the built-in defaults and lets an environment value replace one once accept has
 * passed it. An empty string is accept's refusal, on which fromEnvironment reports the variable
 * and keeps the default. One pattern cuts web addresses into scheme, host, port and rest, which
 * accept then judges separately; isPlaceholder reuses that cut for the host.
 */
#include "base/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <unicode/regex.h>
#include <vector>

namespace velmora {
namespace {

// The capture groups of `pattern` when it matches the whole of `text`; nothing otherwise.
std::optional<std::vector<std::string>> match(const char* pattern, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text); // the matcher keeps it
    icu::RegexMatcher matcher(icu::UnicodeString(pattern), input, UREGEX_CASE_INSENSITIVE, status);
    if (U_FAILURE(status) || !matcher.matches(status) || U_FAILURE(status))
        return std::nullopt;
    std::vector<std::string> groups;
    // groupCount leaves out group 0, the whole match, so counting up to and including it makes
    // indexes equal the pattern's group numbers. A missing port comes back as an empty string.
    for (int32_t i = 0; i <= matcher.groupCount(); ++i) {
        std::string group;
        matcher.group(i, status).toUTF8String(group);
        groups.push_back(std::move(group));
    }
    return groups;
}

// scheme://host[:port] (a DNS name, an IPv4 address or a bracketed IPv6 address), then the rest.
constexpr const char* siteSyntax =
    R"(^(https?)://([a-z0-9.-]+|\[[0-9a-f:.]+\])(:[0-9]{1,5})?(.*)$)";
// What a page may add: a path, query and fragment of URL characters; no blanks, quotes or
// angle brackets.
constexpr const char* pathSyntax = R"(^([/?#][a-z0-9._~!$&'()*+,;=:@/?#%-]*)?$)";
// A plain mail address: nothing that could add recipients or headers to a mailto: address.
constexpr const char* mailSyntax = R"(^[a-z0-9._%+-]+@[a-z0-9-]+(\.[a-z0-9-]+)+$)";
constexpr const char* loopbackSyntax = R"(^(localhost|127(\.[0-9]{1,3}){3}|\[::1\])$)";

const char* expectation(BuildSettings::Kind kind) {
    switch (kind) {
    case BuildSettings::Kind::Mail:
        return "a mail address";
    case BuildSettings::Kind::Text:
        return "one line of text";
    default:
        return "https, or http to this machine";
    }
}

} // namespace

std::string BuildSettings::accept(Kind kind, std::string_view value) {
    if (kind == Kind::Text) {
        // Without the cast, UTF-8 bytes from 0x80 up could be negative chars and count as control
        // characters.
        const bool oneLine = !value.empty() && std::none_of(value.begin(), value.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        return oneLine ? std::string(value) : "";
    }
    if (kind == Kind::Mail)
        return match(mailSyntax, value) ? std::string(value) : "";
    auto site = match(siteSyntax, value);
    if (!site)
        return "";
    const std::string &scheme = (*site)[1], &host = (*site)[2], &port = (*site)[3],
                      &rest = (*site)[4];
    if (scheme != "https" && !(scheme == "http" && match(loopbackSyntax, host)))
        return "";
    if (kind == Kind::Site)
        return rest.empty() || rest == "/" ? scheme + "://" + host + port : "";
    return match(pathSyntax, rest) ? std::string(value) : "";
}

bool BuildSettings::isPlaceholder(std::string_view address) {
    auto site = match(siteSyntax, address);
    if (!site)
        return false;
    std::string host = (*site)[2];
    for (char& c : host)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A final dot only marks a DNS name as complete, so "shop.invalid." counts like
    // "shop.invalid".
    if (!host.empty() && host.back() == '.')
        host.pop_back();
    constexpr std::string_view reserved = ".invalid";
    // The dot is part of the suffix, so "notinvalid" is no placeholder while "invalid" alone is.
    return host == reserved.substr(1) ||
           (host.size() > reserved.size() && host.ends_with(reserved));
}

BuildSettings BuildSettings::fromEnvironment(const Environment& environment,
                                             const ConsoleSink& console) {
    BuildSettings settings;
    auto read = [&](std::string& field, const char* variable, Kind kind) {
        const char* value = environment ? environment(variable) : nullptr;
        // A variable set to nothing counts as unset and is not reported.
        if (!value || !*value)
            return;
        std::string accepted = accept(kind, value);
        if (accepted.empty())
            reportError(console, std::string(variable) + " is not acceptable (" +
                                     expectation(kind) + "); using " + field);
        else
            field = std::move(accepted);
    };
#define VELMORA_SETTING_READ(field, variable, value, kind)                                         \
    read(settings.field, variable, Kind::kind);
    VELMORA_BUILD_SETTINGS(VELMORA_SETTING_READ)
#undef VELMORA_SETTING_READ
    return settings;
}

} // namespace velmora
