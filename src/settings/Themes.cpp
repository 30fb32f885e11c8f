/*
 * Reads the stored theme colour and finds a colour's place and name in the fixed list.
 */
#include "settings/Themes.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <algorithm>

namespace velmora::Themes {

std::string storedTheme(const PreferenceStore& store) {
    return store.stringValue(PreferenceKey::themeColor).value_or(std::string(defaultTheme));
}

// Letter case matters: "F57D26" gives 2, "f57d26" gives -1.
int indexOfColour(std::string_view colour) {
    const auto it = std::find(arrColor.begin(), arrColor.end(), colour);
    return it == arrColor.end() ? -1 : static_cast<int>(it - arrColor.begin());
}

std::string colourName(std::string_view colour) {
    const int index = indexOfColour(colour);
    // The sign is checked before the cast, which would turn -1 into a huge index.
    return std::string(index < 0 ? colour : colourNames[static_cast<std::size_t>(index)]);
}

} // namespace velmora::Themes
