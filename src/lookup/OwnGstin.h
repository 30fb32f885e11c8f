#pragma once

#include "base/PreferenceStore.h"
#include "lookup/GstinInputRules.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The user's own GSTIN: one taxpayer record kept under "myGST", replaced by every later lookup.
struct OwnGstin {
    std::string gstin;
    nlohmann::json record;
};

// The stored record when "myGST" is a non-empty array whose first entry is a record with a text
// "gstin"; nothing otherwise.
std::optional<OwnGstin> storedOwnGstin(const PreferenceStore& store);

// Keeps `record` as the only own record.
void storeOwnRecord(PreferenceStore& store, const nlohmann::json& record);

// How My GSTIN's two buttons look. The add button follows the typed text like any GSTIN field,
// except that it rests, disabled, while the field holds the stored GSTIN; once a GSTIN is stored
// it reads "Update GSTIN" and the QR button is on for good.
struct MyGstinButtons {
    GstinInputRules::ActionState add;
    bool addReadsUpdate = false;
    GstinInputRules::ActionState generate;

    bool operator==(const MyGstinButtons&) const = default;

    // The state with a GSTIN stored (`stored` is whether "myGST" is present).
    void applyStoredState(bool stored);
    // After an edit: `fieldText` is what the field holds now, `gstNumber` the stored GSTIN.
    void applyEdit(std::string_view fieldText, std::string_view gstNumber, bool stored);
};

} // namespace velmora
