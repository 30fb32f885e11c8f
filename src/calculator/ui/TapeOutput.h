#pragma once
// The tape leaving the calculator: exported as CSV or PDF to a file the person chose, or
// printed through the system print dialog. Each outcome is told in one line (a toast). The
// print dialog is a Qt Widgets dialog, and Qt Widgets and Print Support take milliseconds to
// load at every start of a program that links them: printing runs in the small program
// velmora-print (print/), which gets the calculator's state document on its standard input.

#include "calculator/CalculatorEngine.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class QProcess;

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
    // The system print dialog over `window`, then the printer it chose. While it is open, a
    // second request is ignored.
    Q_INVOKABLE void print(QWindow* window = nullptr);

signals:
    // One line for the person: where the file went, or what went wrong.
    void finished(const QString& message);

private:
    const CalculatorEngine& engine_;
    QProcess* printing_ = nullptr;
};

} // namespace velmora
