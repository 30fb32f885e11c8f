#pragma once
// Ready lists for the rate editor. A preset only fills the editor's eight fields; nothing is
// stored until the user saves. Add a preset by adding a row to the table in RatePresets.cpp.

#include "settings/RateEntryRules.h"

#include <string>
#include <vector>

namespace velmora {

struct RatePreset {
    std::string name;
    RateList rates;
};

// In the order the editor offers them; the first is the default list.
const std::vector<RatePreset>& ratePresets();

} // namespace velmora
