/*
 * Puts up alerts, asks for a store rating, looks at the key window, and turns date and colour text
 * into display values. The interface operations work through the two references given at
 * construction and keep nothing between calls; the window alert finds its presenter and then goes
 * through the general alert. The two text conversions are static and fall back to the original
 * text or to gray instead of failing.
 */
#include "base/Utils.h"
#include "base/Translatable.h"

#include "base/DateText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace velmora {
namespace {

// White space and line breaks: the Unicode separators plus the controls that break lines.
bool isBlank(char16_t c) {
    return u_isUWhiteSpace(c) || (c >= 0x09 && c <= 0x0D) || c == 0x85;
}

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

void Utils::showAlert(const std::string& title, const std::string& message,
                      const std::string& presenter) {
    ui_.presentAlert(title, message,
                     {{VELMORA_TEXT("Base", "OK"), AlertAction::Style::Default, nullptr}},
                     presenter);
}

void Utils::showWindowAlert(const std::string& message) {
    auto window = ui_.keyWindow();
    if (!window || window->rootIsPresenting)
        return;
    showAlert(VELMORA_TEXT("Base", "Alert"), message, window->rootScreen);
}

void Utils::requestReviewLater() {
    // Utils goes away at once, so the tasks hold the long-lived services, not this.
    PlatformUi& ui = ui_;
    MainQueue& queue = queue_;
    // The scene is tested once the delay is over, not when the rating is asked for, and the
    // request is then posted as a task of its own.
    queue.postAfter(0.3, [&ui, &queue] {
        if (ui.hasForegroundActiveWindowScene())
            queue.post([&ui] { ui.requestStoreReview(); });
    });
}

bool Utils::keyWindowHasBottomInset() {
    auto window = ui_.keyWindow();
    return window && window->bottomInset > 0;
}

std::string Utils::formatRegistrationDate(std::string_view text, std::string_view locale) {
    return reformatDate(text, "yyyy-MM-dd", "MMM dd yyyy", locale).value_or(std::string(text));
}

Color Utils::colorFromHex(std::string_view text) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    int32_t begin = 0, end = s.length();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    s.retainBetween(begin, end);
    s.toUpper(icu::Locale::getRoot());
    if (s.startsWith(u'#'))
        s.remove(0, 1);
    // Lengths count UTF-16 units, as the platform's strings do.
    if (s.length() != 6)
        return Color::gray();
    std::uint32_t value = 0;
    // Each digit moves the earlier ones up four bits: "3A82F7" gives 0x3A82F7, so red is 0x3A /
    // 255, about 0.227. Stopping early leaves the digits read in the low bits: "12ZZZZ" gives
    // 0x12, which is blue alone.
    for (int32_t i = 0; i < s.length() && hexDigit(s[i]) >= 0; ++i)
        value = value * 16 + static_cast<std::uint32_t>(hexDigit(s[i]));
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0,
            1};
}

} // namespace velmora
