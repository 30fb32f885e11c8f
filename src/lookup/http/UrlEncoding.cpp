#include "lookup/http/UrlEncoding.h"

#include <cctype>

namespace velmora {

namespace {

bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

void appendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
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

std::string percentEncodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (isAsciiAlnum(c) || c == '-' || c == '_' || c == '~')
            out += ch;
        else
            appendEscaped(out, c);
    }
    return out;
}

std::string encodeAddress(std::string_view address) {
    std::string out;
    out.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        auto c = static_cast<unsigned char>(address[i]);
        bool validEscape = c == '%' && i + 2 < address.size() && isHexDigit(address[i + 1]) &&
                           isHexDigit(address[i + 2]);
        if (isQueryAllowed(c) || validEscape)
            out += address[i];
        else
            appendEscaped(out, c);
    }
    return out;
}

} // namespace velmora
