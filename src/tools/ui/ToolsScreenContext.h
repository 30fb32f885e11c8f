#pragma once
// The GST tools on Qt Quick.
//
// ToolsScreens, made once by the composition root, creates the catalogue's controller
// ToolsListVC (with its more-apps card MoreAppCell) and the game page's GameWebVC for whoever
// opens them; ToolsListVC creates a WebViewVC for every page it opens. Both web screens share
// WebPageVC's handling of loads and downloads and one off-the-record web profile, which
// ToolsScreens creates when the first page opens, so Qt WebEngine costs nothing before then.
// Each controller is a child of its maker and is destroyed by its QML page when the page goes.

#include "base/BuildSettings.h"
#include "base/Console.h"
#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "base/PlatformUi.h"
#include "base/PreferenceStore.h"
#include "base/UsageReporter.h"

namespace velmora {

// What every tools screen works with; all of it outlives the screens.
struct ToolsScreenContext {
    PreferenceStore& store;
    MainQueue& queue;
    PlatformUi& ui;
    UsageReporter& reporter;
    NotificationCenter& notifications;
    const BuildSettings& settings;
    ConsoleSink console;
    // The device idiom: sizes and the share sheet's anchor differ on a tablet.
    bool tablet = false;
};

} // namespace velmora
