/*
 * Checks how a GSTIN is taken apart into state, PAN, holder kind and check character, and how one
 * advisory line sums these up or names the problem. Tables of rows feed a single parameterised
 * test that reads each text and compares the advisory with the row. The plain tests after them
 * look at the parsed parts, at translation and at the check character on its own. The tests share
 * no state, so they can run in any order.
 */
#include "lookup/GstinStructure.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace velmora;

namespace {

struct Row {
    const char* gstin;
    // The advisory line: the summary when well formed, else the problem.
    std::string advisory;
    bool wellFormed;
};

// GoogleTest finds this overload through the namespace of Row, so the two must stay together.
// Without it a failing row would be printed as raw bytes instead of its GSTIN.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.gstin;
}

class GstinStructureRead : public testing::TestWithParam<Row> {};

} // namespace

// The three instantiations below run this body once per row. Changing one character of a valid
// GSTIN also upsets its check character, so the rows with a wrong position expect the position to
// be reported ahead of the check.
TEST_P(GstinStructureRead, GivesItsAdvisory) {
    const Row& row = GetParam();
    auto gstin = GstinStructure::read(row.gstin);
    EXPECT_EQ(gstin.advisory(), row.advisory);
    EXPECT_EQ(gstin.wellFormed, row.wellFormed);
    // The problem text and the flag have to agree: the text is empty exactly when the GSTIN is
    // well formed.
    EXPECT_EQ(gstin.problem.empty(), row.wellFormed);
}

// Characters 3 to 12 are the PAN, and character 6, the fourth of the PAN, gives the holder kind:
// the F in 27AAPFU0939F1ZV reads as Firm. Character 14 adds a last part for D or C and nothing for
// Z. The last two rows have digits where a PAN would begin, and show neither PAN nor holder.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, GstinStructureRead,
    testing::Values(
        Row{"27AAPFU0939F1ZV", "Maharashtra · Firm · PAN AAPFU0939F", true},
        Row{"29AABCJ0355R1Z3", "Karnataka · Company · PAN AABCJ0355R", true},
        // A government office deducting tax at source, and a company collecting it.
        Row{"27AAAGM1234A1D9", "Maharashtra · Government · PAN AAAGM1234A · Tax deductor", true},
        Row{"07AAACT2727Q1C9", "Delhi · Company · PAN AAACT2727Q · Tax collector", true},
        // A UN body's UIN, and a non-resident online service provider.
        Row{"0717UNO00157UNO", "Delhi · UIN or non-resident", true},
        Row{"9917USA29001OSH", "Centre Jurisdiction · UIN or non-resident", true}));

// The rows also settle which problem wins. V is the check character for the prefix 27, so the rows
// with 40 and 00 are wrong there too, yet they report the state code. The euro sign takes three
// bytes in UTF-8, which makes its text 17 bytes long, but it is reported for the character and not
// for the length.
INSTANTIATE_TEST_SUITE_P(
    Mistyped, GstinStructureRead,
    testing::Values(
        Row{"27AAPFU0939F1ZW", "Check character should be V — a typing mistake?", false},
        Row{"29AABCJ0355R1Z8", "Check character should be 3 — a typing mistake?", false},
        Row{"27AAAGM1234A1DZ", "Check character should be 9 — a typing mistake?", false},
        Row{"0717UNO00157UNA", "Check character should be O — a typing mistake?", false},
        Row{"27aapfu0939f1zv", "GSTINs are written in capitals", false},
        Row{"27AAPFU0939F1zV", "GSTINs are written in capitals", false},
        Row{"40AAPFU0939F1ZV", "Unknown state code 40", false},
        Row{"00AAPFU0939F1ZV", "Unknown state code 00", false},
        Row{"27AAPFU0939F1Z", "A GSTIN has 15 characters, not 14", false},
        Row{"27AAPFU0939F1ZV7", "A GSTIN has 15 characters, not 16", false},
        Row{"", "A GSTIN has 15 characters, not 0", false},
        Row{"27AAPFU0939F1Z€", "Only digits and capital letters belong in a GSTIN", false},
        Row{"27AAPFU 939F1ZV", "Character 8 should be a digit or a letter", false}));

