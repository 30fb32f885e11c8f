/*
 * Presses GST keys on a CalculatorEngine and checks the tape lines, input line and usage events
 * that follow. Key strings go through press(), while GSTTapped() is called directly where the
 * key's title itself matters, and the results are read back from state(). The later tests follow
 * the rate titles from a PreferenceStore through loadRateKeys() or willAppear() to the keys. Apart
 * from constants the tests share no state, so they can run in any order.
 */
#include "CalculatorTestSupport.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "support/RecordingPlatform.h"

#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

using Lines = std::vector<std::string>;

// The table rows run under the suite name Table/GstKeys; the plain TESTs below register as GstKeys
// and take no parameter.
class GstKeys : public testing::TestWithParam<TapeCase> {};

TEST_P(GstKeys, WriteTheTaxBreakdown) {
    // Only the newest calculation is compared, so the row "1000 +18% 500 -5%" lists just the lines
    // that start at 500.
    expectTapeCase(GetParam());
}

// A plus rate adds its share of the amount, but a minus rate divides the tax out: 1000 - 1000 /
// 1.18 = 152.54. The halves must add up to the tax shown, so an odd last digit makes them differ:
// 0.15 splits into 0.08 and 0.07, 2.25 into 1.12 and 1.13. In the chained row the second tax is
// taken on 3.15, giving 0.1575, shown as 0.16. Spacing is part of the expected text: a rate key
// prints "+ GST  +18%", a typed rate "+ GST 18%".
INSTANTIATE_TEST_SUITE_P(
    Table, GstKeys,
    testing::Values(
        TapeCase{
            "en_US",
            "1000 +18%",
            "= 1,180",
            {"1,000", "+ GST  +18% =  180", "CGST  9.0%  =  90", "SGST  9.0%  =  90", "= 1,180"}},
        TapeCase{"en_IN",
                 "100000 G4",
                 "= 1,18,000",
                 {"1,00,000", "+ GST  +18% =  18,000", "CGST  9.0%  =  9,000",
                  "SGST  9.0%  =  9,000", "= 1,18,000"}},
        // Removing GST: the amount already holds the tax.
        TapeCase{"en_US",
                 "1000 -18%",
                 "= 847.46",
                 {"1,000", "- GST  -18% =  152.54", "CGST  9.0%  =  76.27", "SGST  9.0%  =  76.27",
                  "= 847.46"}},
        TapeCase{"en_US",
                 "100 +5%",
                 "= 105",
                 {"100", "+ GST  +5% =  5", "CGST  2.5%  =  2.5", "SGST  2.5%  =  2.5", "= 105"}},
        // 2.9997 shows as 3; each figure is rounded on its own.
        TapeCase{
            "en_US",
            "99.99 +3%",
            "= 102.99",
            {"99.99", "+ GST  +3% =  3", "CGST  1.5%  =  1.5", "SGST  1.5%  =  1.5", "= 102.99"}},
        // An operator line is finished first and the tax applies to its result.
        TapeCase{"en_US",
                 "12 + 3 +18%",
                 "= 17.7",
                 {"12", "+ 3", "= 15", "+ GST  +18% =  2.7", "CGST  9.0%  =  1.35",
                  "SGST  9.0%  =  1.35", "= 17.7"}},
        // A rate key right after a result continues the calculation.
        TapeCase{"en_US",
                 "12 + 3 = +18%",
                 "= 17.7",
                 {"12", "+ 3", "= 15", "+ GST  +18% =  2.7", "CGST  9.0%  =  1.35",
                  "SGST  9.0%  =  1.35", "= 17.7"}},
        // On an operator with no number the amount is the number that ends the calculation.
        TapeCase{"en_US",
                 "12 + 3 = + +18%",
                 "= 17.7",
                 {"12", "+ 3", "= 15", "+ GST  +18% =  2.7", "CGST  9.0%  =  1.35",
                  "SGST  9.0%  =  1.35", "= 17.7"}},
        TapeCase{"en_US",
                 "3 +5% + +5%",
                 "= 3.31",
                 {"3", "+ GST  +5% =  0.15", "CGST  2.5%  =  0.08", "SGST  2.5%  =  0.07", "= 3.15",
                  "+ GST  +5% =  0.16", "CGST  2.5%  =  0.08", "SGST  2.5%  =  0.08", "= 3.31"}},
        // A second number starts a new calculation.
        TapeCase{"en_US",
                 "1000 +18% 500 -5%",
                 "= 476.19",
                 {"500", "- GST  -5% =  23.81", "CGST  2.5%  =  11.9", "SGST  2.5%  =  11.91",
                  "= 476.19"}},
        // Typed rates after +GST / -GST.
        TapeCase{
            "en_US",
            "1000 +GST 18 =",
            "= 1,180",
            {"1,000", "+ GST 18% =  180", "CGST  9.0%  =  90", "SGST  9.0%  =  90", "= 1,180"}},
        TapeCase{
            "en_US",
            "12.5 +GST 18 =",
            "= 14.75",
            {"12.5", "+ GST 18% =  2.25", "CGST  9.0%  =  1.12", "SGST  9.0%  =  1.13", "= 14.75"}},
        TapeCase{
            "en_US",
            "1180 -GST 18 =",
            "= 1,000",
            {"1,180", "- GST 18% =  180", "CGST  9.0%  =  90", "SGST  9.0%  =  90", "= 1,000"}},
        // A rate made negative with ± still computes with its size.
        TapeCase{"en_US",
                 "200 +GST 5 ± =",
                 "= 210",
                 {"200", "+ GST -5% =  10", "CGST  2.5%  =  5", "SGST  2.5%  =  5", "= 210"}},
        TapeCase{"en_US",
                 "12 + 3 +GST 18 =",
                 "= 17.7",
                 {"12", "+ 3", "= 15", "+ GST 18% =  2.7", "CGST  9.0%  =  1.35",
                  "SGST  9.0%  =  1.35", "= 17.7"}},
        // An operator key also finishes a typed entry.
        TapeCase{
            "en_US",
            "1000 +GST 18 +",
            "+ ",
            {"1,000", "+ GST 18% =  180", "CGST  9.0%  =  90", "SGST  9.0%  =  90", "= 1,180"}}),
    [](const testing::TestParamInfo<TapeCase>& info) {
        // Test names may hold only letters, digits and underscores, so the key strings cannot
        // serve. A row inserted in the middle renumbers the ones after it.
        return "Row" + std::to_string(info.index);
    });

