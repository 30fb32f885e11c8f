/*
 * Edits the GST rates in texts_, a working copy that saveTapped writes to the store. viewDidLoad
 * fills it from the store, typing and presets change it, and tapReset stores the default list and
 * loads again. Lists set by the code go through show(), which tells the fields; typed text does
 * not.
 */
#include "settings/ui/ChangeGSTVC.h"

#include "base/Translatable.h"
#include "base/Utils.h"
#include "settings/RatePresets.h"

#include <algorithm>

namespace velmora {

ChangeGSTVC::ChangeGSTVC(const SettingsContext& context, QObject* parent)
    : QObject(parent), context_(context), texts_(RateEntryRules::defaultRateList()) {}

QStringList ChangeGSTVC::texts() const {
    QStringList out;
    for (const std::string& text : texts_)
        out << QString::fromStdString(text);
    return out;
}

QStringList ChangeGSTVC::presets() const {
    QStringList out;
    for (const RatePreset& preset : ratePresets())
        out << QString::fromStdString(preset.name);
    return out;
}

void ChangeGSTVC::show(const RateList& texts) {
    if (texts == texts_)
        return;
    texts_ = texts;
    emit textsChanged();
}

void ChangeGSTVC::viewDidLoad() {
    const RateEntryRules::StoredRates stored = RateEntryRules::readStoredRates(context_.store);
    // "Reset" follows the stored list, not the fields, so picking a preset leaves it as it was.
    if (resetEnabled_ != stored.differsFromDefault) {
        resetEnabled_ = stored.differsFromDefault;
        emit resetEnabledChanged();
    }
    show(stored.shown);
}

void ChangeGSTVC::fieldEdited(int index, const QString& text) {
    if (index < 0 || index >= static_cast<int>(texts_.size()))
        return;
    // No textsChanged here: the text came from the field itself, and the signal would make the
    // fields read all texts again during typing.
    texts_[static_cast<std::size_t>(index)] = text.toStdString();
}

void ChangeGSTVC::saveTapped() {
    const bool allFilled = std::all_of(texts_.begin(), texts_.end(), [](const std::string& text) {
        return RateEntryRules::isRateFilled(text);
    });
    // A single unfilled field is enough to store nothing and keep the editor open.
    if (!allFilled) {
        // Over the editor itself: it covers the calculator, so an alert over the window's root
        // would never show.
        Utils(context_.ui, context_.queue)
            .showAlert(VELMORA_TEXT("Base", "Alert"),
                       tr("Please fill in all fields.").toStdString(), "ChangeGSTVC");
        return;
    }
    RateEntryRules::storeRates(context_.store, texts_);
    emit popRequested();
    context_.reporter.logEvent("save_changeGST_tapped");
}

void ChangeGSTVC::tapReset() {
    // Comes first, so that an unfinished edit is dropped before the defaults are stored and shown.
    emit endEditing();
    RateEntryRules::storeRates(context_.store, RateEntryRules::defaultRateList());
    viewDidLoad();
}

void ChangeGSTVC::choosePreset(int index) {
    const auto& presets = ratePresets();
    if (index < 0 || index >= static_cast<int>(presets.size()))
        return;
    emit endEditing();
    show(presets[static_cast<std::size_t>(index)].rates);
}

} // namespace velmora
