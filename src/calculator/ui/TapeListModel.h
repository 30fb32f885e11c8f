#pragma once
// The tape as a Qt list over the engine's TapeModel: one row per line, newest first, so a
// ListView laid out bottom to top shows the newest line next to the keypad. The view reads a
// copy of the lines it has been told about; on every reload the TapeModel's section update is
// applied to that copy one step at a time, each step signalled as it happens (inserted,
// removed, changed), never a reset.

#include "calculator/TapeModel.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace velmora {

class TapeListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calculator screen owns its tape")

public:
    // kind: a TapeRowLook::Kind; spoken: the line in words, for screen readers.
    enum Role { TextRole = Qt::UserRole + 1, KindRole, LineHeightRole, GapBelowRole, SpokenRole };
    Q_ENUM(Role)

    TapeListModel(CalculatorEngine& engine, bool tablet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The engine changed its tape: tell the view what changed.
    void reload();

private:
    struct Line {
        QString text;
        TapeRowKind kind;
        int gapBelow;
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> linesOf(int section) const;
    int firstRowOf(int section) const;
    void removeSections(int count);
    void insertSections(int count);
    void replaceSection(int section);
    void refreshGap(int section);

    TapeModel model_;
    bool tablet_;
    std::vector<int> sectionRows_; // newest section first, as the view knows them
    std::vector<Line> lines_;      // newest first, as the view knows them
};

} // namespace velmora
