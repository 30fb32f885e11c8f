/*
 * Presses named keys on a CalculatorEngine and checks what undo, the shared text and the tape
 * model make of them. The engine keeps calculations oldest first, while TapeModel presents the
 * same tape newest first, both by section and by row. A view loads the whole tape once and then
 * applies each sync() update in turn, since an update only describes what changed since the one
 * before. The last test holds a mirroring view to that contract under random keys.
 */
#include "calculator/TapeModel.h"

#include "CalculatorTestSupport.h"

#include <random>

namespace velmora::test {
namespace {

using Lines = std::vector<std::string>;

struct UndoCase {
    std::string keys;
    std::string inputLine;
    std::vector<Calculation> groups;
    // Expected empty in every row of the table, even "12 + UNDO", where the 12 moves from the tape
    // back to the input line.
    Lines array;
};

// Shown in test names and failure messages.
void PrintTo(const UndoCase& c, std::ostream* out) {
    *out << c.keys;
}

class Undo : public testing::TestWithParam<UndoCase> {};

// Compares the whole tape, not just its newest calculation, so a row also fails if undo disturbs
// an older one.
TEST_P(Undo, TakesBackTheLastStepOntoTheInputLine) {
    CalculatorEngine engine("en_US");
    press(engine, GetParam().keys);
    EXPECT_EQ(engine.state().inputLine, GetParam().inputLine);
    EXPECT_EQ(engine.state().groups, GetParam().groups);
    EXPECT_EQ(engine.state().array, GetParam().array);
}

// One undo can take back several lines. After "12 + 3 = + 5 =" it drops "= 20" and "+ 5" and lifts
// "= 15" onto the input line, leaving 12 and + 3. Pressing "+ 1 =" then files "= 15" again and
// ends at "= 16".
INSTANTIATE_TEST_SUITE_P(
    Table, Undo,
    testing::Values(
        UndoCase{"12 + 3 = UNDO", "+ 3", {{"12"}}, {}},
        UndoCase{"12 + 3 = UNDO =", "= 15", {{"12", "+ 3", "= 15"}}, {}},
        // A continued calculation gives back its last result for editing.
        UndoCase{"12 + 3 = + 5 = UNDO", "= 15", {{"12", "+ 3"}}, {}},
        UndoCase{"12 + 3 = + 5 = UNDO + 1 =", "= 16", {{"12", "+ 3", "= 15", "+ 1", "= 16"}}, {}},
        // Percent and mark-up steps go back to their entry.
        UndoCase{"120 + 10 % UNDO", "+ 10", {{"120"}}, {}},
        UndoCase{"100 MU 25 = UNDO", "+ MU 25", {{"100"}}, {}},
        // Before anything is filed, undo takes lines back from the first calculation.
        UndoCase{"12 + UNDO", "12", {}, {}}, UndoCase{"UNDO", "0", {}, {}},
        // Undo of the only line of the newest calculation removes that calculation.
        UndoCase{"12 + 3 = 7 + UNDO", "7", {{"12", "+ 3", "= 15"}}, {}}),
    [](const testing::TestParamInfo<UndoCase>& info) {
        // Test names may hold only letters, digits and underscores, so the row's index stands in
        // for its keys.
        return "Row" + std::to_string(info.index);
    });

TEST(Undo, AGstKeyStepComesBackAsTheAmountItTaxed) {
    CalculatorEngine engine("en_US");
    press(engine, "100 +18%");
    // A copy, because the undo below empties the tape it is compared with later.
    const std::vector<Calculation> computed = engine.state().groups;
    press(engine, "UNDO");
    EXPECT_EQ(engine.state().inputLine, "100");
    EXPECT_FALSE(engine.state().isGST);
    EXPECT_TRUE(engine.state().groups.empty());
    // The key again writes the same lines.
    press(engine, "+18%");
    EXPECT_EQ(engine.state().groups, computed);
    EXPECT_EQ(engine.state().groups.back(),
              (Lines{"100", "+ GST  +18% =  18", "CGST  9.0%  =  9", "SGST  9.0%  =  9", "= 118"}));
}

// The tax is taken out of an amount that includes it: 1000 / 1.18 = 847.457..., shown as 847.46,
// not 1000 less 18%.
TEST(Undo, ARemovingGstStepComesBackAsItsAmount) {
    CalculatorEngine engine("en_US");
    press(engine, "1000 -18% UNDO");
    EXPECT_EQ(engine.state().inputLine, "1,000");
    EXPECT_FALSE(engine.state().isNGST);
    press(engine, "-18%");
    EXPECT_EQ(engine.state().inputLine, "= 847.46");
}

// With two calculations on the tape count is 1, the index of the newest. Undo lifts the lone 7
// off, so its calculation goes and count returns to 0.
TEST(Undo, MovesCountBackWhenItRemovesTheNewestCalculation) {
    CalculatorEngine engine("en_US");
    press(engine, "12 + 3 = 7 +");
    EXPECT_EQ(engine.state().count, 1);
    press(engine, "UNDO");
    EXPECT_EQ(engine.state().count, 0);
    EXPECT_FALSE(engine.state().isContinue);
}

TEST(ShareText, JoinsAllLinesOldestFirstWithoutATrailingLineFeed) {
    CalculatorEngine engine("en_US");
    EXPECT_EQ(engine.shareText(), "");
    press(engine, "12 +");
    // The pending "+" is still on the input line, so it is not shared.
    EXPECT_EQ(engine.shareText(), "12");
    press(engine, "3 = 7 + 2 =");
    EXPECT_EQ(engine.shareText(), "12\n+ 3\n= 15\n7\n+ 2\n= 9");
}

TEST(TapeModel, AnEmptyTapeHasOneSectionWithoutRowsOrGap) {
    CalculatorEngine engine("en_US");
    TapeModel model(engine);
    EXPECT_EQ(model.sectionCount(), 1);
    EXPECT_EQ(model.rowCount(0), 0);
    EXPECT_EQ(model.headerHeight(0), 0);
}

// The model is built before any key and sync() is not called here: its queries follow the engine's
// current tape by themselves.
TEST(TapeModel, ShowsTheNewestCalculationAndLineFirst) {
    CalculatorEngine engine("en_US");
    TapeModel model(engine);
    press(engine, "12 +");
    EXPECT_EQ(model.sectionCount(), 1);
    EXPECT_EQ(model.rowCount(0), 1);
    EXPECT_EQ(model.headerHeight(0), 0);
    press(engine, "3 = 100 +18%");
    ASSERT_EQ(model.sectionCount(), 2);
    EXPECT_EQ(model.rowCount(0), 5);
    EXPECT_EQ(model.rowCount(1), 3);
    EXPECT_EQ(model.headerHeight(0), 0);
    EXPECT_EQ(model.headerHeight(1), TapeModel::kSectionGap);
    struct Expected {
        int section, row;
        std::string text;
        TapeRowKind kind;
    };
    // Rows run from the last tape line up to the first, and result rows carry two trailing spaces.
    const std::vector<Expected> rows = {
        {0, 0, "= 118  ", TapeRowKind::Result},
        {0, 1, "SGST  9.0%  =  9", TapeRowKind::Dimmed},
        {0, 2, "CGST  9.0%  =  9", TapeRowKind::Dimmed},
        {0, 3, "+ GST  +18% =  18", TapeRowKind::Plain},
        {0, 4, "100", TapeRowKind::Plain},
        {1, 0, "= 15  ", TapeRowKind::Result},
        {1, 1, "+ 3", TapeRowKind::Plain},
        {1, 2, "12", TapeRowKind::Plain},
    };
    for (const Expected& e : rows) {
        TapeRow row = model.row(e.section, e.row);
        EXPECT_EQ(row.text, e.text) << e.section << "/" << e.row;
        EXPECT_EQ(row.kind, e.kind) << e.section << "/" << e.row;
    }
}

TEST(TapeModel, RowHeightsFollowTheIdiom) {
    EXPECT_EQ(TapeModel::rowHeight(false), 35);
    EXPECT_EQ(TapeModel::rowHeight(true), 55);
}

// An Update lists removed, inserted and changed sections, in that order, counted from the newest.
// The model is built after three calculations, so they are not reported as inserted.
TEST(TapeModel, SyncReportsOnlyTheNewestSections) {
    CalculatorEngine engine("en_US");
    press(engine, "1 + 1 = 2 + 2 = 3 + 3 =");
    TapeModel model(engine);
    press(engine, "+ 1 =");
    EXPECT_EQ(model.sync(), (TapeModel::Update{0, 0, 1}));
    press(engine, "4 +");
    EXPECT_EQ(model.sync(), (TapeModel::Update{0, 1, 0}));
    // A digit only edits the input line, so no section changes.
    press(engine, "5");
    EXPECT_EQ(model.sync(), (TapeModel::Update{0, 0, 0}));
    // The first undo removes the newest calculation ("4"), the second edits the one before.
    press(engine, "UNDO UNDO");
    // Four sections become three, and the new front one has lost lines.
    EXPECT_EQ(model.sync(), (TapeModel::Update{1, 0, 1}));
    press(engine, "AC");
    // Clearing leaves one empty section, not none: two of three are removed and the remaining one
    // reloads.
    EXPECT_EQ(model.sync(), (TapeModel::Update{2, 0, 1}));
}

// A view that keeps its own copy of the rows and follows the model only through sync(), as a
// list model does; after any key it must show what the model shows.
class MirrorView {
public:
    explicit MirrorView(const TapeModel& model) : model_(model) { reloadAll(); }

