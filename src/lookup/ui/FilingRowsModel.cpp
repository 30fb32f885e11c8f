/*
 * Turns filing entries into display texts once, in show, and serves them to QML by role name, so
 * data never goes back to the JSON. One fromService flag covers the whole list, so entries of the
 * two sources cannot be mixed in one call.
 */
#include "lookup/ui/FilingRowsModel.h"

namespace velmora {

void FilingRowsModel::show(const std::vector<nlohmann::json>& entries, bool fromService) {
    std::vector<FilingRowTexts> next;
    next.reserve(entries.size());
    for (const auto& entry : entries)
        next.push_back(filingRowTexts(entry, fromService));
    replaceRows(std::move(next));
}

QVariant FilingRowsModel::data(const QModelIndex& index, int role) const {
    const auto* row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case PeriodRole:
        return QString::fromStdString(row->period);
    case TypeRole:
        return QString::fromStdString(row->type);
    case FilingDateRole:
        return QString::fromStdString(row->filingDate);
    case StatusRole:
        return QString::fromStdString(row->status);
    case OddRole:
        // Worked out from the position and not stored in the row; counting starts at 0, so the
        // topmost row is even.
        return index.row() % 2 == 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> FilingRowsModel::roleNames() const {
    return {{PeriodRole, "period"},
            {TypeRole, "type"},
            {FilingDateRole, "filingDate"},
            {StatusRole, "status"},
            {OddRole, "odd"}};
}

} // namespace velmora
