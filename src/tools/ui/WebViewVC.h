#pragma once

#include "tools/ui/WebPageVC.h"

namespace velmora {

// The catalogue's page viewer: one portal page or document under a title, with an activity
// indicator while it loads and a share button for its address.
class WebViewVC : public velmora::WebPageVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tools catalogue")
    Q_PROPERTY(QString header READ header CONSTANT)

public:
    WebViewVC(const ToolsScreenContext& context, WebProfile& profile, QString header, QUrl toolsUrl,
              QObject* parent = nullptr);

    const QString& header() const { return header_; }
    const QUrl& tools_URL() const { return address(); }

    // Shares the page's address, not its content.
    Q_INVOKABLE void tapShare();

private:
    QString header_;
};

} // namespace velmora
