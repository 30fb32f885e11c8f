/*
 * Makes a typed name into a file URL, finds a name not yet taken by asking the disk about one
 * candidate after another, and picks the folder a save starts in.
 */
#include "base/ui/SaveFiles.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

QUrl SaveFiles::fileNamed(const QUrl& folder, const QString& name, const QString& suffix) {
    QString file = name.trimmed();
    if (!folder.isLocalFile() || file.isEmpty() || file.contains(u'/') ||
        file == QStringLiteral(".") || file == QStringLiteral(".."))
        return {};
    const QString ending = u'.' + suffix;
    // Case is ignored: with suffix "pdf", "Tape.PDF" stays as typed, while "tape.txt" becomes
    // "tape.txt.pdf".
    if (!file.endsWith(ending, Qt::CaseInsensitive))
        file += ending;
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(file));
}

bool SaveFiles::exists(const QUrl& file) {
    // A link is something there even when it leads nowhere (yet): writing "through" it would
    // make a file wherever it points.
    const QFileInfo entry(file.toLocalFile());
    return file.isLocalFile() && (entry.exists() || entry.isSymLink());
}

QString SaveFiles::unusedName(const QUrl& folder, const QString& stem, const QString& suffix) {
    const QDir dir(folder.toLocalFile());
    QString name = stem + u'.' + suffix;
    // With tape.pdf and tape-2.pdf present, two rounds run and tape-3.pdf is returned.
    for (int n = 2; exists(QUrl::fromLocalFile(dir.filePath(name))); ++n)
        name = QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(suffix);
    return name;
}

QString SaveFiles::userFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    // mkpath also succeeds for a folder already there; one that cannot be written to falls back to
    // home as well.
    if (!folder.isEmpty() && QDir().mkpath(folder) && QFileInfo(folder).isWritable())
        return folder;
    return QDir::homePath();
}

} // namespace velmora
