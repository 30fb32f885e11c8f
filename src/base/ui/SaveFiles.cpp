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
    if (!file.endsWith(ending, Qt::CaseInsensitive))
        file += ending;
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(file));
}

bool SaveFiles::exists(const QUrl& file) {
    return file.isLocalFile() && QFileInfo::exists(file.toLocalFile());
}

QString SaveFiles::unusedName(const QUrl& folder, const QString& stem, const QString& suffix) {
    const QDir dir(folder.toLocalFile());
    QString name = stem + u'.' + suffix;
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(suffix);
    return name;
}

} // namespace velmora
