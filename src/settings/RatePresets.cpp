#include "settings/RatePresets.h"
#include "base/Translatable.h"

namespace velmora {

const std::vector<RatePreset>& ratePresets() {
    static const std::vector<RatePreset> presets = {
        {VELMORA_TEXT("Settings", "Default"), RateEntryRules::defaultRateList()},
        // Since September 2025 most goods sit in the 5 % and 18 % slabs, a few in 40 %, while
        // gold and silver stay at 3 %.
        {VELMORA_TEXT("Settings", "2025 slabs"),
         {"+3", "+5", "+18", "+40", "-3", "-5", "-18", "-40"}},
        // Precious stones, gold, and the two common slabs.
        {"0.25 / 3 / 5 / 18", {"+0.25", "+3", "+5", "+18", "-0.25", "-3", "-5", "-18"}},
    };
    return presets;
}

} // namespace velmora
