// Whatever a stored value holds (records from outside can carry any key, including ones that look
// like the document's tags) comes back unchanged after a reopen, in the layout the store writes
// and in any other JSON layout of the same document.

#include "base/PreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

using velmora::PreferenceStore;
using velmora::TemporaryFolder;
using velmora::Value;

namespace {

// Keys a taxpayer record or a setting might hold, the tag-like ones most of all.
const char* const kKeys[] = {"$dict", "$date", "$double", "$",    "$$dict", "$dictionary",
                             "gstin", "",      "a",       "dict", "value"};

// Produces nested values of every kind the switch below knows, repeatable for a given seed.
class RandomValues {
public:
    explicit RandomValues(unsigned seed) : random_(seed) {}

    Value next(int depth = 0) {
        // Choices 8 and 9 are the containers. From depth 4 on only the eight plain kinds are
        // drawn, which ends the recursion.
        switch (pick(depth < 4 ? 10 : 8)) {
        case 0:
            return nullptr;
        case 1:
            return pick(2) == 1;
        case 2:
            return oneOf<std::int64_t>({0, -1, 5, std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max(),
                                        static_cast<std::int64_t>(random_())});
        case 3:
            // The top thousand unsigned values, all beyond the signed 64-bit range, so storing
            // them as signed would show.
            return std::numeric_limits<std::uint64_t>::max() - pick(1000);
        case 4:
            // NaN is left out only because Value's == says NaN != NaN; the store's own test
            // covers it.
            return oneOf<double>({0.1, -0.0, 1e300, -2.5, HUGE_VAL, -HUGE_VAL,
                                  std::ldexp(static_cast<double>(random_()), -20)});
        case 5:
            return oneOf<std::string>(
                {"", "Active", "ਜਲੰਧਰ", "\"quoted\"\n", "$dict", "{\"$date\":1}"});
        case 6:
            // Shifting the 32-bit draw by 2^31 puts dates up to about 25 days on either side of
            // 1970, so negative times occur too.
            return Value::Date(std::chrono::milliseconds(static_cast<std::int64_t>(random_()) -
                                                         (std::int64_t{1} << 31)));
        case 7:
            return kKeys[pick(std::size(kKeys))];
        case 8: {
            Value::Array items;
            for (int n = pick(4); n > 0; --n)
                items.push_back(next(depth + 1));
            return items;
        }
        default: {
            Value::Dictionary members;
            // A key drawn twice keeps its later value, so the dictionary may end up with fewer
            // members than were drawn.
            for (int n = pick(4); n > 0; --n)
                members.insert_or_assign(kKeys[pick(std::size(kKeys))], next(depth + 1));
            return members;
        }
        }
    }

private:
    // The distribution includes both ends, so the result is a valid index from 0 to count - 1;
    // count must be at least 1. How it maps draws to numbers is left to the standard library, so
    // another one may give other values for the same seed.
    int pick(std::size_t count) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
    }
    template <typename T> T oneOf(std::initializer_list<T> choices) {
        // An initializer_list has no index operator, hence the step through begin().
        return choices.begin()[pick(choices.size())];
    }

    std::mt19937 random_;
};

// GCC 12 warns falsely about keyOf(n).
std::string keyOf(std::size_t n) {
    std::string key = "k";
    key += std::to_string(n);
    return key;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The rows hold ordinary members named like the document's own tags. A reader that took {"$date":
// 5} for a tagged date, or removed one $dict too many, would return a different value.
TEST(PreferenceRoundTrip, AValueHoldingAKeyNamedLikeATagComesBackUnchanged) {
    const Value::Dictionary dateTagged{{"$date", 5}};
    const Value rows[] = {
        Value::Array{Value::Dictionary{{"$dict", dateTagged}}},
        Value::Dictionary{{"$dict", Value::Dictionary{{"$dict", dateTagged}}}},
        Value::Dictionary{{"x", Value::Dictionary{{"$dict", Value::Dictionary{}}}}},
    };
    TemporaryFolder folder;
    // A new store is opened for each row, so the earlier rows are also read and carried along when
    // the later ones are written.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        PreferenceStore(folder.path(), {}).set(keyOf(i), rows[i]);
    PreferenceStore reopened(folder.path(), {});
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reopened.objectValue(keyOf(i)), rows[i]);
    }
}

TEST(PreferenceRoundTrip, RandomValuesSurviveAReopenInEitherLayout) {
    RandomValues random(20261215);
    std::vector<std::pair<std::string, Value>> stored;
    // The first three entries use $dict, $date and $double as top-level keys as well.
    for (int n = 0; n < 120; ++n)
        stored.emplace_back(n < 3 ? kKeys[n] : keyOf(n), random.next());

    TemporaryFolder folder;
    std::vector<std::string> console;
    auto sink = [&console](const std::string& line) { console.push_back(line); };
    {
        // The store is gone at the end of this block, so the checks below read what reached the
        // disk.
        PreferenceStore store(folder.path(), sink);
        for (const auto& [key, value] : stored)
            store.set(key, value);
    }
    // Opens a fresh store on each call, so nothing can be answered from the memory of an earlier
    // one.
    auto expectAllBack = [&] {
        PreferenceStore store(folder.path(), sink);
        for (const auto& [key, value] : stored) {
            SCOPED_TRACE(key + " = " + testing::PrintToString(value));
            EXPECT_EQ(store.objectValue(key), value);
        }
    };
    expectAllBack();
    // The same document laid out by another JSON tool.
    auto document = folder.path() / "preferences.json";
    // Parsing and dumping changes the indentation and sorts the members by key, so a reader
    // relying on the store's own spacing or order would fail.
    auto relaidOut = nlohmann::json::parse(readText(document)).dump(2);
    // The temporary stream is closed at the end of the statement, before the document is opened
    // again.
    std::ofstream(document, std::ios::binary | std::ios::trunc) << relaidOut;
    expectAllBack();
    // The sink is shared by all three stores, so neither layout may draw a complaint.
    EXPECT_TRUE(console.empty());
}
