/*
 * Converts the GST rates between a fixed array of eight texts and the store's array value,
 * accepting a stored value whole or not at all.
 */
#include "base/StoredRateList.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/Value.h"

#include <algorithm>

namespace velmora {

const RateList& defaultRateList() {
    static const RateList list = {"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"};
    return list;
}

std::optional<RateList> storedRateList(const PreferenceStore& store) {
    const std::optional<Value> stored = store.objectValue(PreferenceKey::gstValue);
    const Value::Array* array = stored ? stored->asArray() : nullptr;
    RateList list;
    // The size test comes first because the copy below fills a fixed array: nine entries would
    // overrun it, and seven would leave an empty rate.
    if (!array || array->size() != list.size() ||
        !std::all_of(array->begin(), array->end(),
                     [](const Value& entry) { return entry.asString() != nullptr; }))
        return std::nullopt;
    // Dereferencing is sound here because every entry was just found to be a string.
    std::transform(array->begin(), array->end(), list.begin(),
                   [](const Value& entry) { return *entry.asString(); });
    return list;
}

void storeRateList(PreferenceStore& store, const RateList& rates) {
    Value::Array array;
    for (const std::string& rate : rates)
        array.emplace_back(rate);
    store.set(PreferenceKey::gstValue, Value(std::move(array)));
}

} // namespace velmora
