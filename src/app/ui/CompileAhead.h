#pragma once

#include <QList>
#include <QUrl>

class QQmlEngine;

namespace velmora {

// Starts compiling `urls` on the engine's QML loader thread and returns at once. A later load of
// the same address, even a synchronous one, takes the compiled result or waits for the rest.
void compileAhead(QQmlEngine& engine, const QList<QUrl>& urls);

} // namespace velmora
