#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What a GSTIN says about itself, read the way accounting tools read it before asking anyone:
// the state code, the holder's PAN and kind, the kind of registration and the check character.
// It only advises: the lookup service still decides whether a GSTIN exists, and the text sent
// to it stays exactly as typed.
struct GstinStructure {
    enum class Form {
        // State code, PAN, entity number, registration kind, check character.
        Regular,
        // Four digits, three letters, five digits, three letters or digits: UN bodies, embassies
        // and non-resident service providers.
        UinOrNonResident,
    };

    // Reads any text; only a 15-character GSTIN in capitals can be well formed.
    static GstinStructure read(std::string_view gstin);

    bool wellFormed = false;
    // What is wrong, as one sentence for the person typing; empty when well formed.
    std::string problem;
    // The same sentence as a text to translate, with "%1" where `problemValue` goes.
    std::string problemText;
    std::string problemValue;
    // The parts that could be read; absent (or empty) when they could not. Letter case does not
    // stop the reading, so a GSTIN typed in lower case still shows its state and PAN.
    std::optional<Form> form;
    std::string stateCode;
    std::optional<std::string> state;
    std::string pan;
    std::optional<std::string> holder;
    // "Tax deductor", "Tax collector" or "Special registration"; empty for an ordinary one.
    std::string registrationKind;
    // The check character the first fourteen characters call for, and whether the fifteenth is it.
    std::optional<char> expectedCheck;
    bool checkMatches = false;

    // "Maharashtra · Firm · PAN AAPFU0939F" for a well-formed GSTIN, else the problem; each text
    // of it through `translate` (the screen's language), the PAN and the figures as they are.
    using Translate = std::function<std::string(const std::string& text)>;
    std::string advisory(const Translate& translate = {}) const;
};

// The check character of a GSTIN's first fourteen characters (0–9 and A–Z); nothing when one of
// them is anything else or there are not fourteen.
std::optional<char> gstinCheckCharacter(std::string_view firstFourteen);

// The name of a state or union-territory code ("27" → "Maharashtra"), as the GST portal lists it.
std::optional<std::string> gstStateName(std::string_view code);

} // namespace velmora
