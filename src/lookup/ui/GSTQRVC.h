#pragma once

#include "base/PlatformUi.h"
#include "lookup/ui/LookupScreenContext.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmora {

// The QR sheet: slides up from below the screen over a dimmed backdrop, shares its picture, and
// slides away on "close" or a tap outside it before it is dismissed.
class GSTQRVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by My GSTIN")
    // The sheet's bottom edge below the screen's (vw_bottom): 0 when up, negative when hidden.
    Q_PROPERTY(double sheetBottom READ sheetBottom NOTIFY sheetBottomChanged)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    // Seconds the sheet takes to slide, and waits before it starts to come up.
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kAppearDelaySeconds = 0.1;

    // `gstin` names the shared picture; `onPresented` runs once the sheet has been presented.
    GSTQRVC(const LookupScreenContext& context, GrayImage image, std::string gstin,
            std::function<void()> onPresented, QObject* parent = nullptr);

    const QImage& image() const { return qimage_; }
    const GrayImage& qrImage() const { return image_; }
    double sheetBottom() const { return sheetBottom_; }
    bool tablet() const { return context_.tablet; }

    // The sheet has loaded: it comes up shortly.
    Q_INVOKABLE void viewDidLoad();
    // The presentation has completed.
    Q_INVOKABLE void presented();
    Q_INVOKABLE void closeTapped();
    // A tap on the dimmed area outside the sheet.
    Q_INVOKABLE void handleTap() { closeTapped(); }
    // `button` is the share button's bounds in the window, where a tablet's share sheet floats.
    Q_INVOKABLE void shareTapped(const QRectF& button);

signals:
    void sheetBottomChanged();
    // The sheet has slid away; the presenter removes it.
    void dismissed();

private:
    double hiddenBottom() const { return context_.tablet ? -600 : -400; }
    void setSheetBottom(double bottom);

    LookupScreenContext context_;
    GrayImage image_;
    QImage qimage_;
    std::string gstin_;
    std::function<void()> onPresented_;
    double sheetBottom_;
    bool closing_ = false;
};

} // namespace velmora
