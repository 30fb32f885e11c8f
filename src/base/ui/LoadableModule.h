#pragma once

#include <QString>
#include <QtGlobal>

namespace velmora {

// Parts of the program built as libraries of their own and loaded when first needed, so that
// their heavy Qt modules (Qt WebEngine, Qt Multimedia) are not loaded at every start. Each
// exports one entry function, `symbol`. The library is looked for beside the program first
// (where a packaged program keeps it), then at `builtAt`, where the build made it. Null, with
// the reason in `error`, when it cannot be loaded. Never unloaded.
QFunctionPointer loadModuleEntry(const QString& builtAt, const char* symbol, QString& error);

// A file of the program's own (a library or a helper program) beside the program, else at
// `builtAt`; empty when it is in neither place.
QString installedOrBuilt(const QString& builtAt);

} // namespace velmora
