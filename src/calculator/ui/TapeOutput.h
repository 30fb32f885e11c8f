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

    // Where the save dialog opens: the documents folder (the home folder without one) until
    // the person picks another, which the next export of the run then starts in.
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)

public:
    explicit TapeOutput(const CalculatorEngine& engine, QObject* parent = nullptr);

    // Before a save dialog opens: false, told in one line, when the tape has nothing to export.
    Q_INVOKABLE bool readyToExport();
    // format "csv" or "pdf"; `file` a local file (a file dialog's answer).
    Q_INVOKABLE bool exportTo(const QString& format, const QUrl& file);
    QUrl folder() const;
    void setFolder(const QUrl& folder);
    // A dated name no file in the folder has yet: "velmora-tape-2026-12-15-1130.csv", then
    // "velmora-tape-2026-12-15-1130-2.csv" for a second export in the same minute.
    Q_INVOKABLE QString suggestedName(const QString& format) const;
    // The system print dialog over `window`, then the printer it chose. While it is open, a
    // second request is ignored.
    Q_INVOKABLE void print(QWindow* window = nullptr);

signals:
    // One line for the person: where the file went, or what went wrong.
    void finished(const QString& message);
    void folderChanged();

private:
    const CalculatorEngine& engine_;
    QString folder_;
    QProcess* printing_ = nullptr;
};

} // namespace velmora
