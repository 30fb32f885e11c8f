#pragma once
// Numbers between the calculator and the clipboard. A copy takes the number on the input line
// as shown, grouping included; a paste is accepted only when it is plainly one number, and is
// then typed key by key, so that it goes through the same rules as the keypad.

#include "calculator/CalculatorKeys.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class CalculatorEngine;

// The number shown on the input line: its last token ("= 1,180" gives "1,180", "+ GST 18"
// gives "18"); empty when the line ends with an operator waiting for a number.
std::string numberOnInputLine(std::string_view inputLine);

// What a paste types, or why it types nothing.
struct PastedNumber {
    enum class Refusal {
        None,          // `keys` type the number
        NotANumber,    // the text is anything but one number
        TooManyDigits, // one number, longer than the entry takes
    };
    Refusal refusal = Refusal::None;
    std::vector<CalculatorKey> keys;
};

// The keys that type `text`: blanks, the grouping separator "," and a rupee sign in front
// ("₹", "Rs.", "Rs", "INR", as invoices print amounts) removed, then one optional leading "-",
// digits (at least one) with at most one point, and no more than the digit keys would take
// (CalculatorEngine::kMostDigits, kEntryLimit). The digits and point come first, then ± for a
// negative number.
PastedNumber pastedNumber(std::string_view text);

} // namespace velmora
