/*
 * Pairs the fixed labels with a record's values by position and serves them to QML by role name.
 */
#include "lookup/ui/DetailRowsModel.h"

#include "lookup/TaxpayerRecord.h"

namespace velmora {

// The labels set the number of rows: with three values the first three rows are filled and the
// rest stay empty, without values all are empty, and surplus values are ignored.
void DetailRowsModel::show(const std::optional<std::vector<std::string>>& values) {
    std::vector<DetailRow> next;
    for (std::size_t i = 0; i < kDetailRowLabels.size(); ++i) {
        QString value;
        if (values && i < values->size())
            value = QString::fromStdString((*values)[i]);
        next.push_back({QString::fromUtf8(kDetailRowLabels[i]), value});
    }
    replaceRows(std::move(next));
}

QVariant DetailRowsModel::data(const QModelIndex& index, int role) const {
    const auto* row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case LabelRole:
        return row->label;
    case ValueRole:
        return row->value;
    default:
        return {};
    }
}

QHash<int, QByteArray> DetailRowsModel::roleNames() const {
    return {{LabelRole, "label"}, {ValueRole, "value"}};
}

} // namespace velmora
