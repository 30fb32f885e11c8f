#pragma once
// The tape as a Qt list over the engine's TapeModel: one row per line, newest first, so a
// ListView laid out bottom to top shows the newest line next to the keypad. It keeps only the
// row count of each section it has shown; on every reload it turns the TapeModel's section
// update into precise row signals (inserted, removed, changed), never a reset.

#include "calculator/TapeModel.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace velmora {

class TapeListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calculator screen owns its tape")

public:
    // kind: 0 plain, 1 result (highlighted), 2 dimmed (CGST and SGST).
    enum Role { TextRole = Qt::UserRole + 1, KindRole, LineHeightRole, GapBelowRole };
    Q_ENUM(Role)

    TapeListModel(CalculatorEngine& engine, bool tablet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The engine changed its tape: tell the view what changed.
    void reload();

private:
    struct Position {
        int section; // in the engine's tape model
        int row;
    };
    Position locate(int row) const;
    int firstRowOf(int section) const;

    TapeModel model_;
    bool tablet_;
    std::vector<int> sectionRows_; // newest section first, as the view knows them
    // While the view is told about a change, the engine's tape already holds the result: these
    // map the rows the view still knows onto it, so that every row outside the change reads
    // the same before and after (as views rely on). Shown sections from `sectionShiftFrom_`
    // on are `sectionShift_` places further in the engine's model; shown rows of section
    // `rowShiftSection_` are `rowShift_` rows further.
    int sectionShiftFrom_ = 0;
    int sectionShift_ = 0;
    int rowShiftSection_ = -1;
    int rowShift_ = 0;
};

} // namespace velmora
