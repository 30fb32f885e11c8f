/*
 * Checks the rules behind the GSTIN field as plain functions, without a screen. An edit is first
 * worked out as prospectiveText, then judged by isEditAccepted, and the text that remains decides
 * the button through actionState; keyboardFor and trimmedGstin stand apart from that chain. Two
 * units of length are in play: edit ranges count UTF-16 units, while the limit of 15 counts
 * characters as a user sees them.
 */
#include "lookup/GstinInputRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace velmora::GstinInputRules;

namespace {

// One character short of k15, so the pair sits on either side of the length that enables the
// button.
const std::string k14 = "27AAPFU0939F1Z";
const std::string k15 = "27AAPFU0939F1ZV";

const ActionState kEnabled{true, ActionColour::SystemBlue, 1.0};
const ActionState kDisabled{false, ActionColour::LightGray, 0.6};

// The field's edit check: the text it holds once the decision is taken, and the button state.
struct EditOutcome {
    bool accepted;
    std::string fieldText;
    ActionState button;
};

// The button follows the text that stays in the field, not the refused one: adding "X" to k15 is
// turned down, k15 remains and the button stays enabled.
EditOutcome editCheck(const std::string& current, Utf16Range range, const std::string& insert) {
    std::string next = prospectiveText(current, range, insert);
    bool accepted = isEditAccepted(next);
    std::string shown = accepted ? next : current;
    return {accepted, shown, actionState(shown)};
}

} // namespace

TEST(GstinInputRules, EditCheckKeepsTheFieldToFifteenCharacters) {
    struct Row {
        const char* what;
        std::string current;
        // Start, then length: {14, 1} takes the last of 15 characters, {15, 0} inserts at the end
        // and {0, 2} replaces the state code.
        Utf16Range range;
        std::string insert;
        bool accepted;
        std::string fieldText;
        ActionState button;
    };
    const Row rows[] = {
        {"14th character", "27AAPFU0939F1", {13, 0}, "Z", true, k14, kDisabled},
        {"15th character enables", k14, {14, 0}, "V", true, k15, kEnabled},
        {"16th character refused", k15, {15, 0}, "X", false, k15, kEnabled},
        {"20-character paste refused whole",
         "",
         {0, 0},
         "27AAPFU0939F1ZVABCD",
         false,
         "",
         kDisabled},
        {"15-character paste", "", {0, 0}, k15, true, k15, kEnabled},
        {"delete from 15", k15, {14, 1}, "", true, k14, kDisabled},
        {"replace inside", k15, {0, 2}, "29", true, "29AAPFU0939F1ZV", kEnabled},
        {"lower case as typed", k14, {14, 0}, "v", true, "27AAPFU0939F1Zv", kEnabled},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EditOutcome outcome = editCheck(row.current, row.range, row.insert);
        EXPECT_EQ(outcome.accepted, row.accepted);
        EXPECT_EQ(outcome.fieldText, row.fieldText);
        EXPECT_EQ(outcome.button, row.button);
    }
}

TEST(GstinInputRules, ProspectiveTextCountsRangesInUtf16Units) {
    struct Row {
        const char* what;
        std::optional<std::string> current;
        Utf16Range range;
        std::string insert;
        std::string expected;
    };
    // In "A\U0001F600B" the emoji fills units 1 and 2, so {1, 2} removes just that. For "27" the
    // range {1, 10} is cut to the one unit left, giving "2" and then "9"; a start of 9 moves back
    // to the end. A missing text counts as empty.
    const Row rows[] = {
        {"no text yet", std::nullopt, {0, 0}, "2", "2"},
        {"emoji is two units", "A\U0001F600B", {1, 2}, "", "AB"},
        {"after an emoji", "\U0001F600", {2, 0}, "x", "\U0001F600x"},
        {"accented letter is one unit", "\u00E9A", {1, 1}, "B", "\u00E9B"},
        {"range past the end is cut", "27", {1, 10}, "9", "29"},
        {"location past the end appends", "27", {9, 0}, "A", "27A"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(prospectiveText(row.current, row.range, row.insert), row.expected);
    }
}

TEST(GstinInputRules, LengthIsCountedInUserPerceivedCharacters) {
    struct Row {
        std::string text;
        std::size_t count;
    };
    std::string flags;
    // Fifteen flags are 30 code points and 60 UTF-16 units, yet must count as 15, so counting
    // either of those would refuse them.
    for (int i = 0; i < 15; ++i)
        flags += "\U0001F1EE\U0001F1F3"; // a flag: two regional indicators, one character
    const Row rows[] = {
        {"", 0},
        {k15, 15},
        {"e\u0301", 1}, // e and a combining acute accent
        {flags, 15},
    };
    for (const auto& row : rows)
        EXPECT_EQ(characterCount(row.text), row.count) << row.text;
    EXPECT_TRUE(isEditAccepted(flags));
    EXPECT_EQ(actionState(flags), kEnabled);
    // The sixteenth character is refused whatever the size of the others.
    EXPECT_FALSE(isEditAccepted(flags + "A"));
}

TEST(GstinInputRules, KeyboardFollowsTheTypedLength) {
    // The index is the number of characters already typed, so each entry is the keyboard for the
    // next one: digits at 0 and 1 for the state code, at 7 to 10 for the four digits of the PAN
    // and at 12 for the character after it.
    const KeyboardKind expected[] = {
        KeyboardKind::DigitPad, KeyboardKind::DigitPad, KeyboardKind::Full,     // 0 1 2
        KeyboardKind::Full,     KeyboardKind::Full,     KeyboardKind::Full,     // 3 4 5
        KeyboardKind::Full,     KeyboardKind::DigitPad, KeyboardKind::DigitPad, // 6 7 8
        KeyboardKind::DigitPad, KeyboardKind::DigitPad, KeyboardKind::Full,     // 9 10 11
        KeyboardKind::DigitPad, KeyboardKind::Full,     KeyboardKind::Full,     // 12 13 14
        KeyboardKind::Full,     KeyboardKind::Full,                             // 15 16
    };
    // Runs to length 16, one more than the field accepts, where the full keyboard still has to
    // come back.
    for (std::size_t length = 0; length < std::size(expected); ++length)
        EXPECT_EQ(keyboardFor(length), expected[length]) << "length " << length;
}

TEST(GstinInputRules, TrimmingRemovesSurroundingWhiteSpaceAndLineBreaksOnly) {
    struct Row {
        const char* what;
        std::string text;
        std::string expected;
    };
    // Invalid UTF-8 neither fails nor stops the work: the stray byte in front is kept while the
    // space at the end still goes.
    const Row rows[] = {
        {"leading space", " " + k14, k14},
        {"trailing line break", k15 + "\n", k15},
        {"tabs and CR LF", "\t" + k15 + "\r\n", k15},
        {"no-break and ideographic spaces", "\u00A0" + k15 + "\u3000", k15},
        {"line and paragraph separators, NEL", "\u2028\u0085" + k15 + "\u2029", k15},
        {"inner space stays", "27AAPFU 0939F1ZV", "27AAPFU 0939F1ZV"},
        {"lower case stays", " 27aapfu0939f1zv ", "27aapfu0939f1zv"},
        {"only white space", " \n\t ", ""},
        {"zero-width space is not white space", "\u200B" + k15, "\u200B" + k15},
        {"invalid UTF-8 stays", "\xFF" + k15 + " ", "\xFF" + k15},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(trimmedGstin(row.text), row.expected);
    }
    // The field counts the leading space and holds 15 characters, but only 14 are left to send.
    EXPECT_EQ(characterCount(trimmedGstin(" " + k14)), 14u);
}
