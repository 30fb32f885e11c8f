/*
 * Turns a calculator state into text, either a right-aligned tape or a single line of JSON. The
 * tape takes two passes, one to find the widest line and one to pad the lines to it.
 */
#include "cli/VelmoraCalcOutput.h"

#include "calculator/CalculatorText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace velmora::cli {

namespace {

// Padding counts characters because one UTF-8 character can take several bytes. A line wider than
// the width gets none; without that test the unsigned subtraction would wrap.
void appendAligned(std::string& out, const std::string& line, std::size_t width) {
    std::size_t chars = calctext::charCount(line);
    out.append(width > chars ? width - chars : 0, ' ');
    out += line;
    out += '\n';
}

} // namespace

std::string renderTape(const CalculatorState& state) {
    std::vector<const Calculation*> calculations;
    // The array is drawn only when there are no groups.
    if (state.groups.empty()) {
        if (!state.array.empty())
            calculations.push_back(&state.array);
    } else {
        for (const Calculation& calculation : state.groups)
            calculations.push_back(&calculation);
    }

    std::size_t width = calctext::charCount(state.inputLine);
    for (const Calculation* calculation : calculations)
        for (const std::string& line : *calculation)
            width = std::max(width, calctext::charCount(line));
    // A lone "0" still gets 11 spaces and a rule of 12 dashes.
    width = std::max<std::size_t>(width, 12);

    std::string out;
    for (std::size_t i = 0; i < calculations.size(); ++i) {
        if (i > 0)
            out += '\n';
        for (const std::string& line : *calculations[i])
            appendAligned(out, line, width);
    }
    out.append(width, '-');
    out += '\n';
    appendAligned(out, state.inputLine, width);
    if (!state.memoryString.empty())
        appendAligned(out, "M " + calctext::join(state.memoryString, ""), width);
    return out;
}

std::string renderJson(const CalculatorState& state) {
    nlohmann::ordered_json out;
    out["inputLine"] = state.inputLine;
    out["groups"] = state.groups;
    out["array"] = state.array;
    out["memory"] = state.memoryString;
    out["count"] = state.count;
    // An indent of -1 keeps the object on one line, and invalid UTF-8 is replaced instead of
    // throwing.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace velmora::cli
