#pragma once

#include <QString>
#include <QtGlobal>

namespace velmora {

// Parts of the program built as libraries of their own and loaded when first needed, so that
// their heavy Qt modules (Qt WebEngine, Qt Multimedia) are not loaded at every start. Each
// exports one entry function, `symbol`. `fileName` is looked for as installedOrBuilt() says.
// Null, with the reason in `error`, when it cannot be loaded. Never unloaded.
QFunctionPointer loadModuleEntry(const QString& fileName, const char* symbol, QString& error);

// A file of the program's own (a library or a helper program) in the program's module folder
// (lib/velmora/modules): the nearest one above the program's folder, which is
// ../lib/velmora/modules for an installed program and the build tree's own for a built one.
// No path of the build tree is kept in the program, so an installed copy never reaches into
// the tree it was built in. Empty when there is none.
QString installedOrBuilt(const QString& fileName);

} // namespace velmora
