/*
 * Flattens the tape's calculations, called sections here, into one list of lines with the newest
 * at row 0. lines_ holds the lines and sectionRows_ the number in each section; the counts must
 * add up to the size of lines_, because firstRowOf() finds a section by summing those before it.
 * reload() asks model_.sync() what was removed, inserted and changed, and carries that over in
 * this order, announcing each change to the view. data() takes its text from lines_, so views keep
 * the old lines until reload() runs.
 */
#include "calculator/ui/TapeListModel.h"

#include "calculator/TapeSpeech.h"
#include "calculator/ui/TapeRowLook.h"

#include <algorithm>
#include <numeric>

namespace velmora {

// Sections already on the tape are copied without row signals, since no view can be attached
// during construction.
TapeListModel::TapeListModel(CalculatorEngine& engine, bool tablet, QObject* parent)
    : QAbstractListModel(parent), model_(engine), tablet_(tablet) {
    for (int s = 0; s < model_.sectionCount(); ++s) {
        const std::vector<Line> lines = linesOf(s);
        sectionRows_.push_back(static_cast<int>(lines.size()));
        lines_.insert(lines_.end(), lines.begin(), lines.end());
    }
}

int TapeListModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TapeListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line& line = lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return line.text;
    case KindRole:
        return line.kind == TapeRowKind::Result   ? TapeRowLook::Result
               : line.kind == TapeRowKind::Dimmed ? TapeRowLook::Dimmed
                                                  : TapeRowLook::Plain;
    case LineHeightRole:
        return TapeModel::rowHeight(tablet_);
    case GapBelowRole:
        return line.gapBelow;
    case SpokenRole:
        // Worked out from the shown text at each request, not stored with the line.
        return QString::fromStdString(spokenTapeLine(line.text.toStdString()));
    default:
        return {};
    }
}

QHash<int, QByteArray> TapeListModel::roleNames() const {
    static const QHash<int, QByteArray> names{{TextRole, "line"},
                                              {KindRole, "kind"},
                                              {LineHeightRole, "lineHeight"},
                                              {GapBelowRole, "gapBelow"},
                                              {SpokenRole, "spoken"}};
    return names;
}

// Reads the section as model_ has it now, so during an update it belongs after sync().
std::vector<TapeListModel::Line> TapeListModel::linesOf(int section) const {
    std::vector<Line> lines;
    for (int r = 0; r < model_.rowCount(section); ++r) {
        TapeRow row = model_.row(section, r);
        // The gap between calculations lies below each older calculation's newest line.
        lines.push_back({QString::fromStdString(row.text), row.kind,
                         r == 0 ? model_.headerHeight(section) : 0});
    }
    return lines;
}

// With section counts 3, 2 and 4, section 2 starts at row 3 + 2 = 5. Passing the number of
// sections gives the total number of rows.
int TapeListModel::firstRowOf(int section) const {
    return std::accumulate(sectionRows_.begin(), sectionRows_.begin() + section, 0);
}

// The order matters: removals count from the old newest end, and once the insertions are in, the
// changed sections lie right behind them. With 1 inserted and 1 changed, section 1 is replaced and
// section 2 has its gap checked.
void TapeListModel::reload() {
    const TapeModel::Update update = model_.sync();
    removeSections(update.removed);
    insertSections(update.inserted);
    for (int s = update.inserted; s < update.inserted + update.changed; ++s)
        replaceSection(s);
    // The newest calculation the update left alone may have become an older one: its gap
    // appears.
    refreshGap(update.inserted + update.changed);
}

// Calculations gone from the newest end.
void TapeListModel::removeSections(int count) {
    if (count <= 0)
        return;
    // The start of section `count` is also the number of rows in the sections before it, and must
    // be taken before their counts are erased.
    const int rows = firstRowOf(count);
    // Sections without lines would give the range 0 to -1, which Qt does not accept, so in that
    // case just the counts change.
    if (rows > 0)
        beginRemoveRows({}, 0, rows - 1);
    sectionRows_.erase(sectionRows_.begin(), sectionRows_.begin() + count);
    lines_.erase(lines_.begin(), lines_.begin() + rows);
    if (rows > 0)
        endRemoveRows();
}

// New calculations at the newest end, read from the engine's tape.
void TapeListModel::insertSections(int count) {
    if (count <= 0)
        return;
    // Everything is gathered first because beginInsertRows() needs the number of rows before
    // lines_ is touched.
    std::vector<int> sections;
    std::vector<Line> lines;
    for (int s = 0; s < count; ++s) {
        const std::vector<Line> added = linesOf(s);
        sections.push_back(static_cast<int>(added.size()));
        lines.insert(lines.end(), added.begin(), added.end());
    }
    const int rows = static_cast<int>(lines.size());
    if (rows > 0)
        beginInsertRows({}, 0, rows - 1);
    sectionRows_.insert(sectionRows_.begin(), sections.begin(), sections.end());
    lines_.insert(lines_.begin(), lines.begin(), lines.end());
    if (rows > 0)
        endInsertRows();
}

// A calculation grows or shrinks at its newest end (the row 0 side); the lines it keeps may
// read differently too.
void TapeListModel::replaceSection(int section) {
    const std::vector<Line> now = linesOf(section);
    const int first = firstRowOf(section);
    int& shown = sectionRows_[static_cast<std::size_t>(section)];
    const int wanted = static_cast<int>(now.size());
    // Makes a fresh iterator at each use, since inserting or erasing invalidates earlier ones.
    const auto at = [this](int row) { return lines_.begin() + row; };
    // Rows are added at the front of the section: with first = 4, 2 lines shown and 5 wanted, rows
    // 4 to 6 are new.
    if (wanted > shown) {
        const int added = wanted - shown;
        beginInsertRows({}, first, first + added - 1);
        lines_.insert(at(first), now.begin(), now.begin() + added);
        shown = wanted;
        endInsertRows();
    } else if (wanted < shown) {
        // The reverse case: with first = 4, 5 lines shown and 2 wanted, rows 4 to 6 go.
        beginRemoveRows({}, first, first + shown - wanted - 1);
        lines_.erase(at(first), at(first + shown - wanted));
        shown = wanted;
        endRemoveRows();
    }
    // Tell the view about the lines that now read differently, as one span.
    int firstChanged = -1;
    int lastChanged = -1;
    // Both sides now have `wanted` lines and are compared one by one. The span may take in
    // unchanged lines: differences at rows 4 and 7 are announced as 4 to 7.
    for (int r = 0; r < wanted; ++r) {
        Line& line = lines_[static_cast<std::size_t>(first + r)];
        if (line == now[static_cast<std::size_t>(r)])
            continue;
        line = now[static_cast<std::size_t>(r)];
        if (firstChanged < 0)
            firstChanged = first + r;
        lastChanged = first + r;
    }
    if (firstChanged >= 0)
        emit dataChanged(index(firstChanged), index(lastChanged));
}

// Does nothing when no such older section exists or it has no lines.
void TapeListModel::refreshGap(int section) {
    if (section >= static_cast<int>(sectionRows_.size()) ||
        sectionRows_[static_cast<std::size_t>(section)] == 0)
        return;
    // The gap belongs to the section's first row, its newest line, as linesOf() sets it.
    const int row = firstRowOf(section);
    int& gap = lines_[static_cast<std::size_t>(row)].gapBelow;
    const int wanted = model_.headerHeight(section);
    if (gap == wanted)
        return;
    gap = wanted;
    // Naming the one role tells the view that the line's text and kind are unchanged.
    emit dataChanged(index(row), index(row), {GapBelowRole});
}

} // namespace velmora
