/*
 * Holds the field's text and derives the keyboard and the advisory from it after each change.
 * Edits pass the length rule and reach the subclass through textEdited(); showText() skips both,
 * so a subclass that places text itself must also bring its buttons up to date.
 */
#include "lookup/ui/GstinFieldController.h"

#include "base/ui/CoreText.h"
#include "lookup/GstinInputRules.h"
#include "lookup/GstinStructure.h"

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
    // Must follow the assignment, because overrides read typedText().
    textEdited();
    emit textChanged();
    updateKeyboard();
    updateAdvisory();
    return true;
}

void GstinFieldController::showText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    emit textChanged();
    updateKeyboard();
    updateAdvisory();
}

std::string GstinFieldController::trimmedText() const {
    return GstinInputRules::trimmedGstin(typedText());
}

void GstinFieldController::updateAdvisory() {
    // These blanks stand for any other length, so advice shown at 15 characters disappears with
    // the next deletion.
    QString advisory;
    bool problem = false;
    // Read as it will be sent: without the white space around it.
    if (GstinInputRules::characterCount(typedText()) == GstinInputRules::kGstinLength) {
        // The count includes surrounding white space: 14 characters and a space also get here, and
        // are then read as 14.
        auto gstin = GstinStructure::read(trimmedText());
        advisory = QString::fromStdString(gstin.advisory(
            [](const std::string& text) { return coreText("Lookup", text).toStdString(); }));
        problem = !gstin.wellFormed;
    }
    // Both properties share one signal, so a change in either must send it.
    if (advisory == advisory_ && problem == advisoryIsProblem_)
        return;
    advisory_ = advisory;
    advisoryIsProblem_ = problem;
    emit advisoryChanged();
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
