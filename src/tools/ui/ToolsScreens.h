#pragma once

#include "base/ui/HandOver.h"
#include "tools/ui/GameWebVC.h"
#include "tools/ui/ToolsListVC.h"
#include "tools/ui/ToolsScreenContext.h"
#include "tools/ui/WebProfile.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Opens the tools screens for the rest of the application: each call makes a new controller
// for a new QML page, which destroys it when the page goes. Push the page with its controller:
//   stack.push(toolsScreens.catalogueScreen, { controller: toolsScreens.newCatalogue(false, w) })
class ToolsScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the tools screens")
    Q_PROPERTY(QUrl catalogueScreen READ catalogueScreen CONSTANT)
    Q_PROPERTY(QUrl gameScreen READ gameScreen CONSTANT)
    Q_PROPERTY(QUrl webScreen READ webScreen CONSTANT)

public:
    // The game page keeps its cache and cookies in `gameStorage`, apart from the tools pages,
    // which keep nothing; without one it keeps nothing either.
    explicit ToolsScreens(const ToolsScreenContext& context, const QString& gameStorage = {},
                          QObject* parent = nullptr)
        : QObject(parent), context_(context), gameProfile_(gameStorage) {}

    // The catalogue for a window `windowWidth` wide (the carousel's icons are sized by it).
    Q_INVOKABLE velmora::ToolsListVC* newCatalogue(bool isFromMenu, double windowWidth) {
        return handOver(new ToolsListVC(context_, profile_, isFromMenu, windowWidth, this));
    }
    // The game page, or null when `link` is no web page address (it comes from the remote
    // configuration): nothing opens then, and the console says why.
    Q_INVOKABLE velmora::GameWebVC* newGameScreen(const QString& link);

    // Asks whoever shows screens to push the page viewer with `address` under `title`; nothing
    // opens when `address` is no web page address.
    Q_INVOKABLE void openPage(const QString& title, const QString& address);

    static QUrl catalogueScreen() { return QUrl("qrc:/qt/qml/Velmora/Tools/ToolsListScreen.qml"); }
    static QUrl gameScreen() { return QUrl("qrc:/qt/qml/Velmora/Tools/GameWebScreen.qml"); }
    static QUrl webScreen() { return QUrl("qrc:/qt/qml/Velmora/Tools/WebViewScreen.qml"); }

signals:
    void pageRequested(velmora::WebViewVC* page);

private:
    ToolsScreenContext context_;
    WebProfile profile_;
    WebProfile gameProfile_;
};

} // namespace velmora
