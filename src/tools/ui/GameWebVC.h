#pragma once

#include "tools/ui/WebPageVC.h"

namespace velmora {

// The game page: a bare page under the progress loader until its load ends. A load that fails
// or times out takes the loader away too, so the window never stays blocked.
class GameWebVC : public velmora::WebPageVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ToolsScreens")

public:
    GameWebVC(const ToolsScreenContext& context, WebProfile& profile, QUrl link,
              QObject* parent = nullptr);
    ~GameWebVC() override;

private:
    void loadStateChanged() override;
    void retrying() override { setLoaderShown(true); }
    void setLoaderShown(bool shown);

    bool loaderShown_ = false;
};

} // namespace velmora
