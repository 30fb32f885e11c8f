/*
 * Finds a module in a folder above the program and resolves one function in it.
 */
#include "base/ui/LoadableModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace velmora {

QString installedOrBuilt(const QString& fileName) {
    QDir folder(QCoreApplication::applicationDirPath());
    // The climb comes before the first look, so the program's own folder is not tried; the nearest
    // match above it wins, and the search ends at the root.
    while (folder.cdUp()) {
        const QString path = folder.filePath(QStringLiteral(VELMORA_MODULE_DIR "/") +
                                             QFileInfo(fileName).fileName());
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QFunctionPointer loadModuleEntry(const QString& fileName, const char* symbol, QString& error) {
    const QString path = installedOrBuilt(fileName);
    if (path.isEmpty()) {
        error = QStringLiteral("%1 not found in any %2 above %3")
                    .arg(fileName, QStringLiteral(VELMORA_MODULE_DIR),
                         QCoreApplication::applicationDirPath());
        return nullptr;
    }
    QLibrary library(path);
    // Destroying a QLibrary does not unload the library, so the entry outlives this local object.
    QFunctionPointer entry = library.resolve(symbol);
    error = entry ? QString() : library.errorString();
    return entry;
}

} // namespace velmora
