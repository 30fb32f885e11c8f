/*
 * Turns saved JSON records into rows with their display texts ready, keeping the full record
 * beside them for opening or deleting. Rows compare by record alone, which decides what a reload
 * reports as changed.
 */
#include "lookup/ui/SavedLookupsModel.h"

#include "lookup/ui/JsonText.h"

namespace velmora {

void SavedLookupsModel::show(const std::vector<nlohmann::json>& records) {
    std::vector<SavedLookupRow> next;
    next.reserve(records.size());
    for (const auto& record : records) {
        QString name = stringMember(record, "name");
        // Null means no string under "name"; an empty string there is not null and is kept.
        if (name.isNull())
            name = stringMember(record, "lgnm");
        next.push_back({record, name, stringMember(record, "gstin")});
    }
    replaceRows(std::move(next));
}

// The pointer leads into the model's own rows, so use or copy it before the next show(). A row out
// of range gives null.
const nlohmann::json* SavedLookupsModel::record(int row) const {
    const auto* found = rowAt(index(row));
    return found ? &found->record : nullptr;
}

QVariant SavedLookupsModel::data(const QModelIndex& index, int role) const {
    const auto* row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case NameRole:
        return row->name;
    case GstinRole:
        return row->gstin;
    default:
        return {};
    }
}

QHash<int, QByteArray> SavedLookupsModel::roleNames() const {
    return {{NameRole, "name"}, {GstinRole, "gstin"}};
}

} // namespace velmora
