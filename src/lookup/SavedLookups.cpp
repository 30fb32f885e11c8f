/*
 * Keeps the found taxpayers as one array in the preference store. Each operation reads that array,
 * works on the copy it got and, when something changes, writes the whole array back or drops the
 * key. New records go to the end while the display runs from the end, so listing and removal have
 * to agree on the same reversal.
 */
#include "lookup/SavedLookups.h"

#include "base/PreferenceKeys.h"

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

// The pointer reaches into `stored`, so the caller holds that optional in a named variable for as
// long as it uses the array.
const Value::Array* storedArray(const std::optional<Value>& stored) {
    return stored ? stored->asArray() : nullptr;
}

// An entry that is no dictionary, or whose "gstin" is absent or no string, matches nothing and so
// never blocks an addition.
bool holdsGstin(const Value& entry, std::string_view gstin) {
    const auto* record = entry.asDictionary();
    if (!record)
        return false;
    auto it = record->find("gstin");
    const std::string* value = it == record->end() ? nullptr : it->second.asString();
    return value && *value == gstin;
}

} // namespace

std::vector<nlohmann::json> SavedLookups::displayList() const {
    auto stored = store_.objectValue(PreferenceKey::gstArray);
    const auto* entries = storedArray(stored);
    std::vector<nlohmann::json> list;
    if (!entries)
        return list;
    list.reserve(entries->size());
    for (auto it = entries->rbegin(); it != entries->rend(); ++it)
        list.push_back(it->toJson());
    return list;
}

bool SavedLookups::addFound(const nlohmann::json& record, std::string_view typedGstin) {
    auto stored = store_.objectValue(PreferenceKey::gstArray);
    // A value of another kind under the key is no list this application wrote; the found record
    // takes its place rather than being dropped.
    Value::Array entries;
    if (const auto* existing = storedArray(stored)) {
        if (std::any_of(existing->begin(), existing->end(),
                        [&](const Value& entry) { return holdsGstin(entry, typedGstin); }))
            return false;
        entries = *existing;
    }
    entries.push_back(Value::fromJson(record));
    store_.set(PreferenceKey::gstArray, Value(std::move(entries)));
    return true;
}

bool SavedLookups::removeDisplayed(std::size_t displayIndex) {
    auto stored = store_.objectValue(PreferenceKey::gstArray);
    const auto* existing = storedArray(stored);
    if (!existing || displayIndex >= existing->size())
        return false;
    if (existing->size() == 1) {
        store_.remove(PreferenceKey::gstArray);
        return true;
    }
    Value::Array entries = *existing;
    // Display index 0 is the last stored entry: with three entries, index 0 erases position 2 and
    // index 2 erases position 0. The range check above keeps the iterator inside the array.
    entries.erase(entries.end() - 1 - static_cast<std::ptrdiff_t>(displayIndex));
    store_.set(PreferenceKey::gstArray, Value(std::move(entries)));
    return true;
}

} // namespace velmora
