#include "calculator/ui/TapeListModel.h"

#include <algorithm>

namespace velmora {

TapeListModel::TapeListModel(QObject* parent) : QAbstractListModel(parent) {}

int TapeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant TapeListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TapeRow& row = newestFirst(static_cast<std::size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return QString::fromStdString(row.text);
    case KindRole:
        return static_cast<int>(row.kind);
    case LineHeightRole:
        return row.height;
    case GapBelowRole:
        return row.gapBelow;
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

void TapeListModel::sync(std::size_t count, const std::function<TapeRow(std::size_t)>& rowAt) {
    const std::size_t oldCount = rows_.size();
    // Rows unchanged at the oldest end (compared in place), then at the newest end.
    std::size_t same = 0; // from the oldest end
    const std::size_t limit = std::min(oldCount, count);
    while (same < limit && rows_[same] == rowAt(count - 1 - same))
        ++same;
    std::size_t newest = 0; // from the newest end
    while (newest < limit - same && newestFirst(newest) == rowAt(newest))
        ++newest;

    // In newest-first positions the old rows [newest, oldEnd) became [newest, newEnd).
    const std::size_t oldEnd = oldCount - same;
    const std::size_t newEnd = count - same;
    const std::size_t oldSpan = oldEnd - newest;
    const std::size_t newSpan = newEnd - newest;
    const std::size_t changed = std::min(oldSpan, newSpan);

    auto fill = [&](std::size_t from, std::size_t to) { // newest-first positions, new rows
        for (std::size_t i = from; i < to; ++i)
            rows_[count - 1 - i] = rowAt(i);
    };

    if (newSpan < oldSpan) {
        const int first = static_cast<int>(newest + changed);
        beginRemoveRows({}, first, static_cast<int>(oldEnd) - 1);
        // Newest-first [first, oldEnd) is oldest-first [oldCount - oldEnd, oldCount - first).
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(oldCount - oldEnd),
                    rows_.begin() + static_cast<std::ptrdiff_t>(oldCount - first));
        endRemoveRows();
    } else if (newSpan > oldSpan) {
        const int first = static_cast<int>(newest + changed);
        beginInsertRows({}, first, static_cast<int>(newEnd) - 1);
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(oldCount - first),
                     newSpan - oldSpan, TapeRow{});
        fill(static_cast<std::size_t>(first), newEnd);
        endInsertRows();
    }
    if (changed > 0) {
        fill(newest, newest + changed);
        emit dataChanged(index(static_cast<int>(newest)),
                         index(static_cast<int>(newest + changed) - 1));
    }
}

} // namespace velmora
