#pragma once

#include "lookup/ui/RowListModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DetailRow {
    QString label;
    QString value;

    bool operator==(const DetailRow&) const = default;
};

// The nine registration rows (InfoCell): a fixed label and the record's value, or an empty value
// when the record does not give all nine. Empty until a record is shown.
class DetailRowsModel : public RowListModel<DetailRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a details table")

public:
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole };

    using RowListModel::RowListModel;

    void show(const std::optional<std::vector<std::string>>& values);
    void clear() { replaceRows({}); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace velmora