// Half of 18 prints as "9.0%", but half of 12.5 needs two decimals and prints as "6.25%". The tax
// on 1000 is 125, so each half is 62.5.
TEST(GstKeys, HalfRatesUseTheShortestForm) {
    CalculatorEngine engine("en_US");
    press(engine, "1000");
    // The rate comes from the title passed here, which is not one of the default titles.
    engine.GSTTapped(CalculatorEngine::kTagFirstRateKey + 2, "+12.5%");
    EXPECT_EQ(engine.state().groups.back()[2], "CGST  6.25%  =  62.5");
    EXPECT_EQ(engine.state().inputLine, "= 1,125");
}

TEST(GstKeys, SwitchingEntryKeysCommitsNothing) {
    CalculatorEngine engine("en_US");
    press(engine, "1000 +GST");
    // This must be a copy: a reference to the engine's state would change with the next key and
    // make the comparisons below pass whatever happened.
    const CalculatorState afterPlus = engine.state();
    press(engine, "-GST");
    EXPECT_EQ(engine.state().inputLine, "- GST ");
    // The two flags swap, so a rate typed next is removed from the amount and not added to it.
    EXPECT_TRUE(engine.state().isNGST);
    EXPECT_FALSE(engine.state().isGST);
    EXPECT_EQ(engine.state().array, afterPlus.array);
    EXPECT_EQ(engine.state().groups, afterPlus.groups);
}

