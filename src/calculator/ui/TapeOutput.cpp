/*
 * Sends the calculator's tape out of the program, either as CSV or PDF bytes written to a chosen
 * file or as a state document piped to a separate print program. An export runs to its end inside
 * the call, while a print returns early and is completed later by the process's signals. Both read
 * the engine's state at the moment of the call and report through finished().
 */
#include "calculator/ui/TapeOutput.h"

#include "base/WholeFile.h"
#include "base/ui/LoadableModule.h"
#include "base/ui/SaveFiles.h"
#include "calculator/TapeDocument.h"
#include "calculator/TapeExport.h"
#include "calculator/ui/TapePages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

namespace velmora {

TapeOutput::TapeOutput(const CalculatorEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine),
      folder_(SaveFiles::userFolder(QStandardPaths::DocumentsLocation)) {}

QUrl TapeOutput::folder() const {
    return QUrl::fromLocalFile(folder_);
}

void TapeOutput::setFolder(const QUrl& folder) {
    const QString path = folder.toLocalFile();
    // A URL that is not a local file gives an empty path and is ignored, so folder_ keeps its last
    // value.
    if (path.isEmpty() || path == folder_)
        return;
    folder_ = path;
    emit folderChanged();
}

QString TapeOutput::suggestedName(const QString& format) const {
    return SaveFiles::unusedName(
        folder(),
        QStringLiteral("velmora-tape-%1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm"))),
        format);
}

bool TapeOutput::readyToExport() {
    if (!tapeLines(engine_.state()).empty())
        return true;
    emit finished(tr("The tape is empty: nothing to export"));
    return false;
}

bool TapeOutput::exportTo(const QString& format, const QUrl& file) {
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const std::vector<TapeLine> lines = tapeLines(engine_.state());
    if (lines.empty())
        return readyToExport();
    const std::string content = format == QStringLiteral("pdf")
                                    ? tapePdf(lines, QDateTime::currentDateTime()).toStdString()
                                    : tapeCsv(engine_.state());
    QString reason;
    std::string refusal;
    // tapePdf() returns no bytes when it cannot draw; stopping here keeps an empty document from
    // replacing the chosen file.
    if (content.empty())
        reason = tr("its pages could not be drawn");
    // The save sheet asked before a file is replaced.
    else if (writeWholeFile(QFile::encodeName(path).toStdString(), content, true, refusal) !=
             WholeFileWrite::written)
        reason = QString::fromStdString(refusal);
    const bool ok = reason.isEmpty();
    emit finished(ok ? tr("Tape saved as %1").arg(QFileInfo(path).fileName())
                     : tr("The tape could not be saved: %1").arg(reason));
    return ok;
}

void TapeOutput::print(QWindow* window) {
    if (tapeLines(engine_.state()).empty()) {
        emit finished(tr("The tape is empty: nothing to print"));
        return;
    }
    // printing_ stays set until one of the two handlers below clears it, which is what holds off a
    // second dialog.
    if (printing_)
        return;
    const QString program = installedOrBuilt(QStringLiteral(VELMORA_PRINT_PROGRAM));
    if (program.isEmpty()) {
        emit finished(tr("Printing is not available here"));
        return;
    }
    printing_ = new QProcess(this);
    printing_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(printing_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        const QString printer = QString::fromUtf8(printing_->readAllStandardOutput()).trimmed();
        printing_->deleteLater();
        printing_ = nullptr;
        // Codes 2 and 3, like a crash, pass this test and end in the failure message.
        if (status == QProcess::NormalExit && code == 1)
            return; // cancelled in the dialog
        emit finished(status == QProcess::NormalExit && code == 0
                          ? tr("Tape sent to %1").arg(printer)
                          : tr("Could not print the tape"));
    });
    // A process that never started sends no finished signal, so this handler cleans up for that
    // case alone; after a crash, finished follows and does it.
    connect(printing_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        printing_->deleteLater();
        printing_ = nullptr;
        emit finished(tr("Printing is not available here"));
    });
    QStringList arguments;
    if (window)
        arguments << QStringLiteral("--parent-window") << QString::number(window->winId());
    printing_->start(program, arguments);
    const std::string document = TapeDocument::encode(engine_.state());
    printing_->write(document.data(), static_cast<qint64>(document.size()));
    // The print program reads its input to the end before it shows a dialog, so it would wait
    // forever if this channel stayed open. The close takes effect once the buffered document has
    // been written.
    printing_->closeWriteChannel();
}

} // namespace velmora
