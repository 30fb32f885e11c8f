/*
 * Turns the calculator's state into JSON text and back. encode() appends the document piece by
 * piece to one string; decode() parses the whole text and then checks it in stages: format and
 * version, the kind of each member, the length of the lines, and last the count against the
 * groups. A stage that fails sets `problem` and returns nothing, so the caller never gets a
 * half-read state. Exact values are treated more mildly: when they do not match their lines,
 * blanks take their place and the tape is still accepted.
 */
#include "calculator/TapeDocument.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <utility>

namespace velmora::TapeDocument {

namespace {

using Flag = bool CalculatorState::*;
// Pairs a flag's name in the document with its member, so that writing, checking and reading all
// walk the same list. The array size must grow with the table. Renaming an entry makes tapes
// already kept read that flag as false, because a missing flag is accepted.
constexpr std::array<std::pair<const char*, Flag>, 10> kFlags = {{
    {"pointExist", &CalculatorState::pointExist},
    {"numberExist", &CalculatorState::numberExist},
    {"currentSign", &CalculatorState::currentSign},
    {"operatorExist", &CalculatorState::operatorExist},
    {"isMemory", &CalculatorState::isMemory},
    {"isContinue", &CalculatorState::isContinue},
    {"isGST", &CalculatorState::isGST},
    {"isNGST", &CalculatorState::isNGST},
    {"isMU", &CalculatorState::isMU},
    {"isPercentage", &CalculatorState::isPercentage},
}};

// Written by hand rather than through a JSON tree: a kept tape of ten thousand calculations is
// saved after every burst of keys, and a tree of its strings costs several times the text.
void appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        // Compared as unsigned: where char is signed, the bytes of UTF-8 text such as "×" are
        // negative and would otherwise pass for control characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendList(std::string& out, const std::vector<std::string>& lines) {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += ',';
        appendString(out, lines[i]);
    }
    out += ']';
}

// The line break falls between two JSON values, where white space has no meaning, and puts each
// calculation on a line of its own.
void appendLists(std::string& out, const std::vector<std::vector<std::string>>& lists) {
    out += '[';
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i > 0)
            out += ",\n";
        appendList(out, lists[i]);
    }
    out += ']';
}

// The member `name` of `object`; null when it has none.
const nlohmann::json& member(const nlohmann::json& object, const char* name) {
    // Static, because the function returns a reference: the null must outlive the call. For a
    // member that exists the reference points into `object`, so it is good only as long as the
    // document.
    static const nlohmann::json absent;
    const auto it = object.find(name);
    return it == object.end() ? absent : *it;
}

// An empty list passes, as an empty tape or memory has nothing to list.
bool isListOfStrings(const nlohmann::json& value) {
    if (!value.is_array())
        return false;
    for (const nlohmann::json& entry : value)
        if (!entry.is_string())
            return false;
    return true;
}

// Whether `value`, a string or a list of them at any depth, holds a string over `limit` bytes.
bool holdsLongerThan(const nlohmann::json& value, std::size_t limit) {
    if (value.is_string())
        return value.get_ref<const std::string&>().size() > limit;
    // What is not a string must be a list here, so call this only after the kinds have been
    // checked.
    for (const nlohmann::json& entry : value)
        if (holdsLongerThan(entry, limit))
            return true;
    return false;
}

bool isListOfLists(const nlohmann::json& value) {
    if (!value.is_array())
        return false;
    for (const nlohmann::json& entry : value)
        if (!isListOfStrings(entry))
            return false;
    return true;
}

} // namespace

std::string encode(const CalculatorState& state) {
    std::string out;
    out.reserve(4096);
    out += "{\"format\":\"velmora-tape\",\"version\":" + std::to_string(kVersion);
    out += ",\n\"inputLine\":";
    appendString(out, state.inputLine);
    out += ",\n\"calculationString\":";
    appendString(out, state.calculationString);
    out += ",\n\"flags\":{";
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        // This opens the quote before the name and the line with the value closes it, giving
        // "pointExist":false and then ,"numberExist":true.
        out += i > 0 ? ",\"" : "\"";
        out += kFlags[i].first;
        out += state.*kFlags[i].second ? "\":true" : "\":false";
    }
    out += "},\n\"count\":" + std::to_string(state.count);
    out += ",\n\"memory\":";
    appendList(out, state.memoryString);
    out += ",\n\"array\":";
    appendList(out, state.array);
    out += ",\n\"exactArray\":";
    appendList(out, state.exactArray);
    out += ",\n\"groups\":";
    appendLists(out, state.groups);
    out += ",\n\"exactGroups\":";
    appendLists(out, state.exactGroups);
    out += "}\n";
    return out;
}

