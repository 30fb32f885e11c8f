#include "calculator/ui/TapeOutput.h"

#include "calculator/TapeExport.h"
#include "calculator/ui/TapePages.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace velmora {

TapeOutput::TapeOutput(const CalculatorEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {}

QUrl TapeOutput::suggestedFolder() const {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QDir(documents).exists() ? documents : QDir::homePath());
}

QUrl TapeOutput::suggestedFile(const QString& format) const {
    const QString name =
        QStringLiteral("velmora-tape-%1.%2")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")), format);
    return QUrl::fromLocalFile(QDir(suggestedFolder().toLocalFile()).filePath(name));
}

bool TapeOutput::exportTo(const QString& format, const QUrl& file) {
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const std::vector<TapeLine> lines = tapeLines(engine_.state());
    if (lines.empty()) {
        emit finished(tr("The tape is empty: nothing to export"));
        return false;
    }
    QString error;
    bool ok = false;
    if (format == QStringLiteral("pdf")) {
        ok = writeTapePdf(path, lines, QDateTime::currentDateTime(), error);
    } else {
        // Written beside and renamed over, so an existing file is never left half written.
        QSaveFile out(path);
        const std::string csv = tapeCsv(engine_.state());
        ok = out.open(QIODevice::WriteOnly) &&
             out.write(csv.data(), static_cast<qint64>(csv.size())) ==
                 static_cast<qint64>(csv.size()) &&
             out.commit();
        if (!ok)
            error = out.errorString();
    }
    emit finished(ok ? tr("Tape saved as %1").arg(QFileInfo(path).fileName())
                     : tr("Could not save the tape: %1").arg(error));
    return ok;
}

bool TapeOutput::printTo(QPrinter& printer) {
    const std::vector<TapeLine> lines = tapeLines(engine_.state());
    if (lines.empty())
        return false;
    printer.setDocName(QStringLiteral("Velmora tape"));
    return paintTape(printer, lines, QDateTime::currentDateTime()) > 0;
}

void TapeOutput::print() {
    if (tapeLines(engine_.state()).empty()) {
        emit finished(tr("The tape is empty: nothing to print"));
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        emit finished(tr("Printing is not available here"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(tr("Print the tape"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    emit finished(printTo(printer) ? tr("Tape sent to %1").arg(printer.printerName())
                                   : tr("Could not print the tape"));
}

} // namespace velmora
