/*
 * Presents the catalogue as a flat Qt list with one row per section, its tiles carried as string
 * lists inside that row. show() copies the titles, keys and derived icon names, so later changes
 * to the catalogue do not reach the model by themselves. Whoever removes a section from the
 * catalogue must call removeSection() with the same index, or taps would be matched to the wrong
 * section.
 */
#include "tools/ui/ToolSectionsModel.h"

namespace velmora {

namespace {

// The kind follows from the rows, not from the title: only a section whose single row equals a
// card key becomes a card, and anything else is shown as tiles.
ToolSectionsModel::Kind kindOf(const std::vector<std::string>& rows) {
    using Kind = ToolSectionsModel::Kind;
    if (rows.size() == 1 && rows[0] == ToolsCatalogue::invoiceCard)
        return Kind::InvoiceCard;
    if (rows.size() == 1 && rows[0] == ToolsCatalogue::moreCard)
        return Kind::MoreCard;
    if (rows.size() == 1 && rows[0] == ToolsCatalogue::rateCard)
        return Kind::RateCard;
    return Kind::Tiles;
}

} // namespace

void ToolSectionsModel::show(const ToolsCatalogue& catalogue) {
    beginResetModel();
    sections_.clear();
    // The length of arrSection also bounds arrRow here, so the two must be equally long.
    // arrRedirect is not read and may be longer after a removal.
    for (std::size_t s = 0; s < catalogue.arrSection.size(); ++s) {
        Section section{
            QString::fromStdString(catalogue.arrSection[s]), kindOf(catalogue.arrRow[s]), {}, {}};
        for (const std::string& row : catalogue.arrRow[s]) {
            section.rows << QString::fromStdString(row);
            section.icons << QString::fromStdString(toolImageName(row));
        }
        sections_.push_back(std::move(section));
    }
    endResetModel();
}

void ToolSectionsModel::removeSection(int row) {
    // beginRemoveRows() requires an existing row, so a bad index is dropped before views are told
    // of a change.
    if (row < 0 || row >= sections_.size())
        return;
    beginRemoveRows({}, row, row);
    sections_.removeAt(row);
    endRemoveRows();
}

int ToolSectionsModel::rowCount(const QModelIndex& parent) const {
    // A flat list has children only under the invalid root index; returning 0 for a valid parent
    // stops views from seeing a tree.
    return parent.isValid() ? 0 : static_cast<int>(sections_.size());
}

QVariant ToolSectionsModel::data(const QModelIndex& index, int role) const {
    // Refuses an index that is invalid, out of range or from another model, since the list access
    // below does not report a bad row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Section& section = sections_[index.row()];
    switch (role) {
    case TitleRole:
        return section.title;
    case KindRole:
        // Passed as a plain integer, which QML can compare with the registered Kind values.
        return static_cast<int>(section.kind);
    case RowsRole:
        return section.rows;
    case IconsRole:
        return section.icons;
    case SectionIndexRole:
        // Only the last section is ever removed, so a row is its section's index.
        return index.row();
    default:
        return {};
    }
}

QHash<int, QByteArray> ToolSectionsModel::roleNames() const {
    // These are the names QML delegates bind to, so renaming one means changing the delegates as
    // well.
    return {{TitleRole, "title"},
            {KindRole, "kind"},
            {RowsRole, "rows"},
            {IconsRole, "icons"},
            {SectionIndexRole, "sectionIndex"}};
}

} // namespace velmora
