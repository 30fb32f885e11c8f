#pragma once

#include "base/Translatable.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The lookup service's answer object without its null members, as stored and shown.
using TaxpayerRecord = nlohmann::json;

// The answer without its null-valued keys; every other key, read or not, stays as it came.
TaxpayerRecord cleanRecord(const nlohmann::json& answer);

// `own`: the user's own GSTIN screen, main keys only, the registration date re-formatted.
// `details`: the details screen, main keys or else the alternative ones, the date as stored.
enum class DetailForm { own, details };

inline constexpr std::array<const char*, 9> kDetailRowLabels = {
    VELMORA_TEXT("Lookup", "Legal Name of Business"),
    VELMORA_TEXT("Lookup", "Trade Name of Business"),
    VELMORA_TEXT("Lookup", "Date of Registration"),
    VELMORA_TEXT("Lookup", "State Jurisdiction"),
    VELMORA_TEXT("Lookup", "Centre Jurisdiction"),
    VELMORA_TEXT("Lookup", "Constitution of Business"),
    VELMORA_TEXT("Lookup", "Taxpayer Type"),
    VELMORA_TEXT("Lookup", "Nature of Business Activity"),
    VELMORA_TEXT("Lookup", "GSTIN Status")};

// The nine row values in the order of kDetailRowLabels, or nothing when the record lacks a key
// of the form or holds a value of the wrong kind.
std::optional<std::vector<std::string>> detailValues(const TaxpayerRecord& record, DetailForm form);

} // namespace velmora
