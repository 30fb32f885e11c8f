#pragma once

#include "lookup/ui/RowListModel.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

struct SavedLookupRow {
    nlohmann::json record;
    QString name;
    QString gstin;

    bool operator==(const SavedLookupRow& other) const { return record == other.record; }
};

// The rows of the saved list (GSTCell): the legal name ("name", else "lgnm") and the GSTIN.
class SavedLookupsModel : public RowListModel<SavedLookupRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the search screen")

public:
    enum Role { NameRole = Qt::UserRole + 1, GstinRole };

    using RowListModel::RowListModel;

    // Shows `records`, newest first, as the table's rows.
    void show(const std::vector<nlohmann::json>& records);
    const nlohmann::json* record(int row) const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace velmora
