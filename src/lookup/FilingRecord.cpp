#include "lookup/FilingRecord.h"

#include "base/DateText.h"

#include <charconv>

namespace velmora {

namespace {

constexpr const char* kPeriodPattern = "MMyyyy";

std::string stringField(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object())
        return {};
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<long long> asciiNumber(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A year as the device's locale writes it (its digits, its calendar's reading of the number),
// read strictly from ASCII digits as the period's year is.
std::optional<std::string> yearText(long long year) {
    if (year < 1 || year > 9999)
        return std::nullopt;
    std::string period = std::to_string(year);
    period.insert(0, 4 - period.size(), '0');
    return reformatDate("01" + period, kPeriodPattern, "yyyy");
}

} // namespace

std::string periodLabel(std::string_view retPrd) {
    const auto month = reformatDate(retPrd, kPeriodPattern, "MMMM");
    // Read strictly: two month digits, then the year's.
    const auto monthNumber = month ? asciiNumber(retPrd.substr(0, 2)) : std::nullopt;
    const auto year = month ? asciiNumber(retPrd.substr(2)) : std::nullopt;
    if (!monthNumber || !year)
        return {};
    // India's financial year runs from April to March: January to March close the year that
    // began the April before.
    const long long firstYear = *monthNumber >= 4 ? *year : *year - 1;
    const auto first = yearText(firstYear);
    const auto second = yearText(firstYear + 1);
    if (!first || !second)
        return {};
    return *month + " (" + *first + "-" + *second + ")";
}

FilingRowTexts filingRowTexts(const nlohmann::json& entry, bool fromService) {
    FilingRowTexts row;
    row.status = stringField(entry, "status");
    if (fromService) {
        row.period = periodLabel(stringField(entry, "ret_prd"));
        row.type = stringField(entry, "rtntype");
        row.filingDate = stringField(entry, "dof");
    } else {
        row.period =
            stringField(entry, "tax_period") + " (" + stringField(entry, "financial_year") + ")";
        row.type = stringField(entry, "filing_type");
        row.filingDate = reformatDate(stringField(entry, "date_of_filing"), "yyyy-MM-dd'T'HH:mm:ss",
                                      "dd-MM-yyyy")
                             .value_or("");
    }
    return row;
}

} // namespace velmora
