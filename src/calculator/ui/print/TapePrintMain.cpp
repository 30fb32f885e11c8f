// velmora-print: the system print dialog for a tape, as a small program of its own. The
// calculator hands it the calculator's state document on standard input; the dialog and the
// printing need Qt Widgets, which the calculator itself does not load at start-up.
//
//   velmora-print [--parent-window ID] [--to-pdf FILE] < state.json
//
// Prints the printer's name on success. Exit status: 0 printed, 1 cancelled in the dialog,
// 2 the pages could not be printed or the input is no state document, 3 the tape is empty.

#include "calculator/TapeDocument.h"
#include "calculator/TapeExport.h"
#include "calculator/ui/TapePages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QWindow>

#include <cstdio>
#include <string>

using namespace velmora;

namespace {

enum Exit { Printed = 0, Cancelled = 1, Failed = 2, EmptyTape = 3 };

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("velmora");
    QApplication::setApplicationDisplayName("Velmora");

    QCommandLineParser options;
    const QCommandLineOption parentWindow("parent-window", "The window to show the dialog over.",
                                          "id");
    const QCommandLineOption toPdf("to-pdf", "Print to this PDF file, without the dialog.", "file");
    options.addOptions({parentWindow, toPdf});
    options.process(app);

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return Failed;
    const QByteArray document = input.readAll();
    std::string problem;
    const auto state =
        TapeDocument::decode(std::string_view(document.constData(), document.size()), problem);
    if (!state) {
        std::fprintf(stderr, "velmora-print: %s\n", problem.c_str());
        return Failed;
    }
    const std::vector<TapeLine> lines = tapeLines(*state);
    if (lines.empty())
        return EmptyTape;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Velmora tape")); // not translated: as the PDF's title
    if (options.isSet(toPdf)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(options.value(toPdf));
    } else {
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QObject::tr("Print the tape"));
        if (options.isSet(parentWindow)) {
            // Over the calculator's window, as its own dialog would be.
            dialog.winId();
            if (QWindow* over = QWindow::fromWinId(options.value(parentWindow).toULongLong()))
                dialog.windowHandle()->setTransientParent(over);
        }
        if (dialog.exec() != QDialog::Accepted)
            return Cancelled;
    }
    if (paintTape(printer, lines, QDateTime::currentDateTime()) <= 0)
        return Failed;
    std::printf("%s\n", qPrintable(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                      : printer.outputFileName()));
    return Printed;
}
