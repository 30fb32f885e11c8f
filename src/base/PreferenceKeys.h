#pragma once
// Every key of the preference store, spelled once. Use these constants; never type a key.

#include <string_view>

namespace velmora::PreferenceKey {

// Boolean, seeded true: dark appearance when true.
inline constexpr std::string_view darkDefault = "DarkDefault";
// Boolean, seeded true: key click and haptic tap on.
inline constexpr std::string_view sound = "sound";
// Integer, seeded 1: 1 is the right-hand keypad, any other value the left-hand one.
inline constexpr std::string_view modeType = "mode_type";
// String of six upper-case hexadecimal digits: the calculator's accent colour.
inline constexpr std::string_view themeColor = "themeColor";
// Array of eight signed rate texts ("+3" ... "-18"): the GST keys.
inline constexpr std::string_view gstValue = "GSTValue";
// Presence only: the calculator has been shown, onboarding is over.
inline constexpr std::string_view intro = "intro";
// Presence only: the first spotlight tips have been shown.
inline constexpr std::string_view isShowCase = "isShowCase";
// Presence only: the keypad-drag and tape tips have been shown.
inline constexpr std::string_view isShowCaseForTable = "isShowCaseForTable";
// Presence only: the user rated the application or sent feedback.
inline constexpr std::string_view setFeedback = "setFeedback";
// String, made once: the opaque identifier of this installation that support mails carry.
inline constexpr std::string_view installationId = "installationId";
// Array of taxpayer records, oldest first: the saved lookups.
inline constexpr std::string_view gstArray = "gstArray";
// Array holding one taxpayer record: the user's own GSTIN.
inline constexpr std::string_view myGST = "myGST";
// Integer from the remote configuration: 1 shows the game entry points.
inline constexpr std::string_view isGame = "is_game";
// String from the remote configuration: the game page opened from the side menu.
inline constexpr std::string_view sideLink = "side_link";
// String from the remote configuration: the game page opened from the calculator.
inline constexpr std::string_view homeLink = "home_link";
// Dictionary of whole numbers "x", "y", "width", "height": where the window was last left.
inline constexpr std::string_view windowFrame = "windowFrame";
// Boolean, absent = false: the window was maximised when last left, and opens so.
inline constexpr std::string_view windowMaximized = "windowMaximized";
// Boolean, absent = false: inter-state sales, one IGST line in place of CGST and SGST.
inline constexpr std::string_view interState = "interState";
// String "float", "4", "3", "2", "2-fixed" or "0", absent = "2": the decimals results show.
inline constexpr std::string_view decimals = "decimals";
// String "half-even", "half-up", "cut" or "up", absent = "half-even": how results round.
inline constexpr std::string_view rounding = "rounding";
// Boolean, absent = false: chains go on from exact values rather than the rounded texts.
inline constexpr std::string_view carryFullPrecision = "carryFullPrecision";
// Boolean, absent = false: the tape is saved on every change and restored at start.
inline constexpr std::string_view keepTape = "keepTape";
// String "system", "en" or "hi", absent = "system": the language of the user interface.
inline constexpr std::string_view language = "language";
// Integer percent, absent = 100: the size of the tape's and the input line's text.
inline constexpr std::string_view textSize = "textSize";

} // namespace velmora::PreferenceKey