TEST(GstKeys, ABaseThatIsNoNumberChangesNothing) {
    CalculatorEngine engine("en_US");
    press(engine, "5 ÷ 0 =");
    // Copied before the rate key, because the failed division is already on the tape and has to
    // stay there unchanged.
    const std::vector<Calculation> tape = engine.state().groups;
    press(engine, "+18%");
    EXPECT_EQ(engine.state().inputLine, "= Error");
    EXPECT_EQ(engine.state().groups, tape);
    // Nor is a grand total of "Error".
    press(engine, "GT +18%");
    // GT shows its total without the "= " of a result line, so the same failure reads "Error" here
    // and "= Error" above.
    EXPECT_EQ(engine.state().inputLine, "Error");
    EXPECT_EQ(engine.state().groups, tape);
}

TEST(GstKeys, ATitleWithoutARateDoesNothing) {
    CalculatorEngine engine("en_US");
    // The sum is left open on purpose. A valid rate key would finish it and write 15 to the tape,
    // so an empty tape shows that a bad title does not even complete the pending line.
    press(engine, "12 + 3");
    const CalculatorState before = engine.state();
    engine.GSTTapped(CalculatorEngine::kTagFirstRateKey, "abc%");
    engine.GSTTapped(CalculatorEngine::kTagFirstRateKey, "");
    EXPECT_EQ(engine.state().inputLine, before.inputLine);
    EXPECT_EQ(engine.state().array, before.array);
    EXPECT_TRUE(engine.state().groups.empty());
}

TEST(GstKeys, EntryKeysReportTheirUse) {
    RecordingUsageReporter reporter;
    CalculatorEngine engine("en_US", nullptr, &reporter);
    press(engine, "100 +GST 5 = 7 -GST");
    // Each entry key reports one event when pressed; the digits and the equals key add none, and
    // the order of presses is kept.
    EXPECT_EQ(reporter.events, (std::vector<std::string>{"+GST_tapped", "-GST_tapped"}));
}

TEST(GstKeys, LongPressOpensTheRateEditorOncePerAppearance) {
    RecordingCalculatorListener listener;
    RecordingUsageReporter reporter;
    PreferenceStore store{PreferenceStore::InMemory{}};
    CalculatorEngine engine("en_US", &listener, &reporter);
    engine.willAppear(store);
    engine.gstpress();
    // The second press is ignored: one opening and one event are expected for both presses
    // together.
    engine.gstpress();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"openRateEditor"}));
    EXPECT_EQ(reporter.events, (std::vector<std::string>{"long_press_to_change_gst"}));
    // Appearing again re-arms the long press, so the total rises to two calls.
    engine.willAppear(store);
    engine.gstpress();
    EXPECT_EQ(listener.calls.size(), 2u);
}

// What loadRateKeys does with what is stored under "GSTValue".
struct RateListCase {
    // Empty means that the key is absent, which is a different case from a stored list with no
    // elements.
    std::optional<Value> stored;
    RateKeyTitles titles;
    // Equals the stored value in every row but the first, where the absent list is filled in.
    std::optional<Value> storedAfter;
};

// Shown in test names and failure messages.
void PrintTo(const RateListCase& c, std::ostream* out) {
    *out << (c.stored ? c.stored->toJson().dump() : std::string("absent"));
}

// Wraps each text in a Value, giving a list in the form the store holds. Rows that need another
// element type build the Value::Array themselves.
Value strings(std::initializer_list<const char*> texts) {
    Value::Array array;
    for (const char* text : texts)
        array.emplace_back(text);
    return Value(std::move(array));
}

