#include "settings/RateEntryRules.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/Value.h"

#include <algorithm>

namespace velmora::RateEntryRules {

namespace {

// Characters, not bytes: a pasted "₹" is one character too many, never three.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// When the text holds the sign anywhere, it begins with it.
bool signOnlyInFront(std::string_view text, char sign) {
    const std::size_t at = text.find(sign);
    return at == std::string_view::npos || at == 0;
}

} // namespace

bool isRateEditAccepted(std::string_view current, std::string_view proposed, std::string_view typed,
                        char sign) {
    const std::size_t limit = contains(proposed, ".") ? 5 : 4;
    if (characterCount(proposed) > limit)
        return false;
    if (typed == "." && contains(current, "."))
        return false;
    if (!signOnlyInFront(proposed, '+') || !signOnlyInFront(proposed, '-'))
        return false;
    const char signText[] = {sign, '\0'};
    const char signPoint[] = {sign, '.', '\0'};
    return contains(proposed, signText) && !contains(proposed, signPoint);
}

bool isDecimalPadText(std::string_view typed) {
    return std::all_of(typed.begin(), typed.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

bool isRateFilled(std::string_view text) {
    return !text.empty() && text != "+" && text != "-";
}

StoredRates readStoredRates(const PreferenceStore& store) {
    StoredRates out{defaultRateList(), false, false};
    const std::optional<Value> stored = store.objectValue(PreferenceKey::gstValue);
    const Value::Array* array = stored ? stored->asArray() : nullptr;
    if (!array || !std::all_of(array->begin(), array->end(),
                               [](const Value& entry) { return entry.asString() != nullptr; }))
        return out;
    const RateList& defaults = defaultRateList();
    out.differsFromDefault = !std::equal(
        array->begin(), array->end(), defaults.begin(), defaults.end(),
        [](const Value& entry, const std::string& d) { return *entry.asString() == d; });
    // A list of another length was never written by Velmora: show the default list rather than
    // part of it, and write nothing until Save or Reset.
    if (std::optional<RateList> list = storedRateList(store)) {
        out.shown = *list;
        out.usable = true;
    }
    return out;
}

void storeRates(PreferenceStore& store, const RateList& rates) {
    storeRateList(store, rates);
}

} // namespace velmora::RateEntryRules
