#pragma once
// Keys by name, for the command line and for tests: "7", "00", ".", "+", "×" or "*", "=",
// "±" or "+-", "C", "CE" (clear entry), "CA" (long press on C), "AC", "UNDO", "REDO", memory and
// GST keys, or a rate key's title such as "+18%". A token made only of digits and at most one
// point ("1000", "12.5") stands for its characters typed one by one; "00" stays the 00 key.

#include "calculator/CalculatorEngine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct CalculatorKey {
    enum class Kind {
        Digit,    // tags 0-9, 18 ("00"), 19 (".")
        Operator, // tags 10-13
        Equals,
        Sign,
        Percent,
        Backspace,   // C
        ClearEntry,  // Delete on a keyboard; no key of its own
        ClearAll,    // long press on C
        AllClear,    // AC
        Memory,      // tags 30 MU, 31 MR, 32 M-, 33 M+
        MemoryClear, // long press on MR
        GrandTotal,
        Undo,
        Redo,
        PosGst,
        NegGst,
        RateKey, // tags 20-27
    };
    Kind kind;
    int tag = 0;

    bool operator==(const CalculatorKey&) const = default;
};

// The keys one token stands for; none when the token names no key.
std::optional<std::vector<CalculatorKey>> parseKeyName(std::string_view token,
                                                       const RateKeyTitles& rateTitles);

// Every distinct key of the keypad, for random key sequences.
std::vector<CalculatorKey> allCalculatorKeys();

// Presses the key on the engine, through the operation the keypad wires it to.
void pressKey(CalculatorEngine& engine, const CalculatorKey& key);

} // namespace velmora
