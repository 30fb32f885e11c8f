#include "calculator/TapeExport.h"

#include "base/CsvText.h"
#include "calculator/CalculatorText.h"

namespace velmora {

using namespace calctext;

namespace {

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
    const std::size_t equals = line.rfind('=');
    std::string_view number =
        equals == std::string_view::npos ? lastPart(line) : trimmed(line.substr(equals + 1));
    std::string plain = withoutCommas(number);
    return parsePlainNumber(plain) ? plain : std::string();
}

} // namespace

std::vector<TapeLine> tapeLines(const CalculatorState& state) {
    std::vector<const Calculation*> shown;
    if (state.groups.empty())
        shown.push_back(&state.array);
    for (const Calculation& calculation : state.groups)
        shown.push_back(&calculation);
    std::vector<TapeLine> lines;
    for (std::size_t c = 0; c < shown.size(); ++c)
        for (const std::string& text : *shown[c])
            lines.push_back({c + 1, text, kindOf(text), valueOf(text)});
    return lines;
}

std::string tapeCsv(const CalculatorState& state) {
    std::string out = "calculation,line,kind,value\r\n";
    for (const TapeLine& line : tapeLines(state)) {
        out += std::to_string(line.calculation);
        out += ',';
        out += csvTextField(line.text);
        out += ',';
        out += line.kind;
        out += ',';
        out += csvField(line.value);
        out += "\r\n";
    }
    return out;
}

} // namespace velmora
