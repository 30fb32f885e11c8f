/*
 * Shows the user's stored record in the field, the detail rows and the buttons, and replaces it
 * when a search brings an answer. The store is the single source: a new answer is written there
 * and load() reads it back, just as it does at construction. The QR path needs no search and works
 * from the field's text alone.
 */
#include "lookup/ui/MyGSTVC.h"

#include "base/PreferenceKeys.h"
#include "base/Utils.h"
#include "base/ui/HandOver.h"
#include "lookup/LookupAlerts.h"
#include "lookup/QrImage.h"
#include "lookup/TaxpayerRecord.h"

#include <QPointer>

namespace velmora {

namespace {
constexpr const char* kPresenter = "MyGSTVC";
}

MyGSTVC::MyGSTVC(const LookupScreenContext& context, QObject* parent)
    : GstinFieldController(parent), context_(context), details_(this) {
    load();
}

void MyGSTVC::load() {
    auto own = storedOwnGstin(context_.store);
    if (!own) {
        // Only a replaced record can lead here: its predecessor's details must not stay up.
        details_.clear();
        return;
    }
    gstNumber_ = own->gstin;
    // showText() does not call textEdited(), so the buttons are set separately below.
    showText(QString::fromStdString(own->gstin));
    auto values = detailValues(own->record, DetailForm::own);
    if (values) {
        // Changed as a copy, so that setButtons() can compare old with new and signal only a real
        // difference.
        auto buttons = buttons_;
        buttons.applyStoredState(context_.store.has(PreferenceKey::myGST));
        setButtons(buttons);
    }
    details_.show(values);
}

void MyGSTVC::setButtons(const MyGstinButtons& buttons) {
    if (buttons == buttons_)
        return;
    buttons_ = buttons;
    emit buttonsChanged();
}

void MyGSTVC::textEdited() {
    auto buttons = buttons_;
    buttons.applyEdit(typedText(), gstNumber_, context_.store.has(PreferenceKey::myGST));
    setButtons(buttons);
}

void MyGSTVC::buttonTapped(int tag) {
    emit endEditing();
    if (tag != AddTag) {
        showQrCode();
        return;
    }
    QPointer<MyGSTVC> self(this);
    context_.lookup.search(trimmedText(), kPresenter, [self](const nlohmann::json& answer) {
        if (self)
            self->added(answer);
    });
    context_.reporter.logEvent("add_my_gstin");
}

void MyGSTVC::added(const nlohmann::json& answer) {
    // An empty answer raises the alert and returns before storing, so the record kept so far
    // survives.
    if (!answer.is_object() || answer.empty()) {
        showInvalidGstin();
        return;
    }
    storeOwnRecord(context_.store, cleanRecord(answer));
    load();
}

void MyGSTVC::showInvalidGstin() {
    Utils(context_.ui, context_.queue)
        .showAlert(kInvalidGstinTitle, kInvalidGstinMessage, kPresenter);
}

void MyGSTVC::showQrCode() {
    // Trimmed, so white space around the typed GSTIN does not end up in the code.
    const std::string gstin = trimmedText();
    auto image = qrImage(gstin);
    if (!image) {
        showInvalidGstin();
        return;
    }
    // The callback captures the reporter, which outlives the screens, and not this controller, so
    // it does not depend on the controller's lifetime.
    auto& reporter = context_.reporter;
    emit presentQr(handOver(new GSTQRVC(
        context_, std::move(*image), gstin,
        [&reporter] { reporter.logEvent("generate_qr_tapped"); }, this)));
}

} // namespace velmora
