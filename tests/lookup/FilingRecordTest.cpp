/*
 * Checks how a filing record becomes display text: periodLabel turns a month and year into a month
 * name with its financial year, and filingRowTexts turns one JSON entry into the four texts of a
 * row. The tests are tables of input and expected text, run under a default locale that
 * test::DefaultLocale sets. That guard has to exist before the call under test, since month names
 * and digits follow the default locale. Unusable input gives empty texts instead of an error.
 */
#include "LookupTestSupport.h"

#include "lookup/FilingRecord.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace velmora;
using nlohmann::json;

TEST(FilingRecord, PeriodLabelInAnEnglishLocale) {
    test::DefaultLocale english("en_US");
    struct Row {
        // Two digits of month, then four of year: "042024" is April 2024. Nothing is trimmed or
        // repaired, so a five-digit text or one with a space around it gives no label at all.
        std::string retPrd;
        std::string label;
    };
    // January to March count back to the year before, so "012000" gives 1999-2000, while "122023"
    // starts its own year, 2023-2024. Months 00 and 13 are refused.
    const Row rows[] = {
        {"042024", "April (2024-2025)"},
        {"032024", "March (2023-2024)"},
        {"122023", "December (2023-2024)"},
        {"012000", "January (1999-2000)"},
        {"010001", ""}, // the year before the first has no number to write
        {"13-2023", ""},
        {"132023", ""},
        {"002023", ""},
        {"42024", ""},
        {" 042024", ""},
        {"042024 ", ""},
        {"04/2024", ""},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(periodLabel(row.retPrd), row.label) << "'" << row.retPrd << "'";
}

TEST(FilingRecord, PeriodLabelIsTheFinancialYearOfTheMonth) {
    // April to March: a return for January to March 2025 belongs to the year 2024-25.
    struct Row {
        const char* english;
        const char* hindi;
        const char* year;
    };
    const Row months[12] = {
        {"January", "जनवरी", "2024-2025"},   {"February", "फ़रवरी", "2024-2025"},
        {"March", "मार्च", "2024-2025"},      {"April", "अप्रैल", "2025-2026"},
        {"May", "मई", "2025-2026"},          {"June", "जून", "2025-2026"},
        {"July", "जुलाई", "2025-2026"},       {"August", "अगस्त", "2025-2026"},
        {"September", "सितंबर", "2025-2026"}, {"October", "अक्तूबर", "2025-2026"},
        {"November", "नवंबर", "2025-2026"},   {"December", "दिसंबर", "2025-2026"},
    };
    for (const char* locale : {"en_IN", "en_US", "hi_IN"}) {
        test::DefaultLocale inLocale(locale);
        for (int month = 1; month <= 12; ++month) {
            // The table starts at index 0, so month 3 reads months[2], the last one in 2024-2025.
            const Row& row = months[month - 1];
            // Six digits and the terminator; "%02d" pads, so month 4 gives "042025".
            char retPrd[7];
            std::snprintf(retPrd, sizeof retPrd, "%02d2025", month);
            const std::string name = std::string(locale) == "hi_IN" ? row.hindi : row.english;
            EXPECT_EQ(periodLabel(retPrd), name + " (" + row.year + ")") << locale << " " << retPrd;
        }
    }
}

TEST(FilingRecord, PeriodLabelsSecondYearFollowsTheFirstInEveryLocale) {
    struct Row {
        const char* locale;
        std::string label;
    };
    // For fa_IR month 04 comes out as the fourth Persian month, not as April: the digits are read
    // in the locale's own calendar. The second year is still the first plus one.
    const Row rows[] = {
        {"en_IN", "April (2024-2025)"},  {"hi_IN", "अप्रैल (2024-2025)"},
        {"mr_IN", "एप्रिल (२०२४-२०२५)"},  // Devanagari digits
        {"ar_EG", "أبريل (٢٠٢٤-٢٠٢٥)"},  // Arabic-Indic digits
        {"th_TH", "เมษายน (2024-2025)"}, // Buddhist calendar: the text is read as 2024 BE
        {"fa_IR", "تیر (۲۰۲۴-۲۰۲۵)"},    // Persian calendar and digits
    };
    for (const auto& row : rows) {
        test::DefaultLocale locale(row.locale);
        EXPECT_EQ(periodLabel("042024"), row.label) << row.locale;
    }
}

TEST(FilingRecord, RowTextsOfBothSources) {
    test::DefaultLocale english("en_US");
    struct Row {
        const char* what;
        json entry;
        // Chooses the keys that are read: ret_prd, rtntype and dof when true, tax_period,
        // financial_year, filing_type and date_of_filing when false. Both kinds share status.
        bool fromService;
        FilingRowTexts texts;
    };
    // An overview date is rewritten, "2024-05-11T18:30:00" to "11-05-2024", and is empty without a
    // time part; a service date passes through unchanged. With neither period part usable, an
    // overview entry still gives the frame " ()".
    const Row rows[] = {
        {"service entry",
         {{"ret_prd", "122023"}, {"rtntype", "GSTR3B"}, {"dof", "18-01-2024"}, {"status", "Filed"}},
         true,
         {"December (2023-2024)", "GSTR3B", "18-01-2024", "Filed"}},
        {"service entry, date shown as received",
         {{"ret_prd", "13-2023"}, {"rtntype", "GSTR1"}, {"dof", "2024/01/18 x"}},
         true,
         {"", "GSTR1", "2024/01/18 x", ""}},
        {"overview entry",
         {{"tax_period", "April"},
          {"financial_year", "2024-25"},
          {"date_of_filing", "2024-05-11T18:30:00"},
          {"filing_type", "GSTR3B"},
          {"status", "Filed"}},
         false,
         {"April (2024-25)", "GSTR3B", "11-05-2024", "Filed"}},
        {"overview date that is no time stamp",
         {{"tax_period", "Annual"},
          {"financial_year", "2022-23"},
          {"date_of_filing", "2023-12-29"}},
         false,
         {"Annual (2022-23)", "", "", ""}},
        {"fields of the wrong kind",
         {{"tax_period", 4},
          {"financial_year", nullptr},
          {"filing_type", {"GSTR1"}},
          {"status", 1}},
         false,
         {" ()", "", "", ""}},
        {"service fields read from an overview entry",
         {{"tax_period", "April"}, {"financial_year", "2024-25"}},
         true,
         {"", "", "", ""}},
        {"not an object", json::array({"042024"}), true, {"", "", "", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(filingRowTexts(row.entry, row.fromService), row.texts);
    }
}

TEST(FilingRecord, DatesAtAnHourSkippedByDaylightSavingStillParse) {
    // 02:30 on 10 March 2024 does not exist in New York; the text is still a valid time stamp.
    test::DefaultLocale newYork("en_US", "America/New_York");
    json entry = {{"date_of_filing", "2024-03-10T02:30:00"}};
    EXPECT_EQ(filingRowTexts(entry, false).filingDate, "10-03-2024");
    EXPECT_EQ(periodLabel("032024"), "March (2023-2024)");
}
