/*
 * Converts between the preference store and a CalculatorSettings value. Loading starts from the
 * struct's defaults and replaces what the store can supply, while saving loads again and writes
 * just the differences. Text sizes that are loaded or stepped go through one helper, so both obey
 * the same bounds.
 */
#include "calculator/CalculatorSettings.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <algorithm>

namespace velmora {

namespace {

// A size from an older or hand-edited file lands on the nearest step within the bounds.
int validTextSize(std::int64_t size) {
    using S = CalculatorSettings;
    // Clamping in 64 bits comes first, so a huge stored number can neither overflow the addition
    // below nor be cut off by the cast to int.
    const std::int64_t bounded = std::clamp<std::int64_t>(size, S::kTextSmallest, S::kTextLargest);
    // Adding half a step before the integer division rounds to nearest, halves upwards: 84 gives
    // 80, 85 gives 90.
    return static_cast<int>((bounded + S::kTextStep / 2) / S::kTextStep * S::kTextStep);
}

} // namespace

int CalculatorSettings::textSizeStepped(int size, int steps) {
    // Widened before multiplying, so a large step count cannot overflow int; 200 plus one step is
    // 210, clamped back to 200.
    return validTextSize(static_cast<std::int64_t>(size) + std::int64_t{steps} * kTextStep);
}

CalculatorSettings CalculatorSettings::load(const PreferenceStore& store) {
    CalculatorSettings settings;
    settings.options.interState = store.boolValue(PreferenceKey::interState);
    settings.options.carryFullPrecision = store.boolValue(PreferenceKey::carryFullPrecision);
    settings.keepTape = store.boolValue(PreferenceKey::keepTape);
    // A value that is not an integer leaves the default of 100.
    if (const std::optional<Value> size = store.objectValue(PreferenceKey::textSize))
        if (const std::int64_t* percent = size->asInteger())
            settings.textSize = validTextSize(*percent);
    if (auto name = store.stringValue(PreferenceKey::decimals))
        settings.options.display.decimals = decimalsNamed(*name).value_or(Decimals::Two);
    if (auto name = store.stringValue(PreferenceKey::rounding))
        settings.options.display.rounding = roundingNamed(*name).value_or(Rounding::HalfEven);
    return settings;
}

void CalculatorSettings::save(PreferenceStore& store) const {
    // Compared as load reads it: a stored 84 counts as 80, so saving 80 leaves the 84 in place.
    const CalculatorSettings stored = load(store);
    if (stored.options.interState != options.interState)
        store.set(PreferenceKey::interState, Value(options.interState));
    if (stored.options.carryFullPrecision != options.carryFullPrecision)
        store.set(PreferenceKey::carryFullPrecision, Value(options.carryFullPrecision));
    if (stored.keepTape != keepTape)
        store.set(PreferenceKey::keepTape, Value(keepTape));
    if (stored.textSize != textSize)
        store.set(PreferenceKey::textSize, Value(std::int64_t{textSize}));
    if (stored.options.display.decimals != options.display.decimals)
        store.set(PreferenceKey::decimals,
                  Value(std::string(decimalsName(options.display.decimals))));
    if (stored.options.display.rounding != options.display.rounding)
        store.set(PreferenceKey::rounding,
                  Value(std::string(roundingName(options.display.rounding))));
}

} // namespace velmora
