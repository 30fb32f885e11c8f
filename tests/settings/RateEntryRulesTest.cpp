/*
 * Checks the rules for editing, storing and offering the eight tax rates. Rates are texts that
 * begin with their sign, and the first four fields add while the last four remove. An edit is
 * judged from the text before it, the proposed text, the typed part and the field's sign. Stored
 * lists are read back with a fallback to the default list, and the presets must satisfy the same
 * rules as typed rates.
 */
#include "settings/RateEntryRules.h"
#include "settings/RatePresets.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;
using namespace velmora::RateEntryRules;

namespace {

// One keystroke or paste into a field holding `current`, replacing `from`..`to` with `typed`.
std::string edited(const std::string& current, std::size_t from, std::size_t to,
                   const std::string& typed) {
    // The range excludes its end, and both positions are byte offsets into current: replacing 1 to
    // 3 of "+18" with "5" gives "+5". Equal positions insert, and an empty typed text deletes.
    return current.substr(0, from) + typed + current.substr(to);
}

} // namespace

TEST(RateEntryRules, EditCheck) {
    struct Row {
        const char* what;
        std::string current;
        std::size_t from, to; // the replaced range
        std::string typed;
        char sign;
        bool accepted;
    };
    // Without a point the whole text may have four characters, sign included, so "+125" passes and
    // "+1255" does not. With a point the limit is five: "-1.55" passes and "-1.555" does not. The
    // field's sign must stay in front and a digit must come before the point, so "5" and "+." are
    // refused. Some odd texts pass, such as "+3+", so acceptance does not prove that the text is a
    // number.
    const Row rows[] = {
        // Begin editing selects everything after the sign.
        {"digit over the selected number", "+18", 1, 3, "5", '+', true},
        {"paste 2.5 over the number", "+18", 1, 3, "2.5", '+', true},
        {"third digit", "+12", 3, 3, "5", '+', true},
        {"fourth digit", "+125", 4, 4, "5", '+', false},
        {"decimal digit", "+12.", 4, 4, "5", '+', true},
        {"second decimal digit after +12.5", "+12.5", 5, 5, "5", '+', false},
        {"second point", "+12.5", 3, 3, ".", '+', false},
        {"point right after the sign", "+", 1, 1, ".", '+', false},
        {"point right after the minus", "-12", 1, 1, ".", '-', false},
        {"point after a digit", "+1", 2, 2, ".", '+', true},
        {"digit over everything of a removing field", "-18", 0, 3, "5", '-', false},
        {"digit over everything of an adding field", "+18", 0, 3, "5", '+', false},
        {"delete back to the bare minus", "-1", 1, 2, "", '-', true},
        {"delete the sign", "+5", 0, 1, "", '+', false},
        {"the other sign in front", "+5", 0, 1, "-", '+', false},
        {"a sign after the number", "+5", 2, 2, "-", '+', false},
        {"the own sign again after the number", "+3", 2, 2, "+", '+', true},
        {"five characters without a point", "-18", 3, 3, "55", '-', false},
        {"four characters with a point", "-1.5", 4, 4, "5", '-', true},
        {"six characters with a point", "-1.55", 5, 5, "5", '-', false},
        {"a rupee sign counts as one character", "+1", 2, 2, "₹", '+', true},
    };
    for (const Row& r : rows) {
        const std::string proposed = edited(r.current, r.from, r.to, r.typed);
        EXPECT_EQ(isRateEditAccepted(r.current, proposed, r.typed, r.sign), r.accepted)
            << r.what << ": " << r.current << " -> " << proposed;
    }
}

// This looks at characters only, not at the form of a number: a lone "." passes, and so does the
// empty text that a deletion types. The rupee sign, which the edit check lets through, is refused
// here.
TEST(RateEntryRules, DecimalPadTypesOnlyDigitsAndThePoint) {
    for (const char* ok : {"", "0", "12.5", "."})
        EXPECT_TRUE(isDecimalPadText(ok)) << ok;
    for (const char* refused : {"+", "-", "a", "1,5", " 5", "₹"})
        EXPECT_FALSE(isDecimalPadText(refused)) << refused;
}

// Only an empty text or a bare sign counts as unfilled. The value is not examined, so "-0" and
// "+." are filled.
TEST(RateEntryRules, FilledMeansMoreThanTheSign) {
    for (const char* empty : {"", "+", "-"})
        EXPECT_FALSE(isRateFilled(empty)) << empty;
    for (const char* filled : {"+5", "-0", "+.", "5"})
        EXPECT_TRUE(isRateFilled(filled)) << filled;
}

