#include "tools/ui/ToolsScreens.h"

#include "tools/WebAddress.h"

namespace velmora {

GameWebVC* ToolsScreens::newGameScreen(const QString& link) {
    if (!acceptWebPageAddress(link.toStdString(), context_.console))
        return nullptr;
    return handOver(new GameWebVC(context_, profile_, QUrl(link), this));
}

} // namespace velmora
