/*
 * Turns a text into one CSV field. For free text the order matters: control characters go first,
 * so none can hide a leading formula sign, then the apostrophe is added, and quoting comes last to
 * enclose both.
 */
#include "base/CsvText.h"

#include <csv.h>

namespace velmora {

std::string csvField(std::string_view text, CsvQuoting quoting) {
    if (quoting == CsvQuoting::WhenNeeded &&
        text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    // The first call only measures: a"b takes 6 bytes, with its quote doubled and two around it.
    std::string out(csv_write(nullptr, 0, text.data(), text.size()), '\0');
    csv_write(out.data(), out.size(), text.data(), text.size());
    return out;
}

std::string csvTextField(std::string_view text, CsvQuoting quoting) {
    const std::string plain = withoutControlCharacters(text);
    // Spreadsheets skip leading spaces before they look for a formula.
    const std::size_t start = plain.find_first_not_of(' ');
    // "-5" becomes "'-5" too, so numbers meant to stay numbers belong in csvField.
    if (start != std::string::npos &&
        std::string_view("=+-@\t\r").find(plain[start]) != std::string_view::npos)
        return csvField("'" + plain, quoting);
    return csvField(plain, quoting);
}

std::string withoutControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            continue;
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (byte == 0xC2 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // Skips the second byte as well, which alone would be broken UTF-8.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace velmora
