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

bool replaceAll(std::string& text, const std::string& from, const std::string& to) {
    bool replaced = false;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        replaced = true;
    }
    return replaced;
}

// "<month> (<year>-<next year>)" assembled from parts, for locales whose years are not written
// as the Gregorian year in ASCII digits (another calendar, other digits). The period has been
// read strictly, so it is two month digits followed by the year's digits.
std::string labelFromParts(std::string_view retPrd) {
    auto year = asciiNumber(retPrd.substr(2));
    if (!year)
        return {};
    std::string nextPeriod = std::string(retPrd.substr(0, 2)) + std::to_string(*year + 1);
    auto month = reformatDate(retPrd, kPeriodPattern, "MMMM");
    auto first = reformatDate(retPrd, kPeriodPattern, "yyyy");
    auto second = reformatDate(nextPeriod, kPeriodPattern, "yyyy");
    if (!month || !first || !second)
        return {};
    return *month + " (" + *first + "-" + *second + ")";
}

} // namespace

std::string periodLabel(std::string_view retPrd) {
    auto label = reformatDate(retPrd, kPeriodPattern, "MMMM (yyyy-yyyy)");
    if (!label)
        return {};
    // "r" is the Gregorian year of the period, whatever the locale's calendar.
    auto gregorianYear = reformatDate(retPrd, kPeriodPattern, "r");
    auto year = gregorianYear ? asciiNumber(*gregorianYear) : std::nullopt;
    if (year && replaceAll(*label, std::to_string(*year).insert(0, 1, '-'),
                           std::to_string(*year + 1).insert(0, 1, '-')))
        return *label;
    return labelFromParts(retPrd);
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
