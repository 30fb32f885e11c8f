#include "base/ui/QtPlatformUi.h"

#include <QProcess>
#include <QUrl>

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

bool launchDesktopMailHandler(const QUrl& address) {
    // Platforms without desktop services (offscreen, bare framebuffers) still have the handler
    // that desktopHasMailHandler found; the address goes to it as one encoded argument.
    return address.scheme() == "mailto" &&
           QProcess::startDetached("xdg-open", {QString::fromLatin1(address.toEncoded())});
}

} // namespace velmora
