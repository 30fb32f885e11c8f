#pragma once
// The calculator's own settings as the preference store keeps them: the desk calculator's
// switches (inter-state sales, decimals, rounding, full precision) and whether the tape is
// kept between runs. A missing or unreadable value reads as its default, which is the
// calculator as it always was.

#include "calculator/CalculatorEngine.h"

namespace velmora {

class PreferenceStore;

struct CalculatorSettings {
    CalculatorOptions options;
    bool keepTape = false;

    bool operator==(const CalculatorSettings&) const = default;

    static CalculatorSettings load(const PreferenceStore& store);
    // Writes the settings that differ from what the store holds.
    void save(PreferenceStore& store) const;
};

} // namespace velmora
