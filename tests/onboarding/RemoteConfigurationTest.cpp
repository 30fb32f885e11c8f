/*
 * Checks how the downloaded configuration is read, stored and used for the forced update decision.
 * read turns a JSON object into a configuration or rejects it as a whole; store then writes the
 * game flag and links to the preferences, and needsUpdate compares versions. Bad input is treated
 * at two levels: lists, objects and unfit links reject the file, while an unreadable number or
 * version only loses its own effect.
 */
#include "onboarding/RemoteConfiguration.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace velmora;
using nlohmann::json;

namespace {

constexpr const char* kVersionMember = "iOS_version";

// A test name from a case's description: letters and digits, the rest as "_".
const auto caseName = [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names and needs them to be
    // unique, so "string 1.0" becomes "string_1_0" and two descriptions must differ in more than
    // punctuation. The cast matters because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
};

// A rejected file is reported as a failure, and a default configuration is then returned so that
// the caller can go on without reading an empty optional.
RemoteConfiguration readOk(const json& object) {
    auto configuration = RemoteConfiguration::read(object, kVersionMember);
    EXPECT_TRUE(configuration) << object.dump();
    return configuration.value_or(RemoteConfiguration{});
}

// An empty stored value means that the preference must be absent afterwards, which differs from
// holding 0.
struct GameCase {
    const char* name;
    const char* member; // the "is_game" member as JSON text; nullptr: missing
    std::optional<std::int64_t> stored;
    // Without this function GoogleTest would print the parameter as raw bytes; the same goes for
    // the update cases below.
    friend void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }
};

class IsGame : public testing::TestWithParam<GameCase> {};

TEST_P(IsGame, IsReadStrictlyAsAWholeNumber) {
    const GameCase& c = GetParam();
    json object = json::object();
    // A null pointer leaves the member out, while the text "null" parses to a member that is
    // present and null. The two have different results: 0 and no preference.
    if (c.member)
        object["is_game"] = json::parse(c.member);
    PreferenceStore store{PreferenceStore::InMemory{}};
    // Starting from 7 shows that each read either replaces the old answer or removes it. An
    // unreadable member must not leave the 7 in place.
    store.set(PreferenceKey::isGame, Value(7)); // a previous answer
    readOk(object).store(store);
    if (c.stored) {
        ASSERT_TRUE(store.has(PreferenceKey::isGame));
        EXPECT_EQ(store.integerValue(PreferenceKey::isGame), *c.stored);
    } else {
        EXPECT_FALSE(store.has(PreferenceKey::isGame));
    }
}

// A missing member counts as 0, but one that is present and unreadable removes the preference.
// Texts are held to an optional sign and digits, so "1.0" fails while the JSON number 1.0 passes.
// The text 9223372036854775808 is one above the largest signed 64-bit value, whereas the lowest
// value still fits.
INSTANTIATE_TEST_SUITE_P(
    Members, IsGame,
    testing::Values(GameCase{"number 1", "1", 1}, GameCase{"string 1", R"("1")", 1},
                    GameCase{"missing", nullptr, 0}, GameCase{"string 1.0", R"("1.0")", {}},
                    GameCase{"leading blank", R"(" 1")", {}},
                    GameCase{"trailing blank", R"("1 ")", {}}, GameCase{"yes", R"("yes")", {}},
                    GameCase{"null", "null", {}}, GameCase{"fraction", "1.5", {}},
                    // A whole number written with a point is still the number one.
                    GameCase{"number 1.0", "1.0", 1}, GameCase{"plus sign", R"("+1")", 1},
                    GameCase{"minus sign", R"("-3")", -3}, GameCase{"true", "true", 1},
                    GameCase{"empty", R"("")", {}}, GameCase{"sign only", R"("+")", {}},
                    GameCase{"beyond 64 bits", R"("9223372036854775808")", {}},
                    GameCase{"lowest 64 bits", R"("-9223372036854775808")",
                             std::numeric_limits<std::int64_t>::min()}),
    caseName);

