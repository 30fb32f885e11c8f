#include "settings/Themes.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <algorithm>

namespace velmora::Themes {

std::string storedTheme(const PreferenceStore& store) {
    return store.stringValue(PreferenceKey::themeColor).value_or(std::string(defaultTheme));
}

int indexOfColour(std::string_view colour) {
    const auto it = std::find(arrColor.begin(), arrColor.end(), colour);
    return it == arrColor.end() ? -1 : static_cast<int>(it - arrColor.begin());
}

} // namespace velmora::Themes
