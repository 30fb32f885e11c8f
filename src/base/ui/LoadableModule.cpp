#include "base/ui/LoadableModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace velmora {

QFunctionPointer loadModuleEntry(const QString& builtAt, const char* symbol, QString& error) {
    const QString name = QFileInfo(builtAt).fileName();
    const QStringList candidates = {QDir(QCoreApplication::applicationDirPath()).filePath(name),
                                    builtAt};
    error.clear();
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        if (QFunctionPointer entry = library.resolve(symbol))
            return entry;
        error = library.errorString();
    }
    if (error.isEmpty())
        error = QStringLiteral("%1 not found").arg(builtAt);
    return nullptr;
}

} // namespace velmora