    // The order matters: removed counts old sections, while inserted and changed count from the
    // new front. For {1, 0, 1} on four sections, the first is dropped and the next, now at index
    // 0, is reloaded. The model must already be in its new state, since load() reads it directly.
    void apply(const TapeModel::Update& update) {
        sections_.erase(sections_.begin(), sections_.begin() + update.removed);
        sections_.insert(sections_.begin(), static_cast<std::size_t>(update.inserted), {});
        for (int s = 0; s < update.inserted + update.changed; ++s)
            sections_[static_cast<std::size_t>(s)] = load(s);
    }
    // Comparing sizes first keeps the indexing below in range.
    bool matchesModel() const {
        if (static_cast<int>(sections_.size()) != model_.sectionCount())
            return false;
        for (int s = 0; s < model_.sectionCount(); ++s)
            if (sections_[static_cast<std::size_t>(s)] != load(s))
                return false;
        return true;
    }

private:
    std::vector<std::string> load(int section) const {
        std::vector<std::string> rows;
        for (int r = 0; r < model_.rowCount(section); ++r)
            rows.push_back(model_.row(section, r).text);
        return rows;
    }
    // Appends without clearing, so it suits only the empty list the constructor starts with.
    void reloadAll() {
        for (int s = 0; s < model_.sectionCount(); ++s)
            sections_.push_back(load(s));
    }

    // Held by reference, so the model must outlive the view.
    const TapeModel& model_;
    std::vector<std::vector<std::string>> sections_;
};

// Fixed seeds let a failure be repeated. Syncing after every key and stopping at the first
// mismatch points to the key that caused it, before later updates build on a wrong copy.
TEST(TapeModel, AViewFollowingSyncAlwaysShowsTheWholeTape) {
    const std::vector<CalculatorKey> keys = allCalculatorKeys();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
        CalculatorEngine engine("en_IN");
        TapeModel model(engine);
        MirrorView view(model);
        for (int i = 0; i < 20000; ++i) {
            pressKey(engine, keys[pick(random)]);
            view.apply(model.sync());
            ASSERT_TRUE(view.matchesModel()) << "seed " << seed << " key " << i;
        }
    }
}

} // namespace
} // namespace velmora::test
