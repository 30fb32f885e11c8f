#pragma once

#include "lookup/FilingRecord.h"
#include "lookup/ui/RowListModel.h"

#include <nlohmann/json.hpp>

#include <QtQml/qqmlregistration.h>

#include <vector>

namespace velmora {

// The filing rows (FillCell): period, return type, filing date and status of each entry as its
// source names them, and whether the row is odd (odd rows take the tertiary background).
class FilingRowsModel : public RowListModel<FilingRowTexts> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the details screen")

public:
    enum Role { PeriodRole = Qt::UserRole + 1, TypeRole, FilingDateRole, StatusRole, OddRole };

    using RowListModel::RowListModel;

    // `fromService`: the entries came from the lookup service rather than the overview service.
    void show(const std::vector<nlohmann::json>& entries, bool fromService);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace velmora
