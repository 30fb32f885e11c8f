#pragma once

#include "base/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmora {

// The taxpayers found before, kept under "gstArray" oldest first and shown newest first. A lookup
// adds its record only when no entry already holds the GSTIN as the user typed it (letter case
// counts); the key is removed with the last entry. The store is read afresh for every answer,
// so two screens showing the list never overwrite each other's changes.
class SavedLookups {
public:
    explicit SavedLookups(PreferenceStore& store) : store_(store) {}

    // The saved records, newest first. Entries of any kind are kept as they are stored.
    std::vector<nlohmann::json> displayList() const;

    // Saves `record` unless an entry's "gstin" is a string equal to `typedGstin`. True when it
    // was added.
    bool addFound(const nlohmann::json& record, std::string_view typedGstin);

    // Removes the entry at `displayIndex` of displayList(); false when there is no such entry.
    bool removeDisplayed(std::size_t displayIndex);

private:
    PreferenceStore& store_;
};

} // namespace velmora
