#pragma once
// The calculator's own settings as the preference store keeps them: the desk calculator's
// switches (inter-state sales, decimals, rounding, full precision), whether the tape is
// kept between runs and how large the tape and the input line are drawn. A missing or
// unreadable value reads as its default, which is the calculator as it always was.

#include "calculator/CalculatorEngine.h"

namespace velmora {

class PreferenceStore;

struct CalculatorSettings {
    // The text size, in percent of the usual, in steps of kTextStep between the two bounds:
    // large enough to read from a distance, small enough to leave the keypad room.
    static constexpr int kTextSmallest = 80;
    static constexpr int kTextLargest = 200;
    static constexpr int kTextStep = 10;

    CalculatorOptions options;
    bool keepTape = false;
    int textSize = 100;

    bool operator==(const CalculatorSettings&) const = default;

    static CalculatorSettings load(const PreferenceStore& store);
    // Writes the settings that differ from what the store holds.
    void save(PreferenceStore& store) const;
    // The size `steps` steps larger (smaller when negative), kept within the bounds.
    static int textSizeStepped(int size, int steps);
};

} // namespace velmora
