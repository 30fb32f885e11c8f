#pragma once
// The rules a GSTIN field keeps while the user types: at most 15 characters, the action button
// enabled at 15, a digit pad or a full keyboard depending on how much has been typed, and
// surrounding white space trimmed before the text is used. The GSTIN's inner structure is left
// to the lookup service to judge.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::GstinInputRules {

inline constexpr std::size_t kGstinLength = 15;

// A range of a text as a text field reports it: in UTF-16 code units.
struct Utf16Range {
    std::size_t location = 0;
    std::size_t length = 0;
};

enum class ActionColour { SystemBlue, LightGray };

struct ActionState {
    bool enabled = false;
    ActionColour colour = ActionColour::LightGray;
    double opacity = 0.6;

    bool operator==(const ActionState&) const = default;
};

enum class KeyboardKind { DigitPad, Full };

// User-perceived characters (grapheme clusters) in UTF-8 text.
std::size_t characterCount(std::string_view text);

// The text after replacing `range` of `current` (none counts as empty) with `replacement`. A
// range reaching past the end is cut at the end.
std::string prospectiveText(const std::optional<std::string>& current, Utf16Range range,
                            std::string_view replacement);

bool isEditAccepted(std::string_view text);

ActionState actionState(std::string_view text);

KeyboardKind keyboardFor(std::size_t length);

// Without leading and trailing white space and line breaks; inner characters stay.
std::string trimmedGstin(std::string_view text);

} // namespace velmora::GstinInputRules
