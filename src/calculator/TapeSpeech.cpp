/*
 * Turns one printed tape line into the words a screen reader says. The line is cut at spaces into
 * tokens that are views into the caller's text. Each token is tested in a fixed order: equals
 * sign, lone percent sign, operator, MU, rate ending in a percent sign; whatever matches none of
 * these is said as printed. An empty line gives an empty string.
 */
#include "calculator/TapeSpeech.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        out.push_back(line.substr(start, end - start));
        at = end;
    }
    return out;
}

// The operator a symbol stands for, or nothing.
std::string_view operatorWord(std::string_view symbol) {
    if (symbol == "+")
        return "plus";
    if (symbol == "-" || symbol == "−")
        return "minus";
    if (symbol == "×" || symbol == "*" || symbol == "x")
        return "times";
    if (symbol == "÷" || symbol == "/")
        return "divided by";
    return {};
}

// "9.0" is said "9": the rate's printed decimal adds nothing.
std::string_view withoutZeroDecimals(std::string_view number) {
    // "9.50" stays whole because the 5 is not a zero, while "9." loses its bare point.
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos ||
        number.find_first_not_of('0', point + 1) != std::string_view::npos)
        return number;
    return number.substr(0, point);
}

} // namespace

std::string spokenTapeLine(std::string_view line) {
    const std::vector<std::string_view> tokens = words(line);
    std::string spoken;
    // A comma takes no space before it, but the word after it does: "percent", "," and "11.07"
    // join as "percent, 11.07".
    auto say = [&spoken](std::string_view word) {
        if (!spoken.empty() && word != ",")
            spoken += ' ';
        spoken += word;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::string_view token = tokens[i];
        if (token == "=") {
            // A line that starts with "=" is a result; inside a line "=" leads to the amount.
            say(i == 0 ? "result" : ",");
        } else if (token == "%") {
            say("percent");
        } else if (const std::string_view op = operatorWord(token); !op.empty()) {
            say(op);
        } else if (token == "MU") {
            say("mark up");
        } else if (token.size() > 1 && token.ends_with('%')) {
            // A rate: "+18%" after "+ GST" needs no second "plus"; a sign of its own is said.
            std::string_view rate = token.substr(0, token.size() - 1);
            // "−" takes three bytes in UTF-8, so its first byte alone would match no operator; "+"
            // and "-" take one.
            const std::string_view sign = rate.substr(0, rate.starts_with("−") ? 3 : 1);
            if (const std::string_view op = operatorWord(sign); !op.empty()) {
                rate.remove_prefix(sign.size());
                // The sign is dropped only when it repeats the line's first operator: "- GST +18%"
                // becomes "minus GST plus 18 percent".
                if (operatorWord(tokens.front()) != op)
                    say(op);
            }
            say(withoutZeroDecimals(rate));
            say("percent");
        } else {
            say(token);
        }
    }
    return spoken;
}

} // namespace velmora
