#include "base/ui/LoadableModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace velmora {

QString installedOrBuilt(const QString& builtAt) {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QFileInfo(builtAt).fileName());
    for (const QString& path : {beside, builtAt}) {
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QFunctionPointer loadModuleEntry(const QString& builtAt, const char* symbol, QString& error) {
    const QString path = installedOrBuilt(builtAt);
    if (path.isEmpty()) {
        error = QStringLiteral("%1 not found").arg(builtAt);
        return nullptr;
    }
    QLibrary library(path);
    QFunctionPointer entry = library.resolve(symbol);
    error = entry ? QString() : library.errorString();
    return entry;
}

} // namespace velmora
