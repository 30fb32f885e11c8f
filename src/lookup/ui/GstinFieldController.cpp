#include "lookup/ui/GstinFieldController.h"

#include "lookup/GstinInputRules.h"

namespace velmora {

bool GstinFieldController::editText(const QString& text) {
    if (text == text_)
        return true;
    if (!GstinInputRules::isEditAccepted(text.toStdString())) {
        // The field may already show the refused text: have it show the kept one again.
        emit textChanged();
        return false;
    }
    text_ = text;
    textEdited();
    emit textChanged();
    updateKeyboard();
    return true;
}

void GstinFieldController::showText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    emit textChanged();
    updateKeyboard();
}

std::string GstinFieldController::trimmedText() const {
    return GstinInputRules::trimmedGstin(typedText());
}

void GstinFieldController::updateKeyboard() {
    bool pad = GstinInputRules::keyboardFor(GstinInputRules::characterCount(typedText())) ==
               GstinInputRules::KeyboardKind::DigitPad;
    if (pad == digitPad_)
        return;
    digitPad_ = pad;
    emit digitPadChanged();
}

} // namespace velmora
