#pragma once
// The tape as a Qt list: one row per tape line, newest first, so a ListView laid out bottom to
// top shows the newest line next to the keypad. It keeps its own copy of what the view was last
// told and, on every sync, tells the view only what changed (rows inserted, removed or changed
// at the newest end, as keys do), never a reset of the whole list.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct TapeRow {
    enum class Kind { Plain, Result, Tax };
    std::string text; // as shown
    Kind kind = Kind::Plain;
    double height = 0;   // the line's own height
    double gapBelow = 0; // space between this line and the newer calculation below it
    bool operator==(const TapeRow&) const = default;
};

class TapeListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calculator screen owns its tape")

public:
    enum Role { TextRole = Qt::UserRole + 1, KindRole, LineHeightRole, GapBelowRole };
    Q_ENUM(Role)

    explicit TapeListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the list up to date with `count` rows, row i (0 = newest) given by rowAt(i).
    void sync(std::size_t count, const std::function<TapeRow(std::size_t)>& rowAt);

private:
    // Oldest first, so that the rows keys add and remove sit at the cheap end of the vector.
    std::vector<TapeRow> rows_;
    const TapeRow& newestFirst(std::size_t i) const { return rows_[rows_.size() - 1 - i]; }
};

} // namespace velmora
