#pragma once
// Writing CSV (RFC 4180) one field at a time, through libcsv: what velmora-lookup's report and
// the tape export both write.

#include <string>
#include <string_view>

namespace velmora {

enum class CsvQuoting {
    Always,     // every field in quotes
    WhenNeeded, // only a field with a comma, a quote or a line break, so numbers stay numbers
};

std::string csvField(std::string_view text, CsvQuoting quoting = CsvQuoting::WhenNeeded);

// A field of outside or free text, safe in a spreadsheet and on a terminal: control characters
// go (withoutControlCharacters), and one that starts with "=", "+", "-", "@", a tab or a
// carriage return, also after leading spaces, which a spreadsheet would run as a formula, gets
// a leading apostrophe so that it stays text.
std::string csvTextField(std::string_view text, CsvQuoting quoting = CsvQuoting::WhenNeeded);

// `text` without the C0 controls (ESC, tab and line breaks among them), DEL and the C1 controls
// (U+0080 to U+009F), which a terminal would obey rather than show.
std::string withoutControlCharacters(std::string_view text);

} // namespace velmora
