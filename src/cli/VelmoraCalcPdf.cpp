/*
 * Draws tape lines as a PDF through Qt when VELMORA_CALC_PDF is defined, and otherwise only
 * reports that it cannot, behind the same signature.
 */
#include "cli/VelmoraCalcPdf.h"

#ifdef VELMORA_CALC_PDF
#include "calculator/ui/TapePages.h"

#include <QGuiApplication>

#include <cstdlib>
#endif

namespace velmora::cli {

#ifdef VELMORA_CALC_PDF

std::optional<std::string> pdfDocument(const std::vector<TapeLine>& lines, std::string& error) {
    // Fonts need a GUI application; a command-line tool draws offscreen wherever it runs.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps references to these arguments, so they are declared before the application and
    // outlive it; the name is a writable array, not a literal.
    int argc = 1;
    char name[] = "velmora-calc";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const QByteArray document = tapePdf(lines, QDateTime::currentDateTime());
    if (!document.isEmpty())
        return document.toStdString();
    error = "cannot draw the tape's pages";
    return std::nullopt;
}

#else

std::optional<std::string> pdfDocument(const std::vector<TapeLine>&, std::string& error) {
    error = "this velmora-calc was built without the Qt front end and cannot write PDF";
    return std::nullopt;
}

#endif

} // namespace velmora::cli