// One row per kind of position, each with a single character of the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    WrongPosition, GstinStructureRead,
    testing::Values(Row{"A7AAPFU0939F1ZV", "Character 1 should be a digit", false},
                    Row{"2AAAPFU0939F1ZV", "Character 2 should be a digit", false},
                    Row{"27A1PFU0939F1ZV", "Character 4 should be a letter", false},
                    Row{"27AAPXU0939F1ZV",
                        "Character 6 should be a PAN holder kind (P, C, F, H, A, T, B, L, J or G)",
                        false},
                    Row{"27AAPF10939F1ZV", "Character 7 should be a letter", false},
                    Row{"27AAPFU09X9F1ZV", "Character 10 should be a digit", false},
                    Row{"27AAPFU093901ZV", "Character 12 should be a letter", false},
                    Row{"27AAPFU0939F0ZV", "Character 13 should be 1–9 or a letter", false},
                    Row{"27AAPFU0939F13V", "Character 14 should be a letter", false},
                    Row{"0717UN100157UNO", "Character 7 should be a letter", false},
                    Row{"0717UNO0A157UNO", "Character 9 should be a digit", false}));

// The screen shows the advisory in its language: every word through the translation, the PAN,
// the position and the check character as they are.
TEST(GstinStructure, AdvisoryInAnotherLanguage) {
    // The keys are the English templates with %1 still in them, so a text has to be translated
    // before its position or character is filled in.
    const std::map<std::string, std::string> hindi = {
        {"Maharashtra", "महाराष्ट्र"},
        {"Firm", "फर्म"},
        {"Tax deductor", "कर कटौतीकर्ता"},
        {"Government", "सरकार"},
        {"UIN or non-resident", "UIN या अनिवासी"},
        {"Character %1 should be a letter", "स्थान %1 पर अक्षर होना चाहिए"},
        {"Check character should be %1 — a typing mistake?", "जाँच वर्ण %1 होना चाहिए"},
    };
    // An unlisted text comes back with a question mark in front, so a missing key shows up in the
    // comparison. The label PAN is not in the map and is expected without that mark, which means
    // it must not pass through the translation.
    const auto translate = [&hindi](const std::string& text) {
        const auto it = hindi.find(text);
        return it == hindi.end() ? "?" + text : it->second;
    };
    struct Case {
        const char* gstin;
        const char* shown;
    };
    for (const Case& c : {
             Case{"27AAPFU0939F1ZV", "महाराष्ट्र · फर्म · PAN AAPFU0939F"},
             Case{"27AAAGM1234A1D9", "महाराष्ट्र · सरकार · PAN AAAGM1234A · कर कटौतीकर्ता"},
             Case{"27AAPF10939F1ZV", "स्थान 7 पर अक्षर होना चाहिए"},
             Case{"27AAPFU0939F1ZA", "जाँच वर्ण V होना चाहिए"},
         })
        EXPECT_EQ(GstinStructure::read(c.gstin).advisory(translate), c.shown) << c.gstin;
}

TEST(GstinStructure, ReadsTheParts) {
    auto firm = GstinStructure::read("27AAPFU0939F1ZV");
    EXPECT_EQ(firm.form, GstinStructure::Form::Regular);
    EXPECT_EQ(firm.stateCode, "27");
    EXPECT_EQ(firm.pan, "AAPFU0939F");
    EXPECT_EQ(firm.holder, "Firm");
    // Character 14 is Z here, which gives an empty kind; D or C would name a tax deductor or
    // collector.
    EXPECT_EQ(firm.registrationKind, "");
    EXPECT_EQ(firm.expectedCheck, 'V');
    EXPECT_TRUE(firm.checkMatches);

    auto uin = GstinStructure::read("0717UNO00157UNO");
    EXPECT_EQ(uin.form, GstinStructure::Form::UinOrNonResident);
    EXPECT_EQ(uin.stateCode, "07");
    EXPECT_EQ(uin.pan, "");
    // Without a PAN the two fields differ: pan is an empty string, while holder has no value and
    // must be tested before use.
    EXPECT_EQ(uin.holder, std::nullopt);
}

// The parts are read as if typed in capitals, so checkMatches can be true while wellFormed is
// false. Neither flag can stand in for the other.
TEST(GstinStructure, LowerCaseStillShowsWhatItWouldBe) {
    auto gstin = GstinStructure::read("27aapfu0939f1zv");
    EXPECT_FALSE(gstin.wellFormed);
    EXPECT_EQ(gstin.state, "Maharashtra");
    EXPECT_EQ(gstin.pan, "AAPFU0939F");
    EXPECT_EQ(gstin.expectedCheck, 'V');
    EXPECT_TRUE(gstin.checkMatches);
}

