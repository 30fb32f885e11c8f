/*
 * Checks how parseKeyName() turns the key names used in test strings into CalculatorKey values,
 * and that allCalculatorKeys() lists each key once. A token gives one key, several keys for a run
 * of digits, or no value when it names no key. Rate names are looked up in the titles passed in,
 * so the same token can be a key under one set of titles and nothing under another.
 */
#include "calculator/CalculatorKeys.h"

#include "CalculatorTestSupport.h"

namespace velmora::test {
namespace {

using Kind = CalculatorKey::Kind;
using Keys = std::vector<CalculatorKey>;

struct NameCase {
    std::string token;
    // No value means that the token is rejected as a whole, with no partial list of keys.
    std::optional<Keys> keys;
};

// Shown in test names and failure messages.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.token;
}

class KeyNames : public testing::TestWithParam<NameCase> {};

TEST_P(KeyNames, ParseToKeys) {
    EXPECT_EQ(parseKeyName(GetParam().token, kDefaultTitles), GetParam().keys);
}

// The numbers tell keys of one kind apart, and their ranges do not overlap: operators 10 to 13,
// "00" and the point 18 and 19, rate keys 20 to 27, memory keys 30 to 33. Kinds with a single key,
// such as Equals, are written without a number. A sign does not join a number, so "-5" is refused
// although "-" and "5" are both keys.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyNames,
    testing::Values(
        NameCase{"7", Keys{{Kind::Digit, 7}}}, NameCase{"00", Keys{{Kind::Digit, 18}}},
        NameCase{".", Keys{{Kind::Digit, 19}}},
        // A run of digits is typed key by key; "00" alone is the 00 key.
        NameCase{"1000",
                 Keys{{Kind::Digit, 1}, {Kind::Digit, 0}, {Kind::Digit, 0}, {Kind::Digit, 0}}},
        NameCase{"12.5",
                 Keys{{Kind::Digit, 1}, {Kind::Digit, 2}, {Kind::Digit, 19}, {Kind::Digit, 5}}},
        NameCase{"000", Keys{{Kind::Digit, 0}, {Kind::Digit, 0}, {Kind::Digit, 0}}},
        NameCase{"+", Keys{{Kind::Operator, 10}}}, NameCase{"-", Keys{{Kind::Operator, 11}}},
        NameCase{"*", Keys{{Kind::Operator, 12}}}, NameCase{"×", Keys{{Kind::Operator, 12}}},
        NameCase{"/", Keys{{Kind::Operator, 13}}}, NameCase{"÷", Keys{{Kind::Operator, 13}}},
        NameCase{"=", Keys{{Kind::Equals}}}, NameCase{"+-", Keys{{Kind::Sign}}},
        NameCase{"±", Keys{{Kind::Sign}}}, NameCase{"%", Keys{{Kind::Percent}}},
        NameCase{"C", Keys{{Kind::Backspace}}}, NameCase{"CE", Keys{{Kind::ClearEntry}}},
        NameCase{"CA", Keys{{Kind::ClearAll}}}, NameCase{"AC", Keys{{Kind::AllClear}}},
        NameCase{"MU", Keys{{Kind::Memory, 30}}}, NameCase{"MR", Keys{{Kind::Memory, 31}}},
        NameCase{"M-", Keys{{Kind::Memory, 32}}}, NameCase{"M+", Keys{{Kind::Memory, 33}}},
        NameCase{"MC", Keys{{Kind::MemoryClear}}}, NameCase{"GT", Keys{{Kind::GrandTotal}}},
        NameCase{"UNDO", Keys{{Kind::Undo}}}, NameCase{"REDO", Keys{{Kind::Redo}}},
        NameCase{"+GST", Keys{{Kind::PosGst}}}, NameCase{"-GST", Keys{{Kind::NegGst}}},
        NameCase{"G1", Keys{{Kind::RateKey, 20}}}, NameCase{"G8", Keys{{Kind::RateKey, 27}}},
        NameCase{"+18%", Keys{{Kind::RateKey, 23}}}, NameCase{"-3%", Keys{{Kind::RateKey, 24}}},
        // Not keys.
        NameCase{"G9", std::nullopt}, NameCase{"1.2.3", std::nullopt}, NameCase{"", std::nullopt},
        NameCase{"+28%", std::nullopt}, NameCase{"c", std::nullopt}, NameCase{"1e5", std::nullopt},
        NameCase{"-5", std::nullopt}));

TEST(KeyNames, RateTitlesComeFromTheKeys) {
    RateKeyTitles titles = kDefaultTitles;
    // Index 3 belongs to rate key 20 + 3 = 23. Replacing its title makes "+28%" a key and takes
    // "+18%" away, so the defaults are no fallback.
    titles[3] = "+28%";
    EXPECT_EQ(parseKeyName("+28%", titles), (Keys{{Kind::RateKey, 23}}));
    EXPECT_EQ(parseKeyName("+18%", titles), std::nullopt);
}

TEST(KeyNames, AllKeysAreDistinctAndCoverEveryKind) {
    Keys keys = allCalculatorKeys();
    // Compares each unordered pair once; starting j after i keeps a key from being compared with
    // itself.
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_FALSE(keys[i] == keys[j]) << i << " " << j;
    // Digits with 00 and point, operators, rate keys, memory keys and the thirteen others.
    EXPECT_EQ(keys.size(), 12u + 4 + 8 + 4 + 13);
}

} // namespace
} // namespace velmora::test
