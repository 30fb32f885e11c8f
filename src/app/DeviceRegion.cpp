#include "app/DeviceRegion.h"

#include <unicode/locid.h>

namespace velmora {

namespace {

std::string regionOf(const icu::Locale& locale) {
    // ICU reads the C locale as en_US_POSIX: a region nobody chose.
    if (locale.isBogus() || std::string_view(locale.getVariant()) == "POSIX")
        return "";
    return locale.getCountry();
}

} // namespace

std::string regionOfLocale(std::string_view locale) {
    return regionOf(icu::Locale::createCanonical(std::string(locale).c_str()));
}

std::string deviceRegionCode() {
    return regionOf(icu::Locale::getDefault());
}

} // namespace velmora