TEST(GstinStructure, AWrongCheckCharacterKeepsTheOtherParts) {
    auto gstin = GstinStructure::read("27AAPFU0939F1ZW");
    EXPECT_EQ(gstin.state, "Maharashtra");
    EXPECT_EQ(gstin.holder, "Firm");
    // This is the computed character, V, and not the W that was typed.
    EXPECT_EQ(gstin.expectedCheck, 'V');
    EXPECT_FALSE(gstin.checkMatches);
}

// Unlike read, this function does not accept lower case, and 13 or 15 characters give no value.
// The result can be a digit as well as a letter.
TEST(GstinStructure, CheckCharacterNeedsFourteenDigitsOrCapitals) {
    EXPECT_EQ(gstinCheckCharacter("27AAPFU0939F1Z"), 'V');
    EXPECT_EQ(gstinCheckCharacter("29AABCJ0355R1Z"), '3');
    EXPECT_EQ(gstinCheckCharacter("27aapfu0939f1z"), std::nullopt);
    EXPECT_EQ(gstinCheckCharacter("27AAPFU0939F1"), std::nullopt);
    EXPECT_EQ(gstinCheckCharacter("27AAPFU0939F1ZV"), std::nullopt);
}

TEST(GstinStructure, EveryStateCodeOfThePortalsTable) {
    const std::pair<const char*, const char*> states[] = {
        {"01", "Jammu and Kashmir"},
        {"02", "Himachal Pradesh"},
        {"03", "Punjab"},
        {"04", "Chandigarh"},
        {"05", "Uttarakhand"},
        {"06", "Haryana"},
        {"07", "Delhi"},
        {"08", "Rajasthan"},
        {"09", "Uttar Pradesh"},
        {"10", "Bihar"},
        {"11", "Sikkim"},
        {"12", "Arunachal Pradesh"},
        {"13", "Nagaland"},
        {"14", "Manipur"},
        {"15", "Mizoram"},
        {"16", "Tripura"},
        {"17", "Meghalaya"},
        {"18", "Assam"},
        {"19", "West Bengal"},
        {"20", "Jharkhand"},
        {"21", "Odisha"},
        {"22", "Chhattisgarh"},
        {"23", "Madhya Pradesh"},
        {"24", "Gujarat"},
        {"25", "Daman and Diu"},
        {"26", "Dadra and Nagar Haveli and Daman and Diu"},
        {"27", "Maharashtra"},
        {"28", "Andhra Pradesh (Before Division)"},
        {"29", "Karnataka"},
        {"30", "Goa"},
        {"31", "Lakshadweep"},
        {"32", "Kerala"},
        {"33", "Tamil Nadu"},
        {"34", "Puducherry"},
        {"35", "Andaman and Nicobar Islands"},
        {"36", "Telangana"},
        {"37", "Andhra Pradesh"},
        {"38", "Ladakh"},
        {"97", "Other Territory"},
        {"99", "Centre Jurisdiction"},
    };
    for (const auto& [code, name] : states) {
        SCOPED_TRACE(code);
        std::string first14 = std::string(code) + "AAPFU0939F1Z";
        // The check character depends on the state code, so it is computed for each row; a fixed V
        // would fit 27 but not each of the others. The dereference relies on the 14 characters
        // being digits and capitals.
        auto gstin = GstinStructure::read(first14 + *gstinCheckCharacter(first14));
        EXPECT_TRUE(gstin.wellFormed) << gstin.problem;
        EXPECT_EQ(gstin.state, name);
    }
    // These codes lie in the gaps of the table, next to 38, 97 and 99. A check character is still
    // computed for them, so the state code is the only thing wrong.
    for (const char* code : {"39", "96", "98"}) {
        SCOPED_TRACE(code);
        std::string first14 = std::string(code) + "AAPFU0939F1Z";
        auto gstin = GstinStructure::read(first14 + *gstinCheckCharacter(first14));
        EXPECT_EQ(gstin.problem, std::string("Unknown state code ") + code);
    }
}
