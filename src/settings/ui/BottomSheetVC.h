#pragma once

#include "base/MainQueue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// A picker that slides up from below the screen over a dimmed backdrop, a tenth of a second
// after it loads, and slides away on its close button or a tap outside it before it is
// dismissed.
class BottomSheetVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A picker's common part")
    // The sheet's bottom edge below the screen's (vw_bottom): 0 when up, negative when hidden.
    Q_PROPERTY(double sheetBottom READ sheetBottom NOTIFY sheetBottomChanged)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kAppearDelaySeconds = 0.1;

    BottomSheetVC(MainQueue& queue, bool tablet, double hiddenBottom, QObject* parent);

    double sheetBottom() const { return sheetBottom_; }
    bool tablet() const { return tablet_; }

    // The sheet has loaded: it comes up shortly.
    Q_INVOKABLE void viewDidLoad();
    Q_INVOKABLE void closeTapped();
    // A tap on the dimmed area outside the sheet.
    Q_INVOKABLE void handleTap() { closeTapped(); }

signals:
    void sheetBottomChanged();
    // The sheet has slid away; the presenter removes it.
    void dismissed();

protected:
    // What the sheet does once it has loaded, besides coming up.
    virtual void loaded() {}
    MainQueue& queue_;

private:
    void setSheetBottom(double bottom);

    bool tablet_;
    double hiddenBottom_;
    double sheetBottom_;
    bool closing_ = false;
};

} // namespace velmora
