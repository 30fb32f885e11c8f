/*
 * Turns a parsed JSON object into a checked configuration, keeps its game flag and links in the
 * preferences, and decides whether a version calls for the forced update. Reading takes two steps:
 * a member first becomes text whatever its scalar kind, then links are checked and numbers parsed
 * from that text, so 5 and "5" mean the same. A list, an object or a bad link refuses the whole
 * configuration, while a number that cannot be parsed only leaves its own field empty.
 */
#include "onboarding/RemoteConfiguration.h"

#include "base/NumberText.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <cctype>
#include <charconv>

namespace velmora {

namespace {

constexpr std::string_view kNullText = "<null>";

// The cast is needed because std::isdigit is undefined for negative values, which bytes above 0x7F
// have where char is signed.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Advances `i` over digits; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i - start;
}

// Characters, not bytes: every UTF-8 byte but the continuation bytes starts one.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// A C0 or C1 control character or DEL, which a link never holds and a console would obey.
bool holdsControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (byte == 0xC2 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80)
            return true;
    }
    return false;
}

// "http://" or "https://" (in any letter case) and a host: what the game pages open.
bool isWebAddress(std::string_view link) {
    for (std::string_view scheme : {"http://", "https://"}) {
        // A link that is only the scheme is skipped too, which keeps the index just past the
        // scheme in range below.
        if (link.size() <= scheme.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(link[i])) == scheme[i];
        if (same)
            return link[scheme.size()] != '/';
    }
    return false;
}

// What is wrong with the link in member `name`; empty when nothing is.
std::string linkProblem(const std::string& name, std::string_view link) {
    // Tested first, because isWebAddress would refuse an empty link.
    if (link.empty())
        return {};
    if (characterCount(link) > RemoteConfiguration::kMaxLinkCharacters)
        return "The configuration file's " + name + " is longer than " +
               std::to_string(RemoteConfiguration::kMaxLinkCharacters) + " characters.";
    // The messages name the member without quoting the link, so its control characters do not
    // travel on with the message.
    if (holdsControlCharacter(link))
        return "The configuration file's " + name + " holds a control character.";
    if (!isWebAddress(link))
        return "The configuration file's " + name + " is not an http or https address.";
    return {};
}

std::string shortestDecimal(double value) {
    return shortestText(value);
}

} // namespace

std::optional<std::string> configurationMemberText(const nlohmann::json& object,
                                                   const std::string& name,
                                                   std::string_view missing) {
    const auto it = object.find(name);
    if (it == object.end())
        return std::string(missing);
    switch (it->type()) {
    case nlohmann::json::value_t::string:
        return it->get<std::string>();
    case nlohmann::json::value_t::number_integer:
        return std::to_string(it->get<std::int64_t>());
    // The JSON parser keeps non-negative integers as unsigned. A value above the signed 64-bit
    // range still becomes text here, and readWholeNumber refuses it later.
    case nlohmann::json::value_t::number_unsigned:
        return std::to_string(it->get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
        return shortestDecimal(it->get<double>());
    case nlohmann::json::value_t::boolean:
        return std::string(it->get<bool>() ? "1" : "0");
    // As a link this text fails isWebAddress and refuses the configuration; as a number it parses
    // to nothing.
    case nlohmann::json::value_t::null:
        return std::string(kNullText);
    default:
        return std::nullopt;
    }
}

std::optional<std::int64_t> readWholeNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t digitsStart = i;
    // At least one digit must follow the sign and nothing may follow the digits: "+", "12a" and "
    // 5" give nothing. Past this check the text is not empty, so reading text[0] is valid.
    if (skipDigits(text, i) == 0 || i != text.size())
        return std::nullopt;
    // from_chars takes a "-" but not a "+".
    const std::string_view number = text[0] == '+' ? text.substr(digitsStart) : text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The digits are already checked, so what fails here is the range: "9223372036854775808" is
    // one too large.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

std::optional<double> readPlainDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t numberStart = i;
    // Digits on both sides of the point are counted together, so ".5" gets past the check below
    // while "." does not. Words such as "inf" and "nan" stop there as well.
    std::size_t digits = skipDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += skipDigits(text, i);
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        // An exponent mark needs digits of its own: "1e" and "1e+" give nothing.
        if (skipDigits(text, i) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    double value = 0;
    // readNumber reads neither a leading "+" nor one that is left out; the sign is applied here.
    const std::string_view number = text.substr(numberStart);
    const auto [end, error] = readNumber(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return text[0] == '-' ? -value : value;
}

std::optional<RemoteConfiguration> RemoteConfiguration::read(const nlohmann::json& object,
                                                             std::string_view versionMember) {
    std::string ignored;
    return read(object, versionMember, ignored);
}

std::optional<RemoteConfiguration> RemoteConfiguration::read(const nlohmann::json& object,
                                                             std::string_view versionMember,
                                                             std::string& problem) {
    // Set ahead of the checks so that both early returns leave this message; linkProblem's empty
    // result clears it once the links pass.
    problem = "The configuration file holds a list or an object where a value belongs.";
    if (!object.is_object())
        return std::nullopt;
    // A missing "is_game" reads as 0 and is stored as such, whereas a text like "abc" gives
    // nothing and makes store() remove the key.
    const auto isGame = configurationMemberText(object, "is_game", "0");
    const auto sideLink = configurationMemberText(object, "side_link", "");
    const auto homeLink = configurationMemberText(object, "home_link", "");
    const auto forceUpdate = configurationMemberText(object, "force_update", "No");
    // A missing version member has no text of its own: no version, so no alert.
    const auto version = configurationMemberText(object, std::string(versionMember), kNullText);
    if (!isGame || !sideLink || !homeLink || !forceUpdate || !version)
        return std::nullopt;
    problem = linkProblem("side_link", *sideLink);
    // Only the first bad link is reported.
    if (problem.empty())
        problem = linkProblem("home_link", *homeLink);
    if (!problem.empty())
        return std::nullopt;
    RemoteConfiguration configuration;
    configuration.isGame = readWholeNumber(*isGame);
    configuration.sideLink = *sideLink;
    configuration.homeLink = *homeLink;
    // The match is exact: "yes" leaves the update off, and so does a JSON true, whose text is "1".
    configuration.forceUpdate = *forceUpdate == "Yes";
    configuration.lowestVersion = readPlainDecimal(*version);
    return configuration;
}

// Every key is written or removed, so no value from an earlier configuration survives; an empty
// link overwrites the old one.
void RemoteConfiguration::store(PreferenceStore& store) const {
    if (isGame)
        store.set(PreferenceKey::isGame, Value(*isGame));
    else
        store.remove(PreferenceKey::isGame);
    store.set(PreferenceKey::sideLink, Value(sideLink));
    store.set(PreferenceKey::homeLink, Value(homeLink));
}

bool RemoteConfiguration::needsUpdate(std::string_view ownVersion) const {
    if (!forceUpdate || !lowestVersion)
        return false;
    const auto own = readPlainDecimal(ownVersion);
    // An own version with two points, such as "2.1.3", is no plain decimal and so never asks for
    // the update.
    if (!own)
        return false;
    // Both sides are narrowed alike, so equal numbers stay equal: "2.10" against 2.1 needs no
    // update, "1.9" against 2 does.
    return static_cast<float>(*own) < static_cast<float>(*lowestVersion);
}

} // namespace velmora
