#include "base/ui/QtPlatformUi.h"

#include <QProcess>

namespace velmora {

bool desktopHasMailHandler() {
    // Asked only when a mail is about to be written, never at start-up: it starts a process.
    QProcess query;
    query.start("xdg-mime", {"query", "default", "x-scheme-handler/mailto"});
    if (!query.waitForStarted(1000) || !query.waitForFinished(2000))
        return false;
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace velmora
