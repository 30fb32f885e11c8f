#include "lookup/GstinStructure.h"

#include "lookup/GstinInputRules.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

constexpr std::size_t kLength = GstinInputRules::kGstinLength;
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The GST portal's list of state and union-territory codes. 25 and 28 stay for registrations
// made before Daman and Diu merged into 26 and Andhra Pradesh was divided (37).
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kStates{{
    {"01", "Jammu and Kashmir"},
    {"02", "Himachal Pradesh"},
    {"03", "Punjab"},
    {"04", "Chandigarh"},
    {"05", "Uttarakhand"},
    {"06", "Haryana"},
    {"07", "Delhi"},
    {"08", "Rajasthan"},
    {"09", "Uttar Pradesh"},
    {"10", "Bihar"},
    {"11", "Sikkim"},
    {"12", "Arunachal Pradesh"},
    {"13", "Nagaland"},
    {"14", "Manipur"},
    {"15", "Mizoram"},
    {"16", "Tripura"},
    {"17", "Meghalaya"},
    {"18", "Assam"},
    {"19", "West Bengal"},
    {"20", "Jharkhand"},
    {"21", "Odisha"},
    {"22", "Chhattisgarh"},
    {"23", "Madhya Pradesh"},
    {"24", "Gujarat"},
    {"25", "Daman and Diu"},
    {"26", "Dadra and Nagar Haveli and Daman and Diu"},
    {"27", "Maharashtra"},
    {"28", "Andhra Pradesh (Before Division)"},
    {"29", "Karnataka"},
    {"30", "Goa"},
    {"31", "Lakshadweep"},
    {"32", "Kerala"},
    {"33", "Tamil Nadu"},
    {"34", "Puducherry"},
    {"35", "Andaman and Nicobar Islands"},
    {"36", "Telangana"},
    {"37", "Andhra Pradesh"},
    {"38", "Ladakh"},
    {"97", "Other Territory"},
    {"99", "Centre Jurisdiction"},
}};

// The fourth letter of a PAN names the kind of holder.
constexpr std::array<std::pair<char, std::string_view>, 10> kHolders{{
    {'P', "Individual"},
    {'C', "Company"},
    {'F', "Firm"},
    {'H', "HUF"},
    {'A', "Association of persons"},
    {'T', "Trust"},
    {'B', "Body of individuals"},
    {'L', "Local authority"},
    {'J', "Artificial juridical person"},
    {'G', "Government"},
}};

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

// What each position may hold, and how to say so when it does not.
struct PositionRule {
    bool (*accepts)(char);
    const char* wanted;
};

constexpr PositionRule kDigit{isDigit, "a digit"};
constexpr PositionRule kLetter{isUpper, "a letter"};
constexpr PositionRule kEither{isAlphanumeric, "a digit or a letter"};
constexpr PositionRule kEntity{[](char c) { return isUpper(c) || (isDigit(c) && c != '0'); },
                               "1–9 or a letter"};
constexpr PositionRule kHolder{[](char c) {
                                   for (const auto& [letter, name] : kHolders)
                                       if (letter == c)
                                           return true;
                                   return false;
                               },
                               "a PAN holder kind (P, C, F, H, A, T, B, L, J or G)"};

using Layout = std::array<PositionRule, kLength>;

// Two digits of state code; the PAN (five letters, four digits, a letter, its fourth letter the
// holder's kind); the entity number; the registration kind; the check character.
constexpr Layout kRegular{kDigit, kDigit, kLetter, kLetter, kLetter, kHolder, kLetter, kDigit,
                          kDigit, kDigit, kDigit,  kLetter, kEntity, kLetter, kEither};
constexpr Layout kUin{kDigit, kDigit, kDigit, kDigit, kLetter, kLetter, kLetter, kDigit,
                      kDigit, kDigit, kDigit, kDigit, kEither, kEither, kEither};

std::string registrationKindOf(char c) {
    switch (c) {
    case 'Z':
        return "";
    case 'D':
        return "Tax deductor";
    case 'C':
        return "Tax collector";
    default:
        return "Special registration";
    }
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (isLower(c))
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace

std::optional<char> gstinCheckCharacter(std::string_view firstFourteen) {
    if (firstFourteen.size() != kLength - 1)
        return std::nullopt;
    unsigned sum = 0;
    for (std::size_t i = 0; i < firstFourteen.size(); ++i) {
        auto value = kAlphabet.find(firstFourteen[i]);
        if (value == std::string_view::npos)
            return std::nullopt;
        unsigned product = static_cast<unsigned>(value) * (i % 2 == 0 ? 1 : 2);
        sum += product / 36 + product % 36;
    }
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
    if (auto count = GstinInputRules::characterCount(gstin); count != kLength) {
        out.problem = "A GSTIN has 15 characters, not " + std::to_string(count);
        return out;
    }
    if (gstin.size() != kLength) {
        out.problem = "Only digits and capital letters belong in a GSTIN";
        return out;
    }
    for (std::size_t i = 0; i < kLength; ++i) {
        if (!isAlphanumeric(gstin[i]) && !isLower(gstin[i])) {
            out.problem = "Character " + std::to_string(i + 1) + " should be a digit or a letter";
            return out;
        }
    }
    const std::string text = upperCase(gstin);

    const bool uin = isDigit(text[2]) && isDigit(text[3]);
    const Layout& layout = uin ? kUin : kRegular;
    out.form = uin ? Form::UinOrNonResident : Form::Regular;
    std::size_t misplaced = kLength;
    for (std::size_t i = 0; i < kLength && misplaced == kLength; ++i)
        if (!layout[i].accepts(text[i]))
            misplaced = i;

    if (isDigit(text[0]) && isDigit(text[1])) {
        out.stateCode = text.substr(0, 2);
        out.state = gstStateName(out.stateCode);
    }
    if (!uin) {
        out.pan = text.substr(2, 10);
        for (const auto& [letter, name] : kHolders)
            if (letter == text[5])
                out.holder = std::string(name);
        if (isUpper(text[13]))
            out.registrationKind = registrationKindOf(text[13]);
    }
    out.expectedCheck = gstinCheckCharacter(std::string_view(text).substr(0, kLength - 1));
    out.checkMatches = out.expectedCheck == text[kLength - 1];

    // One problem at a time, the likeliest cause first: capitals, then the characters from the
    // left, then the sum of them all.
    if (text != gstin)
        out.problem = "GSTINs are written in capitals";
    else if (misplaced < 2)
        out.problem = "Character " + std::to_string(misplaced + 1) + " should be a digit";
    else if (!out.state)
        out.problem = "Unknown state code " + out.stateCode;
    else if (misplaced < kLength)
        out.problem =
            "Character " + std::to_string(misplaced + 1) + " should be " + layout[misplaced].wanted;
    else if (!out.checkMatches)
        out.problem =
            std::string("Check character should be ") + *out.expectedCheck + " — a typing mistake?";
    out.wellFormed = out.problem.empty();
    return out;
}

std::string GstinStructure::advisory() const {
    if (!wellFormed)
        return problem;
    std::string line = *state;
    if (form == Form::UinOrNonResident)
        return line + " · UIN or non-resident";
    line += " · " + *holder + " · PAN " + pan;
    if (!registrationKind.empty())
        line += " · " + registrationKind;
    return line;
}

} // namespace velmora
