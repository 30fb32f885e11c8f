#pragma once
// Helpers many screens share: the two alert forms, the registration-date re-format, the colour
// reader, the delayed store-rating request and the key window's safe-area test. Utils holds
// nothing of its own: create one, call one operation, drop it.

#include "base/Color.h"
#include "base/MainQueue.h"
#include "base/PlatformUi.h"

#include <string>
#include <string_view>

namespace velmora {

class Utils {
public:
    Utils(PlatformUi& ui, MainQueue& queue) : ui_(ui), queue_(queue) {}

    // An alert with one "OK" button over `presenter`.
    void showAlert(const std::string& title, const std::string& message,
                   const std::string& presenter);
    // An "Alert" with one "OK" button over the key window's root screen; nothing when there is
    // no key window or another screen is already presented over its root.
    void showWindowAlert(const std::string& message);
    // Asks for a store rating 0.3 seconds later, when a window scene is then active in the
    // foreground.
    void requestReviewLater();
    // True when the key window has a bottom safe-area inset (a home indicator); false without a
    // key window.
    bool keyWindowHasBottomInset();

    // "2019-07-01" becomes "Jul 01 2019" in an English locale; any text that is not exactly a
    // date in the form yyyy-MM-dd comes back unchanged. `locale` empty means the device's.
    static std::string formatRegistrationDate(std::string_view text, std::string_view locale = {});
    // "3A82F7", "#3a82f7" and " 3A82F7\n" give the same opaque colour; a text that is not six
    // characters long gives gray; reading stops at the first character that is not a hex digit.
    static Color colorFromHex(std::string_view text);

private:
    PlatformUi& ui_;
    MainQueue& queue_;
};

} // namespace velmora