std::optional<CalculatorState> decode(std::string_view text, std::string& problem) {
    // The last argument turns exceptions off: text that does not parse comes back as a discarded
    // value, which the next test catches.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    const nlohmann::json& format = member(document, "format");
    if (!format.is_string() || format.get_ref<const std::string&>() != "velmora-tape") {
        problem = "not a kept tape";
        return std::nullopt;
    }
    const nlohmann::json& version = member(document, "version");
    // The kind is tested as well as the value because the library compares numbers across kinds,
    // so 1.0 would equal 1.
    if (!version.is_number_integer() || version != kVersion) {
        problem = "of a version this Velmora cannot read";
        return std::nullopt;
    }
    // Every member is read only after its kind is checked: the document is outside data, and a
    // kind the reader does not expect must set the file aside, not stop the program.
    const nlohmann::json& inputLine = member(document, "inputLine");
    const nlohmann::json& calculationString = member(document, "calculationString");
    const nlohmann::json& flags = member(document, "flags");
    const nlohmann::json& count = member(document, "count");
    const nlohmann::json& memory = member(document, "memory");
    const nlohmann::json& array = member(document, "array");
    const nlohmann::json& groups = member(document, "groups");
    // The exact values came after the first kept tapes, which lack them.
    const nlohmann::json& exactArray = member(document, "exactArray");
    const nlohmann::json& exactGroups = member(document, "exactGroups");
    // A missing flag passes and is read as false below; a flag of another kind, such as 1 or
    // "true", refuses the tape.
    const auto flagsReadable = [&flags] {
        for (const auto& [name, flag] : kFlags)
            if (const nlohmann::json& value = member(flags, name);
                !value.is_null() && !value.is_boolean())
                return false;
        return true;
    };
    if (!inputLine.is_string() || !calculationString.is_string() || !flags.is_object() ||
        !flagsReadable() || !count.is_number_integer() || !isListOfStrings(memory) ||
        !isListOfStrings(array) || !isListOfLists(groups) ||
        (!exactArray.is_null() && !isListOfStrings(exactArray)) ||
        (!exactGroups.is_null() && !isListOfLists(exactGroups))) {
        problem = "a tape with missing or damaged parts";
        return std::nullopt;
    }

    // The exact lists are not tested here, because an overlong exact value costs only the exact
    // values further down, not the tape.
    for (const nlohmann::json* lines : {&inputLine, &calculationString, &memory, &array, &groups})
        if (holdsLongerThan(*lines, kMaxLineBytes)) {
            problem = "a tape with a line longer than any calculation makes";
            return std::nullopt;
        }

    CalculatorState state;
    state.inputLine = inputLine.get<std::string>();
    state.calculationString = calculationString.get<std::string>();
    // is_boolean() has to come first: get<bool>() throws on the null that stands for a missing
    // flag.
    for (const auto& [name, flag] : kFlags)
        state.*flag = member(flags, name).is_boolean() && member(flags, name).get<bool>();
    state.memoryString = memory.get<std::vector<std::string>>();
    state.array = array.get<Calculation>();
    state.groups = groups.get<std::vector<Calculation>>();
    // The calculation in progress is one on the tape or the next one after it (a count read
    // from the text is unsigned unless it is negative).
    if (!count.is_number_unsigned() || count.get<std::uint64_t>() > state.groups.size()) {
        problem = "a tape whose calculation in progress is not on it";
        return std::nullopt;
    }
    // The test above keeps this within the number of groups: with three groups, 0 to 3 pass and 4
    // is refused.
    state.count = count.get<int>();

    // Exact values are matched to lines by position alone, so one count that differs makes all of
    // them unusable. A tape without them ends up here as well.
    bool exactBeside = !exactArray.is_null() && !exactGroups.is_null() &&
                       exactArray.size() == state.array.size() &&
                       exactGroups.size() == state.groups.size();
    // Indexing both lists with i relies on the equal sizes just tested; the loop stops at the
    // first calculation that does not match.
    for (std::size_t i = 0; exactBeside && i < state.groups.size(); ++i)
        exactBeside = exactGroups[i].size() == state.groups[i].size();
    exactBeside = exactBeside && !holdsLongerThan(exactArray, kMaxExactBytes) &&
                  !holdsLongerThan(exactGroups, kMaxExactBytes);
    if (exactBeside) {
        state.exactArray = exactArray.get<ExactValues>();
        state.exactGroups = exactGroups.get<std::vector<ExactValues>>();
    } else {
        // One blank for each line, so that the exact lists have the same shape as the tape
        // whichever branch ran.
        state.exactArray.assign(state.array.size(), "");
        for (const Calculation& calculation : state.groups)
            state.exactGroups.emplace_back(calculation.size(), "");
    }
    return state;
}

} // namespace velmora::TapeDocument