TEST(RemoteConfiguration, StoresTheLinksAsTheirTexts) {
    PreferenceStore store{PreferenceStore::InMemory{}};
    readOk({{"side_link", "https://games.example/side"}, {"home_link", "HTTP://Games.example/h"}})
        .store(store);
    EXPECT_EQ(store.stringValue(PreferenceKey::sideLink), "https://games.example/side");
    EXPECT_EQ(store.stringValue(PreferenceKey::homeLink), "HTTP://Games.example/h");

    // Storing a configuration without links overwrites the earlier ones with empty texts, so a
    // link dropped from the file does not linger.
    readOk(json::object()).store(store);
    EXPECT_EQ(store.stringValue(PreferenceKey::sideLink), "");
    EXPECT_EQ(store.stringValue(PreferenceKey::homeLink), "");
}

TEST(RemoteConfiguration, AListOrObjectInAMemberItReadsRejectsTheWholeFile) {
    for (const char* member : {"is_game", "side_link", "home_link", "force_update", kVersionMember})
        for (const json& wrong : {json::array({1}), json{{"a", 1}}}) {
            // Each round starts from a file with readable members and spoils a single one, so a
            // rejection can be put down to that member.
            json object = {{"is_game", 1}, {"force_update", "Yes"}, {kVersionMember, "9"}};
            object[member] = wrong;
            EXPECT_FALSE(RemoteConfiguration::read(object, kVersionMember))
                << member << " = " << wrong.dump();
        }
    // Members it does not read may hold anything.
    EXPECT_TRUE(RemoteConfiguration::read({{"ads", json::array()}}, kVersionMember));
    // The top level must be an object too; a list is rejected before any member matters.
    EXPECT_FALSE(RemoteConfiguration::read(json::array(), kVersionMember));
}

// A link is an http or https address or nothing: what else a game key would open does nothing
// at best, and a control character would reach the console as a command to the terminal.
TEST(RemoteConfiguration, ALinkThatIsNoWebAddressRejectsTheWholeFileAndSaysWhy) {
    for (const char* member : {"side_link", "home_link"}) {
        for (const json& link :
             {json(42), json(nullptr), json("javascript:alert(1)"), json("data:text/html,x"),
              json("file:///etc/passwd"), json("ftp://games.example/"), json("https://"),
              json("https:///path"), json("games.example/home"),
              json("https://games.example/\x1b]0;x\x07"), json("https://games.example/\x7f"),
              json("https://games.example/\xC2\x85")}) {
            SCOPED_TRACE(std::string(member) + " = " + link.dump());
            std::string problem;
            EXPECT_FALSE(RemoteConfiguration::read({{member, link}}, kVersionMember, problem));
            // rfind with position 0 can match only at the start, so this checks that the message
            // begins by naming the faulty member.
            EXPECT_EQ(problem.rfind(std::string("The configuration file's ") + member, 0), 0u)
                << problem;
        }
    }
}

TEST(RemoteConfiguration, ALinkLongerThanAnyAddressRejectsTheWholeFile) {
    const std::string base = "https://games.example/";
    // The base has 22 characters, so 2026 more bring the link to exactly 2048, the longest that is
    // accepted.
    const std::string longest = base + std::string(2048 - base.size(), 'a');
    for (const char* member : {"side_link", "home_link"}) {
        SCOPED_TRACE(member);
        EXPECT_TRUE(RemoteConfiguration::read({{member, longest}}, kVersionMember));
        // Characters count, not bytes: "é" is two bytes.
        std::string accented = base;
        // Each pass adds one character but two bytes, giving 2048 characters in 4074 bytes. A
        // limit on bytes would refuse this link.
        for (std::size_t i = base.size(); i < 2048; ++i)
            accented += "é";
        EXPECT_TRUE(RemoteConfiguration::read({{member, accented}}, kVersionMember));
        EXPECT_FALSE(RemoteConfiguration::read({{member, accented + "é"}}, kVersionMember));
        EXPECT_FALSE(RemoteConfiguration::read({{member, longest + "a"}}, kVersionMember));
        EXPECT_FALSE(
            RemoteConfiguration::read({{member, std::string(15 << 20, 'a')}}, kVersionMember));
    }
}

struct UpdateCase {
    const char* name;
    json file;
    const char* own;
    bool alert;
    friend void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }
};

class ForcedUpdateCheck : public testing::TestWithParam<UpdateCase> {};

// A version is one decimal number, not a list of parts: "2.10" is 2.1 and so lies below 2.9. The
// alert needs the remote number to be strictly greater.
TEST_P(ForcedUpdateCheck, ComparesVersionsAsSingleDecimals) {
    const UpdateCase& c = GetParam();
    EXPECT_EQ(readOk(c.file).needsUpdate(c.own), c.alert);
}

