#include "calculator/ui/TapeListModel.h"

#include <numeric>

namespace velmora {

TapeListModel::TapeListModel(CalculatorEngine& engine, bool tablet, QObject* parent)
    : QAbstractListModel(parent), model_(engine), tablet_(tablet) {
    for (int s = 0; s < model_.sectionCount(); ++s)
        sectionRows_.push_back(model_.rowCount(s));
}

int TapeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::accumulate(sectionRows_.begin(), sectionRows_.end(), 0);
}

TapeListModel::Position TapeListModel::locate(int row) const {
    // Views ask for the rows near the keypad, the newest: the walk from section 0 is short.
    for (int s = 0; s < static_cast<int>(sectionRows_.size()); ++s) {
        if (row < sectionRows_[static_cast<std::size_t>(s)]) {
            const int section = s >= sectionShiftFrom_ ? s + sectionShift_ : s;
            return {section, s == rowShiftSection_ ? row + rowShift_ : row};
        }
        row -= sectionRows_[static_cast<std::size_t>(s)];
    }
    return {-1, -1};
}

int TapeListModel::firstRowOf(int section) const {
    return std::accumulate(sectionRows_.begin(), sectionRows_.begin() + section, 0);
}

QVariant TapeListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Position at = locate(index.row());
    if (at.section < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return QString::fromStdString(model_.row(at.section, at.row).text);
    case KindRole: {
        const TapeRowKind kind = model_.row(at.section, at.row).kind;
        return kind == TapeRowKind::Result ? 1 : kind == TapeRowKind::Dimmed ? 2 : 0;
    }
    case LineHeightRole:
        return TapeModel::rowHeight(tablet_);
    case GapBelowRole:
        // The gap between calculations lies below each older calculation's newest line.
        return at.row == 0 ? model_.headerHeight(at.section) : 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> TapeListModel::roleNames() const {
    static const QHash<int, QByteArray> names{{TextRole, "line"},
                                              {KindRole, "kind"},
                                              {LineHeightRole, "lineHeight"},
                                              {GapBelowRole, "gapBelow"}};
    return names;
}

void TapeListModel::reload() {
    const TapeModel::Update update = model_.sync();
    auto rowsOf = [this](int from, int count) {
        return std::accumulate(sectionRows_.begin() + from, sectionRows_.begin() + from + count, 0);
    };
    // 1. Calculations gone from the top (the newest end).
    if (update.removed > 0) {
        const int rows = rowsOf(0, update.removed);
        sectionShiftFrom_ = update.removed;
        sectionShift_ = update.inserted - update.removed;
        if (rows > 0)
            beginRemoveRows({}, 0, rows - 1);
        sectionRows_.erase(sectionRows_.begin(), sectionRows_.begin() + update.removed);
        sectionShiftFrom_ = 0;
        sectionShift_ = update.inserted;
        if (rows > 0)
            endRemoveRows();
    }
    // 2. New calculations at the top.
    sectionShiftFrom_ = 0;
    sectionShift_ = update.inserted;
    if (update.inserted > 0) {
        std::vector<int> added;
        for (int s = 0; s < update.inserted; ++s)
            added.push_back(model_.rowCount(s));
        const int rows = std::accumulate(added.begin(), added.end(), 0);
        if (rows > 0)
            beginInsertRows({}, 0, rows - 1);
        sectionRows_.insert(sectionRows_.begin(), added.begin(), added.end());
        sectionShift_ = 0;
        if (rows > 0)
            endInsertRows();
    }
    sectionShift_ = 0;
    // 3. Changed calculations grow or shrink at their newest end (the row 0 side); the lines
    //    they keep may read differently too.
    for (int s = update.inserted; s < update.inserted + update.changed; ++s) {
        const int first = firstRowOf(s);
        int& shown = sectionRows_[static_cast<std::size_t>(s)];
        const int now = model_.rowCount(s);
        rowShiftSection_ = s;
        if (now > shown) {
            rowShift_ = now - shown;
            beginInsertRows({}, first, first + rowShift_ - 1);
            shown = now;
            rowShift_ = 0;
            endInsertRows();
        } else if (now < shown) {
            rowShift_ = now - shown;
            beginRemoveRows({}, first, first - rowShift_ - 1);
            shown = now;
            rowShift_ = 0;
            endRemoveRows();
        }
        rowShiftSection_ = -1;
        if (now > 0)
            emit dataChanged(index(first), index(first + now - 1));
    }
    // 4. The first unchanged calculation may have become an older one: its gap appears.
    const int next = update.inserted + update.changed;
    if ((update.inserted > 0 || update.removed > 0) &&
        next < static_cast<int>(sectionRows_.size()) &&
        sectionRows_[static_cast<std::size_t>(next)] > 0) {
        const QModelIndex row = index(firstRowOf(next));
        emit dataChanged(row, row, {GapBelowRole});
    }
}

} // namespace velmora
