// The tape's list model tells its view exactly what a key changed: lines added at the newest
// end, lines taken back by undo, changed lines, a new calculation below the older ones with its
// gap, and never a reset.

#include "calculator/ui/TapeListModel.h"
#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"
#include "calculator/CalculatorListener.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <random>

using namespace velmora;

namespace {

// Forwards the engine's reloads to the model, as the calculator screen does.
class Reloader final : public CalculatorListener {
public:
    // Null until Tape's constructor body sets it. The engine is given this listener before the
    // model exists, so a reload in that interval finds null and does nothing.
    TapeListModel* model = nullptr;
    void reloadTape() override {
        if (model)
            model->reload();
    }
    // The rest of the listener interface does not touch the list, so these stay empty.
    void showTableTip() override {}
    void resetKeypadPosition() override {}
    void openRateEditor() override {}
    void entryRefused() override {}
};

// An engine and the list model over its tape, wired as the calculator screen wires them.
struct Tape {
    // The engine needs the listener and the model needs the engine, so the ring is closed last, in
    // the body. The parts then point at one another: use a Tape by reference, since a copy's parts
    // would still point into the old one.
    explicit Tape(bool tablet = false) : engine("en_IN", &reloader), model(engine, tablet) {
        reloader.model = &model;
    }
    // Members are built in this order and destroyed in reverse, so the order matters: the reloader
    // before the engine that takes its address, and the engine before the model built over it.
    Reloader reloader;
    CalculatorEngine engine;
    TapeListModel model;
};

// Presses keys given as names parted by spaces. One name may stand for several keys, as "1000"
// does for its digits. A failed check returns only from this helper: the test is marked as failed,
// but its caller goes on.
void press(CalculatorEngine& engine, const QString& keys) {
    const RateKeyTitles titles = engine.rateKeyTitles();
    for (const QString& name : keys.split(' ', Qt::SkipEmptyParts)) {
        const auto parsed = parseKeyName(name.toStdString(), titles);
        QVERIFY2(parsed, qPrintable(name));
        for (const auto& key : *parsed)
            pressKey(engine, key);
    }
}

// Reads one role from every row, with row 0 the newest line. Values come back as strings, so a
// numeric role compares as "20" and not 20.
QStringList rows(const TapeListModel& model, int role = TapeListModel::TextRole) {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.data(model.index(i), role).toString();
    return out;
}

// Every role of one row, as one string.
QString look(const QAbstractItemModel& model, int row) {
    const QModelIndex at = model.index(row, 0);
    return QStringLiteral("%1|%2|%3|%4")
        .arg(at.data(TapeListModel::TextRole).toString())
        .arg(at.data(TapeListModel::KindRole).toInt())
        .arg(at.data(TapeListModel::GapBelowRole).toInt())
        .arg(at.data(TapeListModel::LineHeightRole).toInt());
}

// A full snapshot of the model. Mirror starts from one and is later compared with one taken from a
// new model.
QStringList looks(const QAbstractItemModel& model) {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << look(model, i);
    return out;
}

// The rows as a view holds them: read once, then kept up to date from the model's signals
// alone, reading only the rows a signal names.
class Mirror {
public:
    // The connections hold this Mirror's address but last as long as the model, so a Mirror must
    // stay alive and in place for as long as keys are pressed.
    explicit Mirror(QAbstractItemModel& model) : model_(model), rows_(looks(model)) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) {
                             // The rows are already in the model when the signal comes, so they
                             // can be read at once. Going upwards keeps positions right: for rows
                             // 0 to 1, the new row 0 goes in first, then row 1, and the old row 0
                             // ends at 2.
                             for (int r = first; r <= last; ++r)
                                 rows_.insert(r, look(model_, r));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             // The rows are gone from the model by now, so only the numbers in the
                             // signal are used. Both ends count: 0 to 2 removes three.
                             rows_.remove(first, last - first + 1);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                                 rows_[r] = look(model_, r);
                         });
        // A reset names no rows, so everything is read again. Mirror therefore does not notice
        // that a reset happened; keysChangeOnlyWhatTheyTouch checks for that.
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                         [this] { rows_ = looks(model_); });
    }
    const QStringList& rows() const { return rows_; }

private:
    QAbstractItemModel& model_;
    QStringList rows_;
};

// Counts rows and not signals, so a model may report two new lines in one signal or in two. The
// arguments are parent, first and last: first 0 and last 2 give 3.
int spanned(const QSignalSpy& spy) {
    int n = 0;
    for (const auto& args : spy)
        n += args.at(2).toInt() - args.at(1).toInt() + 1;
    return n;
}

} // namespace

