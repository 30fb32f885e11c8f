/*
 * Escapes an address byte by byte, keeping the characters of a query and the escapes already
 * present.
 */
#include "lookup/http/UrlEncoding.h"

#include <cctype>

namespace velmora {

namespace {

// Spelled out because std::isalnum follows the locale and could let bytes above 127 through.
bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isHexDigit(char c) {
    // The cast matters: a negative char is undefined behaviour for std::isxdigit.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isQueryAllowed(unsigned char c) {
    if (isAsciiAlnum(c))
        return true;
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case ':':
    case '@':
    case '/':
    case '?':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string encodeAddress(std::string_view address) {
    std::string out;
    out.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        auto c = static_cast<unsigned char>(address[i]);
        // Both digits must exist, so a trailing "%" is escaped itself: "a b%20c%" becomes
        // "a%20b%20c%25". The kept digits pass as ordinary characters on the next two rounds.
        bool validEscape = c == '%' && i + 2 < address.size() && isHexDigit(address[i + 1]) &&
                           isHexDigit(address[i + 2]);
        if (isQueryAllowed(c) || validEscape)
            out += address[i];
        else
            appendPercentEscape(out, c);
    }
    return out;
}

} // namespace velmora
