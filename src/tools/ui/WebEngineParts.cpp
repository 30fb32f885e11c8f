/*
 * Loads the web engine library on the first call and answers later calls from that result.
 */
#include "tools/ui/WebEngineParts.h"

#include "base/ui/LoadableModule.h"

namespace velmora {

WebEngineParts* loadWebEngineParts(QString& error) {
    using Entry = WebEngineParts* (*)();
    static QString failure;
    // A failed load is kept too, never retried.
    static WebEngineParts* const parts = [] {
        auto entry = reinterpret_cast<Entry>(loadModuleEntry(
            QStringLiteral(VELMORA_WEB_ENGINE_LIBRARY), webEnginePartsSymbol, failure));
        return entry ? entry() : nullptr;
    }();
    error = failure;
    return parts;
}

} // namespace velmora
