#include "tools/ui/WebEngineParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace velmora {

namespace {

// Beside the program first (where a packaged program keeps it), then where the build made it.
QStringList candidates() {
    const QString name = QFileInfo(QStringLiteral(VELMORA_WEB_ENGINE_LIBRARY)).fileName();
    return {QDir(QCoreApplication::applicationDirPath()).filePath(name),
            QStringLiteral(VELMORA_WEB_ENGINE_LIBRARY)};
}

} // namespace

WebEngineParts* loadWebEngineParts(QString& error) {
    using Entry = WebEngineParts* (*)();
    static WebEngineParts* parts = nullptr;
    static QString failure;
    if (!parts && failure.isEmpty()) {
        for (const QString& path : candidates()) {
            if (!QFileInfo::exists(path))
                continue;
            QLibrary library(path);
            if (auto entry = reinterpret_cast<Entry>(library.resolve(webEnginePartsSymbol))) {
                parts = entry();
                break;
            }
            failure = library.errorString();
        }
        if (!parts && failure.isEmpty())
            failure = QStringLiteral("%1 not found").arg(candidates().constLast());
    }
    error = failure;
    return parts;
}

} // namespace velmora
