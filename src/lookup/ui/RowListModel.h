#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace velmora {

// A list model over a vector of plain rows. replaceRows() tells views exactly what changed (rows
// removed, inserted or changed between an unchanged head and tail) instead of resetting, so a
// deleted row animates away and the scroll position survives a reload.
template <class Row> class RowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    const std::vector<Row>& rows() const { return rows_; }

    void replaceRows(std::vector<Row> next) {
        const auto oldSize = static_cast<int>(rows_.size());
        const auto newSize = static_cast<int>(next.size());
        int head = 0;
        while (head < oldSize && head < newSize && rows_[head] == next[head])
            ++head;
        int tail = 0;
        while (tail < oldSize - head && tail < newSize - head &&
               rows_[oldSize - 1 - tail] == next[newSize - 1 - tail])
            ++tail;
        const int oldMiddle = oldSize - head - tail;
        const int newMiddle = newSize - head - tail;
        const int changed = std::min(oldMiddle, newMiddle);
        // Rows in the middle that exist on both sides change in place; the rest come or go.
        for (int i = 0; i < changed; ++i)
            rows_[head + i] = std::move(next[head + i]);
        if (changed > 0)
            emit dataChanged(index(head), index(head + changed - 1));
        if (oldMiddle > newMiddle) {
            beginRemoveRows({}, head + changed, head + oldMiddle - 1);
            rows_.erase(rows_.begin() + head + changed, rows_.begin() + head + oldMiddle);
            endRemoveRows();
        } else if (newMiddle > oldMiddle) {
            beginInsertRows({}, head + changed, head + newMiddle - 1);
            rows_.insert(rows_.begin() + head + changed,
                         std::make_move_iterator(next.begin() + head + changed),
                         std::make_move_iterator(next.begin() + head + newMiddle));
            endInsertRows();
        }
    }

protected:
    const Row* rowAt(const QModelIndex& index) const {
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
            return nullptr;
        return &rows_[static_cast<std::size_t>(index.row())];
    }

private:
    std::vector<Row> rows_;
};

} // namespace velmora
