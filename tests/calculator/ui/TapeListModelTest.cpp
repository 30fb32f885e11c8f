// The tape's list model tells its view exactly what changed: rows inserted at the newest end,
// rows removed by undo, changed rows, never a reset for an ordinary key.

#include "calculator/ui/TapeListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

using namespace velmora;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Rows newest first, as the model takes them.
void syncTo(TapeListModel& model, const std::vector<std::string>& newestFirst) {
    model.sync(newestFirst.size(), [&](std::size_t i) {
        TapeRow row;
        row.text = newestFirst[i];
        row.height = 35;
        return row;
    });
}

QStringList shown(const TapeListModel& model) {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i), TapeListModel::TextRole).toString();
    return out;
}

} // namespace

class TapeListModelTest : public QObject {
    Q_OBJECT

private slots:
    void tellsOnlyWhatChanged_data() {
        QTest::addColumn<std::vector<std::string>>("before");
        QTest::addColumn<std::vector<std::string>>("after");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("changed");
        using V = std::vector<std::string>;
        QTest::newRow("first line") << V{} << V{"12"} << 1 << 0 << 0;
        QTest::newRow("equals appends two") << V{"12"} << V{"= 15", "+ 3", "12"} << 2 << 0 << 0;
        QTest::newRow("GST breakdown")
            << V{"1,000"}
            << V{"= 1,180", "SGST  9.0%  =  90", "CGST  9.0%  =  90", "+ GST  +18% =  180", "1,000"}
            << 4 << 0 << 0;
        QTest::newRow("undo removes") << V{"= 15", "+ 3", "12"} << V{"12"} << 0 << 2 << 0;
        QTest::newRow("line replaced") << V{"= 15", "12"} << V{"= 16", "12"} << 0 << 0 << 1;
        QTest::newRow("all clear") << V{"= 15", "+ 3", "12"} << V{} << 0 << 3 << 0;
        QTest::newRow("unchanged") << V{"= 15", "12"} << V{"= 15", "12"} << 0 << 0 << 0;
        QTest::newRow("repeated lines") << V{"= 5", "= 5"} << V{"= 5", "= 5", "= 5"} << 1 << 0 << 0;
    }

    void tellsOnlyWhatChanged() {
        QFETCH(std::vector<std::string>, before);
        QFETCH(std::vector<std::string>, after);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, changed);
        TapeListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        syncTo(model, before);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        syncTo(model, after);
        auto rows = [](const QSignalSpy& spy) {
            int n = 0;
            for (const auto& args : spy)
                n += args.at(2).toInt() - args.at(1).toInt() + 1;
            return n;
        };
        auto changedRows = [](const QSignalSpy& spy) {
            int n = 0;
            for (const auto& args : spy)
                n += args.at(1).toModelIndex().row() - args.at(0).toModelIndex().row() + 1;
            return n;
        };
        QCOMPARE(rows(inserts), inserted);
        QCOMPARE(rows(removes), removed);
        QCOMPARE(changedRows(changes), changed);
        QCOMPARE(resets.count(), 0);
        QStringList expected;
        for (const auto& line : after)
            expected << QString::fromStdString(line);
        QCOMPARE(shown(model), expected);
    }

    void rolesCarryTheLook() {
        TapeListModel model;
        model.sync(2, [](std::size_t i) {
            return i == 0 ? TapeRow{"= 15  ", TapeRow::Kind::Result, 35, 0}
                          : TapeRow{"CGST  9.0%  =  90", TapeRow::Kind::Tax, 35, 20};
        });
        const auto roles = model.roleNames();
        QCOMPARE(roles.value(TapeListModel::TextRole), QByteArray("line"));
        QCOMPARE(model.data(model.index(0), TapeListModel::KindRole).toInt(), 1);
        QCOMPARE(model.data(model.index(1), TapeListModel::KindRole).toInt(), 2);
        QCOMPARE(model.data(model.index(1), TapeListModel::GapBelowRole).toDouble(), 20.0);
        QCOMPARE(model.data(model.index(0), TapeListModel::LineHeightRole).toDouble(), 35.0);
        QVERIFY(!model.data(model.index(2), TapeListModel::TextRole).isValid());
    }
};

QTEST_GUILESS_MAIN(TapeListModelTest)
#include "TapeListModelTest.moc"
