/*
 * Escapes text byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é" gives
 * "%C3%A9".
 */
#include "base/PercentEncoding.h"

namespace velmora {

void appendPercentEscape(std::string& out, unsigned char byte) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '%';
    // High four bits first: '/' is 0x2F, giving "%2F".
    out += hex[byte >> 4];
    out += hex[byte & 0x0F];
}

std::string percentEncode(std::string_view text, std::string_view kept) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // A zero byte is escaped even if kept contains one.
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || (c != 0 && kept.find(ch) != kept.npos);
        if (plain)
            out += ch;
        else
            appendPercentEscape(out, c);
    }
    return out;
}

std::string percentEncodeComponent(std::string_view text) {
    return percentEncode(text, "-_~");
}

} // namespace velmora