// Position matters: an entry's index is its key's offset from kTagFirstRateKey, with the four plus
// rates first.
const RateKeyTitles kDefaults = {"+3%", "+5%", "+12%", "+18%", "-3%", "-5%", "-12%", "-18%"};
// The same rates in the same order as kDefaults, in stored form without the "%".
const Value kDefaultList = strings({"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"});

class LoadRateKeys : public testing::TestWithParam<RateListCase> {};

TEST_P(LoadRateKeys, TitlesTheKeysOrSeedsTheList) {
    PreferenceStore store{PreferenceStore::InMemory{}};
    // Nothing is written for an absent value, so the load meets a store that has no such key.
    if (GetParam().stored)
        store.set(PreferenceKey::gstValue, *GetParam().stored);
    CalculatorEngine engine("en_US");
    engine.loadRateKeys(store);
    EXPECT_EQ(engine.rateKeyTitles(), GetParam().titles);
    // Checking the store as well as the titles catches a load that shows the right defaults but
    // overwrites a damaged list.
    EXPECT_EQ(store.objectValue(PreferenceKey::gstValue), GetParam().storedAfter);
}

// The empty list counts as damaged, not as absent: the defaults are shown, yet the store keeps the
// empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadRateKeys,
    testing::Values(
        // Nothing stored: the key titles are stored, less their "%".
        RateListCase{std::nullopt, kDefaults, kDefaultList},
        RateListCase{strings({"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}),
                     {"+5%", "+12%", "+18%", "+28%", "-5%", "-12%", "-18%", "-28%"},
                     strings({"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"})},
        // A damaged list (not exactly eight strings) shows the default rates, as the rate
        // editor does, and is not written over: only the user's Save replaces it.
        RateListCase{strings({"+1", "+2", "+7"}), kDefaults, strings({"+1", "+2", "+7"})},
        RateListCase{strings({"+1", "+2"}), kDefaults, strings({"+1", "+2"})},
        RateListCase{strings({"+1", "+2", "+3", "+4", "-1", "-2", "-3", "-4", "-5"}), kDefaults,
                     strings({"+1", "+2", "+3", "+4", "-1", "-2", "-3", "-4", "-5"})},
        RateListCase{Value(Value::Array{}), kDefaults, Value(Value::Array{})},
        RateListCase{Value(Value::Array{Value("+1"), Value(2)}), kDefaults,
                     Value(Value::Array{Value("+1"), Value(2)})},
        RateListCase{Value("+18"), kDefaults, Value("+18")}));

TEST(LoadRateKeys, ADamagedListNeverShowsPartOfItself) {
    PreferenceStore store{PreferenceStore::InMemory{}};
    store.set(PreferenceKey::gstValue,
              strings({"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}));
    // One engine does both loads. On a new engine the defaults would appear even if the second
    // load left the titles alone.
    CalculatorEngine engine("en_US");
    engine.loadRateKeys(store);
    // The list is damaged later (another program, a hand edit): the keys show the default list,
    // not the rates loaded before.
    store.set(PreferenceKey::gstValue, strings({"+1", "+2", "+7"}));
    engine.loadRateKeys(store);
    EXPECT_EQ(engine.rateKeyTitles(), kDefaults);
}

TEST(LoadRateKeys, RateKeysUseTheLoadedTitles) {
    PreferenceStore store{PreferenceStore::InMemory{}};
    store.set(PreferenceKey::gstValue,
              strings({"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}));
    CalculatorEngine engine("en_US");
    // No direct loadRateKeys() call is needed, since appearing loads the titles from the store.
    engine.willAppear(store);
    press(engine, "100", engine.rateKeyTitles());
    // Without a title argument the key uses its loaded one: offset 3 is "+28%", so the tax on 100
    // is 28.
    engine.GSTTapped(CalculatorEngine::kTagFirstRateKey + 3);
    EXPECT_EQ(engine.state().groups.back()[1], "+ GST  +28% =  28");
}

} // namespace
} // namespace velmora::test
