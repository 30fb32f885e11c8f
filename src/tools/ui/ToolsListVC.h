#pragma once

#include "base/DeviceConstants.h"
#include "tools/ToolsCatalogue.h"
#include "tools/ui/MoreAppCellController.h"
#include "tools/ui/ToolSectionsModel.h"
#include "tools/ui/ToolsScreenContext.h"
#include "tools/ui/WebViewVC.h"

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class WebProfile;

// The GST tools catalogue: shortcuts to My GSTIN and the GSTIN search, portal pages opened in
// the page viewer, the laws and forms sheets, and the invoice, more-apps and rating cards.
class ToolsListVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ToolsScreens")
    // Pushed by the side menu: no "Cancel", the stack's back button instead.
    Q_PROPERTY(bool isFromMenu READ isFromMenu CONSTANT)
    Q_PROPERTY(velmora::ToolSectionsModel* sections READ sections CONSTANT)
    Q_PROPERTY(velmora::MoreAppCellController* moreApps READ moreApps CONSTANT)
    Q_PROPERTY(QList<QString> lawsItems READ lawsItems CONSTANT)
    Q_PROPERTY(QList<QString> formItems READ formItems CONSTANT)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    ToolsListVC(const ToolsScreenContext& context, WebProfile& profile, bool isFromMenu,
                double windowWidth, QObject* parent = nullptr);

    bool isFromMenu() const { return isFromMenu_; }
    ToolSectionsModel* sections() { return &sections_; }
    MoreAppCellController* moreApps() { return &moreApps_; }
    QStringList lawsItems() const;
    QStringList formItems() const;
    bool tablet() const { return context_.tablet; }
    const ToolsCatalogue& catalogue() const { return catalogue_; }

    // Sizes for a grid `gridWidth` wide in a window of the given size (which tells a small
    // phone from a larger one).
    Q_INVOKABLE QSizeF itemSize(velmora::ToolSectionsModel::Kind kind, double gridWidth,
                                double windowWidth, double windowHeight) const;
    Q_INVOKABLE double headerHeight() const;
    Q_INVOKABLE int columns(double gridWidth, double windowWidth, double windowHeight) const;

    Q_INVOKABLE void selectItem(int section, int row);
    Q_INVOKABLE void lawsItemChosen(int index);
    Q_INVOKABLE void formItemChosen(int index);
    Q_INVOKABLE void yesTapped();
    Q_INVOKABLE void noTapped();
    Q_INVOKABLE void downloadTapped();
    Q_INVOKABLE void tapCancel();

signals:
    void myGstinRequested();
    void gstSearchRequested();
    // Push the page viewer; its QML takes ownership of `page`.
    void pageRequested(velmora::WebViewVC* page);
    void lawsSheetRequested();
    void formSheetRequested();
    void dismissRequested();

private:
    DeviceConstants device(double windowWidth, double windowHeight) const;
    void openPage(const std::string& title, const std::string& address);
    void removeRatingSection();

    ToolsScreenContext context_;
    WebProfile& profile_;
    bool isFromMenu_;
    ToolsCatalogue catalogue_;
    ToolSectionsModel sections_;
    MoreAppCellController moreApps_;
};

} // namespace velmora
