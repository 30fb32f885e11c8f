/*
 * Reads the tape's lines back into data by looking at their text alone. tapeLines() walks the
 * calculations and, for each line, finds first its kind, then its number, then from both the
 * signed amount it adds; tapeCsv() writes those rows out.
 */
#include "calculator/TapeExport.h"

#include "base/CsvText.h"
#include "calculator/CalculatorText.h"

namespace velmora {

using namespace calctext;

namespace {

// The order of the tests matters: "CGST" also contains "GST", so the tax's halves must be
// recognised before the general test. What is left is told apart by its parts: "+ 3" is an
// operator line, "12" a number.
std::string kindOf(std::string_view line) {
    if (line.starts_with("= "))
        return "result";
    if (line.starts_with("CGST"))
        return "cgst";
    if (line.starts_with("SGST"))
        return "sgst";
    if (line.starts_with("IGST"))
        return "igst";
    if (contains(line, "GST"))
        return "gst";
    if (contains(line, "MU"))
        return "markup";
    if (contains(line, "%"))
        return "percent";
    return partCount(line) > 1 ? "operator" : "number";
}

// The number a line ends with: a step's amount after its last "=", an operand, a number.
std::string valueOf(std::string_view line) {
    // The last "=" counts: "= 1,180.00" gives "1180.00". Without one the last part is taken, so "+
    // 1,250" gives "1250". Text that does not parse as a number gives an empty value.
    const std::size_t equals = line.rfind('=');
    std::string_view number =
        equals == std::string_view::npos ? lastPart(line) : trimmed(line.substr(equals + 1));
    std::string plain = withoutCommas(number);
    return parsePlainNumber(plain) ? plain : std::string();
}

// Works on the text, so the digits stay as shown: "50" becomes "-50" and "-50" becomes "50". A
// plain "0" is kept to avoid "-0".
std::string negated(const std::string& plain) {
    if (plain.empty() || plain == "0")
        return plain;
    return plain.starts_with('-') ? plain.substr(1) : "-" + plain;
}

// What a line of `kind` brings to its calculation (see TapeLine::amount). `first` tells the
// line that starts a calculation, whose figure is where the sum starts (a carried result too).
std::string amountOf(std::string_view line, const std::string& kind, const std::string& value,
                     bool first) {
    if (value.empty())
        return "";
    // Comes before the tests of kind, since a carried "= 15" would otherwise count as a result and
    // bring nothing. For 12, "+ 3", "= 15" the amounts are 12, 3 and none.
    if (first)
        return value;
    const std::string_view op = firstPart(line);
    if (kind == "operator" && (op == "+" || op == "-"))
        return op == "-" ? negated(value) : value;
    if (kind == "gst" || kind == "percent" || kind == "markup") {
        if (op == "-")
            return negated(value);
        if (op == "+")
            return value;
    }
    return "";
}

} // namespace

std::vector<TapeLine> tapeLines(const CalculatorState& state) {
    // Pointers spare a copy of each calculation; they point into `state` and are used only during
    // this call.
    std::vector<const Calculation*> shown;
    if (state.groups.empty())
        shown.push_back(&state.array);
    for (const Calculation& calculation : state.groups)
        shown.push_back(&calculation);
    std::vector<TapeLine> lines;
    for (std::size_t c = 0; c < shown.size(); ++c)
        for (std::size_t i = 0; i < shown[c]->size(); ++i) {
            const std::string& text = (*shown[c])[i];
            TapeLine line{c + 1, text, kindOf(text), valueOf(text), ""};
            line.amount = amountOf(text, line.kind, line.value, i == 0);
            lines.push_back(std::move(line));
        }
    return lines;
}

std::string tapeCsv(const CalculatorState& state) {
    std::string out = "calculation,line,kind,value,amount\r\n";
    for (const TapeLine& line : tapeLines(state)) {
        out += std::to_string(line.calculation);
        out += ',';
        out += csvTextField(line.text);
        out += ',';
        // Needs no quoting: kindOf() returns only fixed words without commas or quotes.
        out += line.kind;
        out += ',';
        out += csvField(line.value);
        out += ',';
        out += csvField(line.amount);
        out += "\r\n";
    }
    return out;
}

} // namespace velmora