// The pairs become a JSON object. A nullptr version gives a member that is present but null,
// unlike the case that leaves it out.
json updateFile(json version, const char* force = "Yes") {
    return {{"force_update", force}, {kVersionMember, std::move(version)}};
}

// The comparison is in single precision, where 2.50000001 rounds to 2.5 and counts as equal. The
// force text must be exactly "Yes". If either version is not a plain decimal, there is no alert;
// an exponent or a leading point is allowed, but blanks, hexadecimal and "inf" are not.
INSTANTIATE_TEST_SUITE_P(
    Versions, ForcedUpdateCheck,
    testing::Values(UpdateCase{"remote 2.6 own 2.5", updateFile("2.6"), "2.5", true},
                    UpdateCase{"remote number 2.6", updateFile(2.6), "2.5", true},
                    UpdateCase{"remote 2.5 own 2.5", updateFile("2.5"), "2.5", false},
                    UpdateCase{"remote 2.10 own 2.9", updateFile("2.10"), "2.9", false},
                    UpdateCase{"remote 3 own 2.9", updateFile("3"), "2.9", true},
                    UpdateCase{"beyond single precision", updateFile("2.50000001"), "2.5", false},
                    UpdateCase{"number beyond single precision", updateFile(2.50000001), "2.5",
                               false},
                    UpdateCase{"force yes in lower case", updateFile("2.6", "yes"), "2.5", false},
                    UpdateCase{"force missing", {{kVersionMember, "2.6"}}, "2.5", false},
                    UpdateCase{"version missing", {{"force_update", "Yes"}}, "2.5", false},
                    UpdateCase{"version null", updateFile(nullptr), "2.5", false},
                    UpdateCase{"remote three parts", updateFile("2.6.1"), "2.5", false},
                    UpdateCase{"own three parts", updateFile("2.6"), "2.5.1", false},
                    UpdateCase{"own empty", updateFile("2.6"), "", false},
                    UpdateCase{"leading blank", updateFile(" 2.6"), "2.5", false},
                    UpdateCase{"exponent", updateFile("2.6e0"), "2.5", true},
                    UpdateCase{"point first", updateFile(".6"), "0.5", true},
                    UpdateCase{"hexadecimal", updateFile("0x3"), "2.5", false},
                    UpdateCase{"infinity", updateFile("inf"), "2.5", false}),
    caseName);

TEST(RemoteConfiguration, TheVersionMemberIsNamedByTheBuild) {
    // Both version members are in one file, and the name given to read picks one: 2.6 is above 2.5
    // and asks for an update, 1 does not.
    const json file = {{"force_update", "Yes"}, {"desktop_version", "2.6"}, {kVersionMember, "1"}};
    EXPECT_TRUE(RemoteConfiguration::read(file, "desktop_version")->needsUpdate("2.5"));
    EXPECT_FALSE(RemoteConfiguration::read(file, kVersionMember)->needsUpdate("2.5"));
}

TEST(ConfigurationMemberText, GivesEachKindItsText) {
    // The text " 1 " keeps its blanks, which is why the strict number readers can refuse it later.
    // The unsigned value is the largest of 64 bits and would not fit a signed type.
    const json object = {{"s", " 1 "}, {"i", -4},   {"u", 18446744073709551615u},
                         {"f", 2.5},   {"t", true}, {"n", nullptr}};
    EXPECT_EQ(configurationMemberText(object, "s", "x"), " 1 ");
    EXPECT_EQ(configurationMemberText(object, "i", "x"), "-4");
    EXPECT_EQ(configurationMemberText(object, "u", "x"), "18446744073709551615");
    EXPECT_EQ(configurationMemberText(object, "f", "x"), "2.5");
    EXPECT_EQ(configurationMemberText(object, "t", "x"), "1");
    EXPECT_EQ(configurationMemberText(object, "gone", "x"), "x");
    // The fallback is for missing members only. A null gives some text of its own, and what counts
    // is that neither number reader accepts it.
    const auto null = configurationMemberText(object, "n", "x");
    ASSERT_TRUE(null);
    EXPECT_FALSE(readWholeNumber(*null));
    EXPECT_FALSE(readPlainDecimal(*null));
}

} // namespace
