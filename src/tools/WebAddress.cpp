/*
 * Decides by text alone whether an address is an absolute web address; nothing is resolved or
 * fetched. The scheme is matched first, then blanks and control characters are ruled out and a
 * host is looked for. The accepting variant adds a console line on refusal.
 */
#include "tools/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace velmora {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

} // namespace

bool isWebPageAddress(std::string_view address) {
    std::string_view rest;
    if (startsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (startsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    // Compared as unsigned, since bytes from 0x80 up would be negative in a signed char and count
    // as control characters.
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    // The host: up to the first "/", "?" or "#", and not empty.
    const auto hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const auto at = authority.rfind('@');
    const std::string_view host =
        at == std::string_view::npos ? authority : authority.substr(at + 1);
    return clean && !host.empty() && host.front() != ':';
}

bool acceptWebPageAddress(std::string_view address, const ConsoleSink& console) {
    if (isWebPageAddress(address))
        return true;
    reportError(console, "not a web page address, not opened: \"" + std::string(address) + "\"");
    return false;
}

} // namespace velmora
