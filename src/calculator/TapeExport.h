#pragma once
// The tape as data for export and print: every line the tape shows, with the calculation it
// belongs to, what kind of line it is and the number it stands for; and the same as CSV.

#include "calculator/CalculatorEngine.h"

#include <string>
#include <vector>

namespace velmora {

struct TapeLine {
    std::size_t calculation = 0; // numbered from 1, oldest first
    std::string text;            // as the tape shows it
    std::string kind;            // number, operator, result, gst, cgst, sgst, igst, percent, markup
    std::string value;           // the number as plain text ("1180", "-12.5"), "" for "Error"
    // What the line brings to its calculation, signed, as plain text: an entry or "+ 250"
    // positive, "- 50" negative, a GST step its tax (taken out: negative), a percent or mark-up
    // step what it adds; "" for lines that add nothing (× and ÷ lines, results, the tax's
    // halves). The amounts of a calculation that only adds and subtracts sum to its result.
    std::string amount;
};

// The lines the tape shows (a first calculation in progress while nothing is filed).
std::vector<TapeLine> tapeLines(const CalculatorState& state);

// RFC 4180 with a header row: calculation, line, kind, value, amount; CRLF line ends, UTF-8. A
// line that starts with "=", "+", "-" or "@" gets a leading apostrophe so that a spreadsheet
// shows it rather than running it; value and amount stay plain numbers.
std::string tapeCsv(const CalculatorState& state);

} // namespace velmora
