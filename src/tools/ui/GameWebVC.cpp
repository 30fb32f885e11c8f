#include "tools/ui/GameWebVC.h"

namespace velmora {

GameWebVC::GameWebVC(const ToolsScreenContext& context, WebProfile& profile, QUrl link,
                     QObject* parent)
    : WebPageVC(context, profile, std::move(link), parent) {
    setLoaderShown(true);
}

GameWebVC::~GameWebVC() {
    setLoaderShown(false);
}

// Only the first load, and a retry, run under the loader; links followed later do not.
void GameWebVC::loadStateChanged() {
    if (!loading())
        setLoaderShown(false);
}

void GameWebVC::setLoaderShown(bool shown) {
    if (shown == loaderShown_)
        return;
    loaderShown_ = shown;
    if (shown)
        context().ui.showLoader();
    else
        context().ui.hideLoader();
}

} // namespace velmora
