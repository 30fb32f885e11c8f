/*
 * Takes a GSTIN apart without asking any service. GstinStructure::read first rejects texts whose
 * length or characters rule out a reading, then works on an upper-case copy: it picks one of two
 * position layouts, extracts the parts it can, computes the check character and records a single
 * problem. The layouts are tables of PositionRule, each pairing a test with the sentence shown
 * when it fails. advisory later turns the result into one line and relies on what a well-formed
 * result guarantees about its optional parts.
 */
#include "lookup/GstinStructure.h"

#include "base/Translatable.h"
#include "lookup/GstinInputRules.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

constexpr std::size_t kLength = GstinInputRules::kGstinLength;
// A character's index here is its value in the check sum: '0' is 0, 'A' is 10, 'Z' is 35.
// Reordering it would change every check character.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The GST portal's list of state and union-territory codes. 25 and 28 stay for registrations
// made before Daman and Diu merged into 26 and Andhra Pradesh was divided (37).
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kStates{{
    {"01", VELMORA_TEXT("Lookup", "Jammu and Kashmir")},
    {"02", VELMORA_TEXT("Lookup", "Himachal Pradesh")},
    {"03", VELMORA_TEXT("Lookup", "Punjab")},
    {"04", VELMORA_TEXT("Lookup", "Chandigarh")},
    {"05", VELMORA_TEXT("Lookup", "Uttarakhand")},
    {"06", VELMORA_TEXT("Lookup", "Haryana")},
    {"07", VELMORA_TEXT("Lookup", "Delhi")},
    {"08", VELMORA_TEXT("Lookup", "Rajasthan")},
    {"09", VELMORA_TEXT("Lookup", "Uttar Pradesh")},
    {"10", VELMORA_TEXT("Lookup", "Bihar")},
    {"11", VELMORA_TEXT("Lookup", "Sikkim")},
    {"12", VELMORA_TEXT("Lookup", "Arunachal Pradesh")},
    {"13", VELMORA_TEXT("Lookup", "Nagaland")},
    {"14", VELMORA_TEXT("Lookup", "Manipur")},
    {"15", VELMORA_TEXT("Lookup", "Mizoram")},
    {"16", VELMORA_TEXT("Lookup", "Tripura")},
    {"17", VELMORA_TEXT("Lookup", "Meghalaya")},
    {"18", VELMORA_TEXT("Lookup", "Assam")},
    {"19", VELMORA_TEXT("Lookup", "West Bengal")},
    {"20", VELMORA_TEXT("Lookup", "Jharkhand")},
    {"21", VELMORA_TEXT("Lookup", "Odisha")},
    {"22", VELMORA_TEXT("Lookup", "Chhattisgarh")},
    {"23", VELMORA_TEXT("Lookup", "Madhya Pradesh")},
    {"24", VELMORA_TEXT("Lookup", "Gujarat")},
    {"25", VELMORA_TEXT("Lookup", "Daman and Diu")},
    {"26", VELMORA_TEXT("Lookup", "Dadra and Nagar Haveli and Daman and Diu")},
    {"27", VELMORA_TEXT("Lookup", "Maharashtra")},
    {"28", VELMORA_TEXT("Lookup", "Andhra Pradesh (Before Division)")},
    {"29", VELMORA_TEXT("Lookup", "Karnataka")},
    {"30", VELMORA_TEXT("Lookup", "Goa")},
    {"31", VELMORA_TEXT("Lookup", "Lakshadweep")},
    {"32", VELMORA_TEXT("Lookup", "Kerala")},
    {"33", VELMORA_TEXT("Lookup", "Tamil Nadu")},
    {"34", VELMORA_TEXT("Lookup", "Puducherry")},
    {"35", VELMORA_TEXT("Lookup", "Andaman and Nicobar Islands")},
    {"36", VELMORA_TEXT("Lookup", "Telangana")},
    {"37", VELMORA_TEXT("Lookup", "Andhra Pradesh")},
    {"38", VELMORA_TEXT("Lookup", "Ladakh")},
    {"97", VELMORA_TEXT("Lookup", "Other Territory")},
    {"99", VELMORA_TEXT("Lookup", "Centre Jurisdiction")},
}};

// The fourth letter of a PAN names the kind of holder.
constexpr std::array<std::pair<char, std::string_view>, 10> kHolders{{
    {'P', VELMORA_TEXT("Lookup", "Individual")},
    {'C', VELMORA_TEXT("Lookup", "Company")},
    {'F', VELMORA_TEXT("Lookup", "Firm")},
    {'H', VELMORA_TEXT("Lookup", "HUF")},
    {'A', VELMORA_TEXT("Lookup", "Association of persons")},
    {'T', VELMORA_TEXT("Lookup", "Trust")},
    {'B', VELMORA_TEXT("Lookup", "Body of individuals")},
    {'L', VELMORA_TEXT("Lookup", "Local authority")},
    {'J', VELMORA_TEXT("Lookup", "Artificial juridical person")},
    {'G', VELMORA_TEXT("Lookup", "Government")},
}};

