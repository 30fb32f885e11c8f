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

// A field of outside or free text: one that starts with "=", "+", "-" or "@", which a
// spreadsheet would run as a formula, gets a leading apostrophe so that it stays text.
std::string csvTextField(std::string_view text, CsvQuoting quoting = CsvQuoting::WhenNeeded);

} // namespace velmora
