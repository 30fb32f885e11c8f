#include "lookup/FilingRecord.h"

#include "lookup/DateText.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>

#include <memory>

namespace velmora {

namespace {

std::string stringField(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object())
        return {};
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int gregorianYear(UDate date) {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    calendar.setTime(date, status);
    int year = calendar.get(UCAL_EXTENDED_YEAR, status);
    return U_SUCCESS(status) ? year : 0;
}

bool replaceAll(std::string& text, const std::string& from, const std::string& to) {
    bool replaced = false;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        replaced = true;
    }
    return replaced;
}

// "<month> (<year>-<next year>)" assembled from parts, for locales whose year text is not the
// Gregorian year in ASCII digits (another calendar, other digits).
std::string labelFromParts(UDate date) {
    auto month = strictDateFormat("MMMM");
    auto year = strictDateFormat("yyyy");
    if (!month || !year)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(year->getCalendar()->clone());
    calendar->setTime(date, status);
    calendar->add(UCAL_YEAR, 1, status);
    UDate nextYear = calendar->getTime(status);
    if (U_FAILURE(status))
        return {};
    return formatDate(*month, date) + " (" + formatDate(*year, date) + "-" +
           formatDate(*year, nextYear) + ")";
}

} // namespace

std::string periodLabel(std::string_view retPrd) {
    auto input = strictDateFormat("MMyyyy");
    auto output = strictDateFormat("MMMM (yyyy-yyyy)");
    if (!input || !output)
        return {};
    auto date = parseWhole(*input, retPrd);
    if (!date)
        return {};
    int year = gregorianYear(*date);
    std::string label = formatDate(*output, *date);
    if (replaceAll(label, std::to_string(year).insert(0, 1, '-'),
                   std::to_string(year + 1).insert(0, 1, '-')))
        return label;
    return labelFromParts(*date);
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
