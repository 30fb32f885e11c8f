#include "app/ui/CompileAhead.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace velmora {

void compileAhead(QQmlEngine& engine, const QList<QUrl>& urls) {
    // The engine owns them, and with them the compiled types until it goes.
    for (const QUrl& url : urls)
        new QQmlComponent(&engine, url, QQmlComponent::Asynchronous, &engine);
}

} // namespace velmora
