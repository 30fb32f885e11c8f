#include "cli/VelmoraCalcPdf.h"

#ifdef VELMORA_CALC_PDF
#include "calculator/ui/TapePages.h"

#include <QGuiApplication>

#include <cstdlib>
#endif

namespace velmora::cli {

#ifdef VELMORA_CALC_PDF

bool writePdf(const std::string& path, const std::vector<TapeLine>& lines, std::string& error) {
    // Fonts need a GUI application; a command-line tool draws offscreen wherever it runs.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "velmora-calc";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    QString problem;
    if (writeTapePdf(QString::fromStdString(path), lines, QDateTime::currentDateTime(), problem))
        return true;
    error = "cannot write " + path + ": " + problem.toStdString();
    return false;
}

#else

bool writePdf(const std::string&, const std::vector<TapeLine>&, std::string& error) {
    error = "this velmora-calc was built without the Qt front end and cannot write PDF";
    return false;
}

#endif

} // namespace velmora::cli