class TapeListModelTest : public QObject {
    Q_OBJECT

private slots:
    void keysChangeOnlyWhatTheyTouch_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("newestFirst");
        QTest::newRow("first line") << ""
                                    << "1 2 +" << 1 << 0 << QStringList{"12"};
        // The 3 being typed is not a line yet, so the tape holds only "12". Pressing "=" adds two
        // rows at once, "+ 3" and the total.
        QTest::newRow("equals") << "1 2 + 3"
                                << "=" << 2 << 0 << QStringList{"= 15  ", "+ 3", "12"};
        // An operator after a total carries on from it: 15 + 5 = 20, with no new first line.
        QTest::newRow("continued")
            << "1 2 + 3 ="
            << "+ 5 =" << 2 << 0 << QStringList{"= 20  ", "+ 5", "= 15  ", "+ 3", "12"};
        // One key gives four rows besides the amount: 18% of 1,000 is 180, shown again as two
        // halves of 90, then the total of 1,180.
        QTest::newRow("GST breakdown")
            << ""
            << "1000 G4" << 5 << 0
            << QStringList{"= 1,180  ", "SGST  9.0%  =  90", "CGST  9.0%  =  90",
                           "+ GST  +18% =  180", "1,000"};
        // A digit after a total starts afresh, so 7 gets a row of its own and three rows are added
        // instead of the two in "continued".
        QTest::newRow("second calculation")
            << "1 2 + 3 ="
            << "7 + 2 =" << 3 << 0 << QStringList{"= 9  ", "+ 2", "7", "= 15  ", "+ 3", "12"};
        // One undo takes back everything that "=" added, both the total and the "+ 3" line.
        QTest::newRow("undo") << "1 2 + 3 ="
                              << "UNDO" << 0 << 2 << QStringList{"12"};
        QTest::newRow("all clear") << "1 2 + 3 ="
                                   << "AC" << 0 << 3 << QStringList{};
    }

    void keysChangeOnlyWhatTheyTouch() {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(QStringList, newestFirst);
        Tape tape;
        // The names follow the order of Tape's members. The reference matters, because a copy's
        // engine would still report to the first Tape's reloader.
        auto& [reloader, engine, model] = tape;
        // Checks the model's structure and its signals on every change and reports faults as test
        // failures, so it has to be in place before the first key.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        press(engine, before);
        // The spies start only after the "before" keys, so the counts cover just the keys under
        // test.
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        press(engine, keys);
        QCOMPARE(spanned(inserts), inserted);
        QCOMPARE(spanned(removes), removed);
        // A reset would leave the right rows behind too, so the texts alone would not show it.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(rows(model), newestFirst);
    }

    void rolesCarryTheLook() {
        Tape tape(true);
        auto& [reloader, engine, model] = tape;
        // Gives eight rows: five from the GST calculation and three from 7 + 2. The 7 comes after
        // a total, so it opens the second calculation.
        press(engine, "1000 G4 7 + 2 =");
        // Newest first: "= 9", "+ 2", "7", then the GST calculation from its total down.
        QCOMPARE(rows(model, TapeListModel::KindRole),
                 (QStringList{"1", "0", "0", "1", "2", "2", "0", "0"}));
        // Only row 3, the older total of 1,180, has a gap, since it is the one row with another
        // calculation starting below it.
        QCOMPARE(rows(model, TapeListModel::GapBelowRole),
                 (QStringList{"0", "0", "0", "20", "0", "0", "0", "0"}));
        QCOMPARE(model.data(model.index(0), TapeListModel::LineHeightRole).toInt(), 55);
        QCOMPARE(model.roleNames().value(TapeListModel::TextRole), QByteArray("line"));
        QCOMPARE(model.rowCount(), 8);
    }

    // Random keys, including the ones that take lines back: a view that follows the signals
    // alone always shows what a model built afresh over the same tape shows.
    void aViewFollowingTheSignalsStaysTrue() {
        // UNDO is listed twice so that it is drawn twice as often as the other keys, and lines are
        // taken back more often.
        const QStringList keys{"1",    "2",    "00", ".",  "+",  "-",  "*",  "/",  "=",    "+-",
                               "%",    "C",    "CA", "AC", "MU", "M+", "MR", "GT", "UNDO", "UNDO",
                               "+GST", "-GST", "G1", "G4", "G5", "G8", "7",  "9"};
        // The fixed seed repeats the same presses on each run with the same standard library, so a
        // failure can be reproduced.
        std::mt19937 random(20240611);
        // Both ends of this range can be drawn, hence the minus one.
        std::uniform_int_distribution<qsizetype> pick(0, keys.size() - 1);
        Tape tape;
        auto& [reloader, engine, model] = tape;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const Mirror view(model);
        QString pressed;
        for (int i = 0; i < 600; ++i) {
            const QString key = keys[pick(random)];
            // Holds every key since the start, so the failure message is a full recipe for
            // replaying it.
            pressed += key + ' ';
            press(engine, key);
            // Built with false to match Tape's default, since looks also compares line heights.
            // Comparing after each key shows which press broke the view.
            const TapeListModel fresh(engine, false);
            QVERIFY2(view.rows() == looks(fresh), qPrintable(pressed));
        }
    }

    void newCalculationOpensTheGapBelowThePreviousOne() {
        Tape tape;
        auto& [reloader, engine, model] = tape;
        press(engine, "1 + 2 =");
        // Spies from here on, so only what "5 +" changes is recorded.
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        press(engine, "5 +");    // "5" starts a new calculation below the first
        const int oldNewest = 1; // "= 3" of the first calculation, now above "5"
        QCOMPARE(model.data(model.index(oldNewest), TapeListModel::TextRole).toString(),
                 QString("= 3  "));
        QCOMPARE(model.data(model.index(oldNewest), TapeListModel::GapBelowRole).toInt(), 20);
        bool told = false;
        // One signal covering row 1 is enough, however wide its range. The row counts after the
        // insertion of "5": a signal that named the total by its former row 0 would not do.
        // Without such a signal a view would keep showing the total with no gap.
        for (const auto& args : changes)
            told |= args.at(0).toModelIndex().row() <= oldNewest &&
                    args.at(1).toModelIndex().row() >= oldNewest;
        QVERIFY(told);
    }
};

QTEST_GUILESS_MAIN(TapeListModelTest)
#include "TapeListModelTest.moc"