// Indexes 0, 3, 4 and 7 are the edges of the two halves, where a wrong boundary would show.
TEST(RateEntryRules, DefaultListAndFieldSigns) {
    EXPECT_EQ(defaultRateList(), (RateList{"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"}));
    EXPECT_EQ(signOfField(0), '+');
    EXPECT_EQ(signOfField(3), '+');
    EXPECT_EQ(signOfField(4), '-');
    EXPECT_EQ(signOfField(7), '-');
}

// A list is usable only with exactly eight strings; otherwise the default is shown. The difference
// flag is separate: a list of strings with the wrong length differs from the default, while a list
// holding a number, or a value that is no list, does not. Callers therefore cannot take one flag
// for the other.
TEST(RateEntryRules, StoredListIsShownOnlyWhenItHoldsEightStrings) {
    const RateList custom = {"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"};
    auto array = [](std::initializer_list<Value> values) { return Value(Value::Array(values)); };
    struct Row {
        const char* what;
        std::optional<Value> stored;
        RateList shown;
        bool differs;
        bool usable;
    };
    const Row rows[] = {
        {"absent", std::nullopt, defaultRateList(), false, false},
        {"the default list", array({"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"}),
         defaultRateList(), false, true},
        {"a list of its own", array({"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}), custom,
         true, true},
        {"seven strings", array({"+3", "+5", "+12", "+18", "-3", "-5", "-12"}), defaultRateList(),
         true, false},
        {"nine strings", array({"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18", "-28"}),
         defaultRateList(), true, false},
        {"empty", array({}), defaultRateList(), true, false},
        {"a number among them", array({"+3", "+5", "+12", 18, "-3", "-5", "-12", "-18"}),
         defaultRateList(), false, false},
        {"not a list", Value("+3,+5"), defaultRateList(), false, false},
    };
    for (const Row& r : rows) {
        PreferenceStore store(PreferenceStore::InMemory{});
        // The first row passes an empty optional, which leaves the preference absent.
        store.set(PreferenceKey::gstValue, r.stored);
        const StoredRates read = readStoredRates(store);
        EXPECT_EQ(read.shown, r.shown) << r.what;
        EXPECT_EQ(read.differsFromDefault, r.differs) << r.what;
        EXPECT_EQ(read.usable, r.usable) << r.what;
    }
}

TEST(RateEntryRules, StoresTheWholeListInOrder) {
    PreferenceStore store(PreferenceStore::InMemory{});
    const RateList custom = {"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"};
    storeRates(store, custom);
    const Value::Array* stored = store.objectValue(PreferenceKey::gstValue)->asArray();
    // The pointer is null when the stored value is not a list, so this and the size check must
    // stop the test before the elements are read.
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(*(*stored)[i].asString(), custom[i]);
    // Reading back gives the same list, so what storeRates writes is also a form that
    // readStoredRates can use.
    EXPECT_EQ(readStoredRates(store).shown, custom);
}

TEST(RatePresets, EachPresetIsEightAcceptedRatesWithTheirSigns) {
    const auto& presets = ratePresets();
    // Stopping here keeps the indexing below within bounds. More presets may follow the first
    // three, and the loop checks those as well.
    ASSERT_GE(presets.size(), 3u);
    EXPECT_EQ(presets[0].name, "Default");
    EXPECT_EQ(presets[0].rates, defaultRateList());
    EXPECT_EQ(presets[1].name, "2025 slabs");
    EXPECT_EQ(presets[1].rates, (RateList{"+3", "+5", "+18", "+40", "-3", "-5", "-18", "-40"}));
    EXPECT_EQ(presets[2].name, "0.25 / 3 / 5 / 18");
    EXPECT_EQ(presets[2].rates, (RateList{"+0.25", "+3", "+5", "+18", "-0.25", "-3", "-5", "-18"}));
    for (const RatePreset& preset : presets) {
        for (std::size_t i = 0; i < preset.rates.size(); ++i) {
            const std::string& rate = preset.rates[i];
            EXPECT_TRUE(isRateFilled(rate)) << preset.name << " " << i;
            EXPECT_EQ(rate.front(), signOfField(i)) << preset.name << " " << i;
            // Typed into an empty field of its sign, the rate passes the edit check.
            const std::string number = rate.substr(1);
            // An empty field still holds its sign. For "+0.25" the edit types "0.25" after "+",
            // and the result has five characters with a point, just within the limit.
            const std::string sign(1, rate.front());
            EXPECT_TRUE(isDecimalPadText(number)) << preset.name << " " << rate;
            EXPECT_TRUE(isRateEditAccepted(sign, rate, number, signOfField(i)))
                << preset.name << " " << rate;
        }
    }
}
