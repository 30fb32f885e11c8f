/*
 * Replaces ICU's process-wide default locale with English when the current one is bogus or
 * nameless, so it has to run before anything formats with that default.
 */
#include "base/DefaultLocale.h"

#include <unicode/locid.h>

namespace velmora {

void settleDefaultLocale(const ConsoleSink& console) {
    const icu::Locale& current = icu::Locale::getDefault();
    const char* name = current.getBaseName();
    if (!current.isBogus() && name)
        return;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getEnglish(), status);
    if (console)
        console("the locale the environment names cannot be used; numbers and dates follow "
                "English rules");
}

} // namespace velmora