// These tests compare plain ASCII ranges, so the result does not depend on the locale, and a byte
// of a multi-byte character fails them all.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isAlphanumeric(char c) {
    return isDigit(c) || isUpper(c);
}

// What each position may hold, and how to say so when it does not ("%1" is the position).
struct PositionRule {
    bool (*accepts)(char);
    const char* wanted;
};

// Named because read() also uses this text, and the next one, outside the layouts.
constexpr const char* kDigitWanted = VELMORA_TEXT("Lookup", "Character %1 should be a digit");
constexpr const char* kEitherWanted =
    VELMORA_TEXT("Lookup", "Character %1 should be a digit or a letter");
constexpr PositionRule kDigit{isDigit, kDigitWanted};
constexpr PositionRule kLetter{isUpper, VELMORA_TEXT("Lookup", "Character %1 should be a letter")};
constexpr PositionRule kEither{isAlphanumeric, kEitherWanted};
// Entity numbers start at 1, so '0' is refused here although kEither would take it.
constexpr PositionRule kEntity{[](char c) { return isUpper(c) || (isDigit(c) && c != '0'); },
                               VELMORA_TEXT("Lookup", "Character %1 should be 1–9 or a letter")};
// Searches kHolders, so a letter added to that table is accepted here at once; the letters listed
// in the sentence below have to be changed by hand.
constexpr PositionRule kHolder{[](char c) {
                                   for (const auto& [letter, name] : kHolders)
                                       if (letter == c)
                                           return true;
                                   return false;
                               },
                               VELMORA_TEXT("Lookup", "Character %1 should be a PAN holder kind "
                                                      "(P, C, F, H, A, T, B, L, J or G)")};

using Layout = std::array<PositionRule, kLength>;

// Two digits of state code; the PAN (five letters, four digits, a letter, its fourth letter the
// holder's kind); the entity number; the registration kind; the check character.
constexpr Layout kRegular{kDigit, kDigit, kLetter, kLetter, kLetter, kHolder, kLetter, kDigit,
                          kDigit, kDigit, kDigit,  kLetter, kEntity, kLetter, kEither};
// Digits at indexes 2 and 3 are what set this layout apart: kRegular demands letters there, so no
// text fits both.
constexpr Layout kUin{kDigit, kDigit, kDigit, kDigit, kLetter, kLetter, kLetter, kDigit,
                      kDigit, kDigit, kDigit, kDigit, kEither, kEither, kEither};

// 'Z' marks an ordinary registration and gives an empty text, which advisory leaves out of its
// line. Other letters without a name of their own share one general text.
std::string registrationKindOf(char c) {
    switch (c) {
    case 'Z':
        return "";
    case 'D':
        return VELMORA_TEXT("Lookup", "Tax deductor");
    case 'C':
        return VELMORA_TEXT("Lookup", "Tax collector");
    default:
        return VELMORA_TEXT("Lookup", "Special registration");
    }
}

