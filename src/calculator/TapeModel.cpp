/*
 * Presents the engine's tape to a view with the newest first: section 0 is the last calculation
 * and row 0 its last line. Rows are read from the engine on request; the model itself remembers
 * only how many sections were last shown, which sync() needs to work out what changed.
 */
#include "calculator/TapeModel.h"

#include "calculator/CalculatorText.h"

#include <algorithm>

namespace velmora {

TapeModel::TapeModel(CalculatorEngine& engine) : engine_(engine), shownSections_(sectionCount()) {
    engine_.takeUnchangedTapePrefix(); // the view starts from the tape as it is now
}

int TapeModel::sectionCount() const {
    // Never 0: while nothing is filed, one section shows the calculation in progress, even when it
    // is empty.
    return std::max<int>(1, static_cast<int>(engine_.state().groups.size()));
}

const Calculation& TapeModel::calculationOf(int section) const {
    const CalculatorState& s = engine_.state();
    if (s.groups.empty())
        return s.array;
    // With three groups, section 0 is groups[2] and section 2 is groups[0]. The section must be in
    // range; rowCount() checks that for row() too.
    return s.groups[s.groups.size() - 1 - static_cast<std::size_t>(section)];
}

int TapeModel::rowCount(int section) const {
    if (section < 0 || section >= sectionCount())
        return 0;
    return static_cast<int>(calculationOf(section).size());
}

TapeRow TapeModel::row(int section, int row) const {
    if (row < 0 || row >= rowCount(section))
        return {"", TapeRowKind::Plain};
    const Calculation& calculation = calculationOf(section);
    const std::string& line = calculation[calculation.size() - 1 - static_cast<std::size_t>(row)];
    TapeRowKind kind = kindOf(line);
    return {kind == TapeRowKind::Result ? line + "  " : line, kind};
}

int TapeModel::headerHeight(int section) const {
    return section == 0 || engine_.state().groups.empty() ? 0 : kSectionGap;
}

TapeRowKind TapeModel::kindOf(const std::string& line) {
    // Two parts means a bare "= 15"; a step that ends in its own "= amount" has more and stays
    // plain.
    if (calctext::contains(line, "=") && calctext::partCount(line) == 2)
        return TapeRowKind::Result;
    if (calctext::contains(line, "CGST") || calctext::contains(line, "SGST") ||
        calctext::contains(line, "IGST"))
        return TapeRowKind::Dimmed;
    return TapeRowKind::Plain;
}

TapeModel::Update TapeModel::sync() {
    const int now = sectionCount();
    // Capped by both counts, so neither head below can be negative.
    const int unchanged = static_cast<int>(
        std::min<std::size_t>(engine_.takeUnchangedTapePrefix(),
                              static_cast<std::size_t>(std::min(now, shownSections_))));
    // The oldest `unchanged` sections sit at the bottom of both the old and the new list.
    const int oldHead = shownSections_ - unchanged;
    const int newHead = now - unchanged;
    shownSections_ = now;
    Update update;
    // Going from 3 sections to 4 with 2 unchanged gives heads of 1 and 2: one inserted, one
    // changed, none removed.
    update.removed = std::max(0, oldHead - newHead);
    update.inserted = std::max(0, newHead - oldHead);
    update.changed = std::min(oldHead, newHead);
    return update;
}

} // namespace velmora
