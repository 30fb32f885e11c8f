/*
 * Reads and writes the user's own record in the preference store and derives the look of My
 * GSTIN's buttons from it.
 */
#include "lookup/OwnGstin.h"

#include "base/PreferenceKeys.h"

namespace velmora {

std::optional<OwnGstin> storedOwnGstin(const PreferenceStore& store) {
    auto stored = store.objectValue(PreferenceKey::myGST);
    const auto* entries = stored ? stored->asArray() : nullptr;
    if (!entries || entries->empty())
        return std::nullopt;
    const auto* record = entries->front().asDictionary();
    if (!record)
        return std::nullopt;
    // `entries`, `record` and `gstin` all point into `stored`, which has to stay alive until the
    // result is built.
    auto it = record->find("gstin");
    const std::string* gstin = it == record->end() ? nullptr : it->second.asString();
    if (!gstin)
        return std::nullopt;
    return OwnGstin{*gstin, entries->front().toJson()};
}

void storeOwnRecord(PreferenceStore& store, const nlohmann::json& record) {
    // Writing a new one-element array drops whatever was stored before.
    store.set(PreferenceKey::myGST, Value(Value::Array{Value::fromJson(record)}));
}

void MyGstinButtons::applyStoredState(bool stored) {
    add = {false, GstinInputRules::ActionColour::LightGray, 0.6};
    if (!stored)
        return;
    // Nothing here resets these two, so a later call with `stored` false leaves them on.
    addReadsUpdate = true;
    generate = {true, GstinInputRules::ActionColour::SystemBlue, 1.0};
}

void MyGstinButtons::applyEdit(std::string_view fieldText, std::string_view gstNumber,
                               bool stored) {
    // Typing the stored GSTIN back in disables the add button again, although its 15 characters
    // alone would enable it.
    if (fieldText == gstNumber)
        applyStoredState(stored);
    else
        add = GstinInputRules::actionState(fieldText);
}

} // namespace velmora