// The text with its "%1" replaced by `value`.
std::string filledIn(std::string text, const std::string& value) {
    // Only the first "%1" is replaced, and a text without one comes back unchanged.
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// Keeps the template and its value beside the finished sentence, because advisory has to translate
// the template before the value goes in. Calling it again replaces the earlier problem.
void setProblem(GstinStructure& out, const char* text, std::string value = {}) {
    out.problemText = text;
    out.problemValue = std::move(value);
    out.problem = filledIn(out.problemText, out.problemValue);
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (isLower(c))
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace

// Every second character counts double, and each product adds its two base-36 digits to the sum.
// For "27AAPFU0939F1Z" the sum is 221; 221 % 36 is 5, and 36 - 5 = 31 picks 'V'. Lower-case
// letters are not in kAlphabet and give nothing, so callers pass capitals.
std::optional<char> gstinCheckCharacter(std::string_view firstFourteen) {
    if (firstFourteen.size() != kLength - 1)
        return std::nullopt;
    unsigned sum = 0;
    for (std::size_t i = 0; i < firstFourteen.size(); ++i) {
        auto value = kAlphabet.find(firstFourteen[i]);
        if (value == std::string_view::npos)
            return std::nullopt;
        unsigned product = static_cast<unsigned>(value) * (i % 2 == 0 ? 1 : 2);
        // The base-36 digit sum: 'Z' in a doubled place gives 70, which adds 1 + 34 = 35.
        sum += product / 36 + product % 36;
    }
    // The outer remainder matters when the sum is a multiple of 36: 36 - 0 would index past the
    // alphabet, and it becomes 0 instead.
    return kAlphabet[(36 - sum % 36) % 36];
}

std::optional<std::string> gstStateName(std::string_view code) {
    for (const auto& [number, name] : kStates)
        if (number == code)
            return std::string(name);
    return std::nullopt;
}

GstinStructure GstinStructure::read(std::string_view gstin) {
    GstinStructure out;
    // Counted in user-perceived characters so that the number in the message matches what the
    // person sees. Returning here leaves `form` and the other parts unset.
    if (auto count = GstinInputRules::characterCount(gstin); count != kLength) {
        setProblem(out, VELMORA_TEXT("Lookup", "A GSTIN has 15 characters, not %1"),
                   std::to_string(count));
        return out;
    }
    // Fifteen characters in more than fifteen bytes means at least one is not a single ASCII byte.
    // From here on, byte index and character position are the same.
    if (gstin.size() != kLength) {
        setProblem(out,
                   VELMORA_TEXT("Lookup", "Only digits and capital letters belong in a GSTIN"));
        return out;
    }
    for (std::size_t i = 0; i < kLength; ++i) {
        // Lower case is let through so the parts can still be read; it is reported further down.
        // Positions in messages count from 1, hence `i + 1`.
        if (!isAlphanumeric(gstin[i]) && !isLower(gstin[i])) {
            setProblem(out, kEitherWanted, std::to_string(i + 1));
            return out;
        }
    }
    const std::string text = upperCase(gstin);

    // A regular GSTIN has the PAN's first two letters here. If only one of the two is a digit, the
    // regular layout applies and the digit is reported as misplaced.
    const bool uin = isDigit(text[2]) && isDigit(text[3]);
    const Layout& layout = uin ? kUin : kRegular;
    out.form = uin ? Form::UinOrNonResident : Form::Regular;
    // kLength stands for "none misplaced"; the loop stops at the first index that fails its rule.
    std::size_t misplaced = kLength;
    for (std::size_t i = 0; i < kLength && misplaced == kLength; ++i)
        if (!layout[i].accepts(text[i]))
            misplaced = i;

    // Read even when a later position is wrong. An unknown code such as "00" keeps its digits in
    // `stateCode` but leaves `state` empty.
    if (isDigit(text[0]) && isDigit(text[1])) {
        out.stateCode = text.substr(0, 2);
        out.state = gstStateName(out.stateCode);
    }
    if (!uin) {
        // Characters 3 to 12, copied even if some of them break the layout; `holder` stays empty
        // when the PAN's fourth letter, index 5, is not in kHolders.
        out.pan = text.substr(2, 10);
        for (const auto& [letter, name] : kHolders)
            if (letter == text[5])
                out.holder = std::string(name);
        if (isUpper(text[13]))
            out.registrationKind = registrationKindOf(text[13]);
    }
    // Always has a value at this point, since the loop above let only ASCII letters and digits
    // through and `text` is in capitals. The check message below dereferences it on that ground.
    // The match is also judged on capitals, so it can be true for a GSTIN typed in lower case.
    out.expectedCheck = gstinCheckCharacter(std::string_view(text).substr(0, kLength - 1));
    out.checkMatches = out.expectedCheck == text[kLength - 1];

    // One problem at a time, the likeliest cause first: capitals, then the characters from the
    // left, then the sum of them all.
    if (text != gstin)
        setProblem(out, VELMORA_TEXT("Lookup", "GSTINs are written in capitals"));
    else if (misplaced < 2)
        setProblem(out, kDigitWanted, std::to_string(misplaced + 1));
    else if (!out.state)
        setProblem(out, VELMORA_TEXT("Lookup", "Unknown state code %1"), out.stateCode);
    else if (misplaced < kLength)
        setProblem(out, layout[misplaced].wanted, std::to_string(misplaced + 1));
    else if (!out.checkMatches)
        setProblem(out, VELMORA_TEXT("Lookup", "Check character should be %1 — a typing mistake?"),
                   std::string(1, *out.expectedCheck));
    // An empty problem means every test in the chain passed: `state` is set, each position fits
    // the layout and the check character matches. For the regular form, `holder` is then set too,
    // because kHolder accepts only letters found in kHolders. A new test has to set a problem to
    // count here.
    out.wellFormed = out.problem.empty();
    return out;
}

// Without a `translate` function the texts are shown as they stand.
std::string GstinStructure::advisory(const Translate& translate) const {
    const auto shown = [&translate](const std::string& text) {
        return translate ? translate(text) : text;
    };
    // Translation comes before filling in, so the translator gets the fixed template, not a
    // sentence with a varying number in it; a translation has to keep "%1" for the value to
    // appear.
    if (!wellFormed)
        return filledIn(shown(problemText), problemValue);
    // `state` and, further down, `holder` are dereferenced unchecked; only the wellFormed test
    // above makes that valid.
    std::string line = shown(*state);
    if (form == Form::UinOrNonResident)
        return line + " · " + shown(VELMORA_TEXT("Lookup", "UIN or non-resident"));
    // With 'D' as the fourteenth character the line ends in " · Tax deductor"; with 'Z' it ends at
    // the PAN.
    line += " · " + shown(*holder) + " · PAN " + pan;
    if (!registrationKind.empty())
        line += " · " + shown(registrationKind);
    return line;
}

} // namespace velmora
