#pragma once

#include "tools/ToolsCatalogue.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The catalogue's sections as the grid shows them: a title and either tool tiles or one card.
class ToolSectionsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ToolsListVC")

public:
    enum class Kind { Tiles, InvoiceCard, MoreCard, RateCard };
    Q_ENUM(Kind)
    enum Role { TitleRole = Qt::UserRole + 1, KindRole, RowsRole, IconsRole, SectionIndexRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    void show(const ToolsCatalogue& catalogue);
    void removeSection(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Section {
        QString title;
        Kind kind;
        QStringList rows;
        QStringList icons;
    };
    QList<Section> sections_;
};

} // namespace velmora
