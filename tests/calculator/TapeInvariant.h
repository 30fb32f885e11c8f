#pragma once
// What every tape must look like after any key, whatever the order of keys: each calculation
// reads like a printed one, results follow from the lines above them, calculations stay in the
// order they were made, and memory holds only numbers. The random-key test checks this after
// every key; a violation names its rule so that counts per rule can be reported.

#include "calculator/CalculatorEngine.h"

#include <string>
#include <vector>

namespace velmora::test {

enum class TapeRule {
    Start,         // a calculation starts with a number or a carried "= result"
    LineKind,      // a later line is no known kind of line
    NumbersInARow, // two bare numbers follow each other
    Blank,         // an empty line, or one that starts with a blank
    ErrorText,     // "Error" or "∞" glued to other text, or "Error" taken as a value
    RunningResult, // a result after plain arithmetic lines is not their running evaluation
    HalvesAddUp,   // the CGST and SGST halves (or the IGST line) do not add up to the GST line
    NegativeZero,  // "-0" shown or written
    Order,         // a calculation other than the newest changed, or one was put before it
    MemoryNumbers, // memory holds something other than numbers
    GstAddsUp,     // a GST step's amount and tax do not give its total (amount + tax = total when
                   // GST is added; total + tax = the amount, as the display rounds it, when taken
                   // out)
    RoundedOnce,   // a result is not the running evaluation rounded once, from the value itself
    InputForm,     // the input line is not a number, an entry as the keys type it, a result,
                   // "Error" or "∞"
};
inline constexpr int kTapeRuleCount = 13;

const char* ruleName(TapeRule rule);

// The kinds of line a calculation is made of. A new kind of breakdown line gets a kind here and
// a reader in classifyLine.
enum class LineKind {
    Number,          // "1,250.5", "-15"
    Operator,        // "+ 3", "× -5", "* 2"
    Result,          // "= 15", "= Error", "= ∞"
    GstStep,         // "+ GST  +18% =  180", "- GST 18% =  180"
    Half,            // "CGST  9.0%  =  90"
    InterState,      // "IGST  18%  =  180"
    MarkupStep,      // "+ MU 25 %  = 33.33"
    PercentStep,     // "+ 10 %  = 12"
    PercentOfNumber, // "50 %  = 0.5"
    Unknown,
};

LineKind classifyLine(std::string_view line);

struct Violation {
    TapeRule rule;
    std::string detail;
};

// Problems with the state as it stands: the tape's lines, the input line and the memory.
// `engine` supplies the evaluation in its locale.
std::vector<Violation> checkState(const CalculatorEngine& engine);

// Problems with how one key changed the tape. Undo may shorten or remove the newest
// calculation; all clear is not checked.
std::vector<Violation> checkTapeChange(const std::vector<Calculation>& before,
                                       const std::vector<Calculation>& after, bool undo);

} // namespace velmora::test
