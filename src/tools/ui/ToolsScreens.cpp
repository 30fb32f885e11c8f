/*
 * Checks each address before making a controller, so a refused one gives null or no signal and
 * leaves nothing to clean up.
 */
#include "tools/ui/ToolsScreens.h"

#include "tools/WebAddress.h"

namespace velmora {

GameWebVC* ToolsScreens::newGameScreen(const QString& link) {
    if (!acceptWebPageAddress(link.toStdString(), context_.console))
        return nullptr;
    return handOver(new GameWebVC(context_, gameProfile_, QUrl(link), this));
}

void ToolsScreens::openPage(const QString& title, const QString& address) {
    if (!acceptWebPageAddress(address.toStdString(), context_.console))
        return;
    // Uses profile_, which keeps nothing, not the game's.
    emit pageRequested(handOver(new WebViewVC(context_, profile_, title, QUrl(address), this)));
}

} // namespace velmora
