#pragma once
// The eight rates of the GST keys as the preference store keeps them under "GSTValue". The
// calculator and the rate editor both read them here, so that both show the same list: a value
// that is not exactly eight strings was never written by Velmora, and reads as the default list
// everywhere until the user saves a list of their own.

#include <array>
#include <optional>
#include <string>

namespace velmora {

class PreferenceStore;

// The eight signed rate texts of the GST keys: entries 0-3 add GST ("+"), 4-7 remove it ("-").
using RateList = std::array<std::string, 8>;

// "+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18".
const RateList& defaultRateList();

// The stored list when it is exactly eight strings; none when it is absent or damaged.
std::optional<RateList> storedRateList(const PreferenceStore& store);

// Stores the list whole, in entry order.
void storeRateList(PreferenceStore& store, const RateList& rates);

} // namespace velmora
