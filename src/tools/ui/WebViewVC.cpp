/*
 * Adds a title and address sharing to the page loading of WebPageVC.
 */
#include "tools/ui/WebViewVC.h"

namespace velmora {

WebViewVC::WebViewVC(const ToolsScreenContext& context, WebProfile& profile, QString header,
                     QUrl toolsUrl, QObject* parent)
    : WebPageVC(context, profile, std::move(toolsUrl), parent), header_(std::move(header)) {}

void WebViewVC::tapShare() {
    std::optional<ShareAnchor> anchor;
    // Off a tablet the anchor stays empty.
    if (context().tablet)
        anchor = ShareAnchor{"WebViewVC", 0, 0, 0, 0, std::nullopt};
    // Shares the address given at construction, percent-encoded, even after the user has followed
    // links elsewhere.
    context().ui.presentShareSheet(
        {{ShareItem::Kind::Address, tools_URL().toString(QUrl::FullyEncoded).toStdString(), {}}},
        "WebViewVC", anchor, {});
    context().reporter.logEvent("tools_share_tapped");
}

} // namespace velmora
