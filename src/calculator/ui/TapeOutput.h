#pragma once
// The tape leaving the calculator: exported as CSV or PDF to a file the person chose, or
// printed through the system print dialog. Each outcome is told in one line (a toast).

#include "calculator/CalculatorEngine.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QPrinter;

namespace velmora {

class TapeOutput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calculator screen owns its tape output")

public:
    explicit TapeOutput(const CalculatorEngine& engine, QObject* parent = nullptr);

    // format "csv" or "pdf"; `file` a local file (a file dialog's answer).
    Q_INVOKABLE bool exportTo(const QString& format, const QUrl& file);
    // What a save dialog offers: the documents folder (the home folder without one) and a
    // dated name in it, "velmora-tape-2026-12-15-1130.csv".
    Q_INVOKABLE QUrl suggestedFolder() const;
    Q_INVOKABLE QUrl suggestedFile(const QString& format) const;
    // The system print dialog, then the printer it chose. Needs a widget application.
    Q_INVOKABLE void print();
    // The pages on a printer already set up; returns whether anything was printed.
    bool printTo(QPrinter& printer);

signals:
    // One line for the person: where the file went, or what went wrong.
    void finished(const QString& message);

private:
    const CalculatorEngine& engine_;
};

} // namespace velmora
