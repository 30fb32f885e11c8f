#include "base/BuildSettings.h"

#include <cstdlib>
#include <regex>

namespace velmora {
namespace {

// scheme://host[:port] with a DNS name, an IPv4 address or a bracketed IPv6 address.
const std::regex& siteSyntax() {
    static const std::regex syntax(
        R"(^(https?)://([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?)");
    return syntax;
}

bool isLoopback(const std::string& host) {
    static const std::regex loopback(R"(^(localhost|127(\.[0-9]{1,3}){3}|\[::1\])$)",
                                     std::regex::icase);
    return std::regex_match(host, loopback);
}

} // namespace

std::string BuildSettings::accept(Kind kind, std::string_view value) {
    std::string text(value);
    if (kind == Kind::Mail) {
        // Nothing that could add recipients or headers to a mailto: address.
        static const std::regex mail(R"(^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$)");
        return std::regex_match(text, mail) ? text : "";
    }
    std::smatch site;
    if (!std::regex_search(text, site, siteSyntax()))
        return "";
    if (site[1] == "http" && !isLoopback(site[2]))
        return "";
    std::string rest = site.suffix();
    if (kind == Kind::Site) {
        if (!rest.empty() && rest != "/")
            return "";
        return site.str(0);
    }
    // A page may add a path and query of URL characters; no blanks, quotes or angle brackets.
    static const std::regex pathAndQuery(R"(^([/?#][A-Za-z0-9._~!$&'()*+,;=:@/?#%-]*)?$)");
    return std::regex_match(rest, pathAndQuery) ? text : "";
}

BuildSettings BuildSettings::fromEnvironment(const Environment& environment,
                                             const ConsoleSink& console) {
    BuildSettings settings;
    auto read = [&](std::string& field, const char* variable, Kind kind) {
        const char* value = environment ? environment(variable) : nullptr;
        if (!value || !*value)
            return;
        std::string accepted = accept(kind, value);
        if (accepted.empty())
            reportError(console, std::string(variable) + " is not an acceptable address (" +
                                     (kind == Kind::Mail ? "a mail address"
                                                         : "https, or http to this machine") +
                                     "); using " + field);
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
