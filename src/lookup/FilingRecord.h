#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace velmora {

// The four texts of one filing row.
struct FilingRowTexts {
    std::string period;
    std::string type;
    std::string filingDate;
    std::string status;

    bool operator==(const FilingRowTexts&) const = default;
};

// The row of one filing entry. `fromService`: the entry came from the lookup service ("ret_prd",
// "rtntype", "dof", "status"); otherwise from the overview service ("tax_period",
// "financial_year", "filing_type", "date_of_filing", "status"). A missing field or one that is
// not a string gives an empty text; so does an overview filing date that is not a
// "yyyy-MM-dd'T'HH:mm:ss" time stamp.
FilingRowTexts filingRowTexts(const nlohmann::json& entry, bool fromService);

// "MMyyyy" as "<month name> (<financial year>)" in the device's locale: the Indian financial year
// the month belongs to, April to March, so ‘042024’ gives April (2024-2025) and ‘032024’ gives
// March (2023-2024). Empty when the text is not such a period.
std::string periodLabel(std::string_view retPrd);

} // namespace velmora
