#pragma once
// The shell's first-run and remote pieces, free of Qt. RemoteConfiguration reads the maker's
// small configuration file (game entries, their links, the forced update) and stores what other
// screens read; ForcedUpdate puts up the alert it may call for. CarouselPages holds the page
// texts and the page tracking of the two onboarding carousels, which Velmora.Onboarding shows.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class PreferenceStore;

struct RemoteConfiguration {
    // A longer link is refused like a member of the wrong kind: no page address is that long,
    // and the preferences, which keep the links, are rewritten at every change of a setting.
    static constexpr std::size_t kMaxLinkCharacters = 2048;

    // Nothing: the key "is_game" is removed.
    std::optional<std::int64_t> isGame;
    std::string sideLink;
    std::string homeLink;
    bool forceUpdate = false;
    // The lowest version that needs no update; nothing when missing or not a plain decimal.
    std::optional<double> lowestVersion;

    // Reads the members of `object` that Velmora uses; `versionMember` names the one with the
    // lowest version. Nothing, with `problem` saying what was wrong, when one of them is an
    // array or an object, or a link is not an http or https address (a control character in
    // it, another scheme, no host) or longer than kMaxLinkCharacters: such a file is not the
    // maker's, and using part of it would be a guess. An empty link is no link.
    static std::optional<RemoteConfiguration>
    read(const nlohmann::json& object, std::string_view versionMember, std::string& problem);
    static std::optional<RemoteConfiguration> read(const nlohmann::json& object,
                                                   std::string_view versionMember);

    // Writes "is_game" (or removes it), "side_link" and "home_link".
    void store(PreferenceStore& store) const;

    // True when the forced update is on and `ownVersion`, narrowed to single precision like the
    // lowest version, is below it. Versions compare as single decimal numbers: 2.10 is below 2.9.
    bool needsUpdate(std::string_view ownVersion) const;
};

// The text of a member: strings unchanged, numbers in their shortest decimal form, booleans as
// "1" and "0", null as a placeholder that is neither a number nor an address, `missing` when
// absent. Nothing for an array or an object.
std::optional<std::string> configurationMemberText(const nlohmann::json& object,
                                                   const std::string& name,
                                                   std::string_view missing);

// An optional sign and decimal digits, nothing else, within 64 bits.
std::optional<std::int64_t> readWholeNumber(std::string_view text);

// A plain decimal number (optional sign, digits, optional point and exponent), the whole text.
std::optional<double> readPlainDecimal(std::string_view text);

} // namespace velmora
