// Filing entries as either service may send them: each entry's row texts, and any text as a
// return period.

#include "lookup/FilingRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)velmora::periodLabel(text);
    const nlohmann::json entries = nlohmann::json::parse(text, nullptr, false);
    if (entries.is_discarded())
        return 0;
    const auto rows = [](const nlohmann::json& entry) {
        (void)velmora::filingRowTexts(entry, true);
        (void)velmora::filingRowTexts(entry, false);
    };
    if (entries.is_array()) {
        for (const nlohmann::json& entry : entries)
            rows(entry);
    } else {
        rows(entries);
    }
    return 0;
}
