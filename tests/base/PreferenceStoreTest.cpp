/*
 * Runs the JSON-backed preference store against real files in a temporary folder. The usual path
 * is to open a store, change values, then look either at the document text or at what another
 * store reads back from it. The first store opened on a folder holds its lock for as long as it
 * lives, so tests end it with a block, reset() or a temporary before they open the next writable
 * one. Messages from the stores a test opens gather in one list, whose length is part of what is
 * checked. The last test covers the configuration folder chosen from the environment.
 */
#include "base/PreferenceStore.h"
#include "base/PreferenceFile.h"
#include "base/PreferenceKeys.h"
#include "base/UserFolders.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <sys/stat.h>

using nlohmann::json;
using velmora::PreferenceStore;
using velmora::TemporaryFolder;
using velmora::Value;
namespace fs = std::filesystem;
namespace Key = velmora::PreferenceKey;

namespace {

// A taxpayer record as the lookup service sends it, with floats and nested nulls.
const json taxpayerRecord = json::parse(R"({
    "gstin": "27AAPFU0939F1ZV", "lgnm": "ACME TRADERS", "tradeNam": "Acme",
    "rgdt": "2017-07-01", "sts": "Active", "ctb": "Partnership", "dty": "Regular",
    "nba": ["Retail Business", "Wholesale Business"], "status_code": 1, "score": 4.25,
    "turnover": 1e7, "cxdt": "", "einvoiceStatus": null,
    "pradr": {"addr": {"bno": "12", "flno": null, "lt": 19.0760, "lg": 72.8777, "pncd": "400001"},
              "ntr": "Retail Business"},
    "adadr": [], "meta": {"ref": "x", "nested": [null, 0, -0.5, {}]}
})");

// Binary mode keeps the bytes exactly as stored, which the set-aside checks rely on. A file that
// cannot be opened gives the same empty string as an empty file.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement and a store opened next sees the whole text.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// `open` repeated `depth` times around `inner`, each closed by `close`.
std::string nested(std::size_t depth, const std::string& open, const std::string& inner,
                   const std::string& close) {
    // Built with loops, so a depth of 100,000 costs no stack here. For example, depth 2 with "[",
    // "1" and "]" gives "[[1]]".
    std::string text;
    text.reserve(depth * (open.size() + close.size()) + inner.size());
    for (std::size_t n = 0; n < depth; ++n)
        text += open;
    text += inner;
    for (std::size_t n = 0; n < depth; ++n)
        text += close;
    return text;
}

// A value `depth` levels deep: arrays, or dictionaries whose "$" keys the document must tag.
Value nestedValue(int depth, bool dictionaries) {
    // Wraps from the inside out: depth 2 with arrays gives [["bottom"]]. Only the containers count
    // as levels, not the text at the centre.
    Value value = "bottom";
    for (int n = 0; n < depth; ++n)
        value = dictionaries ? Value(Value::Dictionary{{"$dict", value}, {"$date", n}})
                             : Value(Value::Array{value});
    return value;
}

std::string inLineLayout(const std::string& value) {
    // Puts the entry on a line of its own between the opening and closing lines. The value is
    // pasted in as raw JSON text, so malformed or very deep input reaches the reader unchanged.
    return "{\"version\":1,\"values\":{\n\"k\":" + value + "\n}}\n";
}

// GoogleTest builds a new fixture for each test, so neither files nor messages carry over from one
// test to the next. Within a test that loops over rows they do, and the loop has to clear them
// itself.
class PreferenceStoreTest : public testing::Test {
protected:
    // Each call creates another store on the same folder. The callback captures the fixture, so a
    // store must not outlive it. When the result is used as a temporary, the store is gone at the
    // end of that statement and its lock with it.
    std::unique_ptr<PreferenceStore> open() {
        return std::make_unique<PreferenceStore>(
            folder.path(), [this](const std::string& line) { console.push_back(line); });
    }
    fs::path document() const { return folder.path() / "preferences.json"; }
    // Finds set-aside documents by the fixed start of their names, since the rest varies.
    // Directory order is unspecified, so callers must not depend on which one comes first.
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with("preferences.json.unreadable-"))
                found.push_back(entry.path());
        return found;
    }

    TemporaryFolder folder;
    std::vector<std::string> console;
};

bool sameStored(const Value& a, const Value& b) {
    if (a.asDouble() && b.asDouble() && std::isnan(*a.asDouble()))
        return std::isnan(*b.asDouble());
    if (a.asDouble() && b.asDouble())
        return std::signbit(*a.asDouble()) == std::signbit(*b.asDouble()) && a == b;
    return a == b;
}

} // namespace

TEST_F(PreferenceStoreTest, EveryKindSurvivesAReopen) {
    using Dictionary = Value::Dictionary;
    // The rows sit at the edges of what JSON can express: numbers with no JSON form (NaN and the
    // infinities), whole doubles that could turn into integers, and dictionaries that look like
    // the document's own "$date" and "$dict" tags. The 123 at the end of the first date checks
    // that milliseconds survive.
    const std::pair<std::string, Value> rows[] = {
        {"true", true},
        {"false", false},
        {"zero", 0},
        {"int64 min", std::numeric_limits<std::int64_t>::min()},
        {"int64 max", std::numeric_limits<std::int64_t>::max()},
        {"uint64 max", std::numeric_limits<std::uint64_t>::max()},
        {"whole double", 1.0},
        {"tenth", 0.1},
        {"negative zero", -0.0},
        {"tiny", 5e-324},
        {"not a number", std::nan("")},
        {"infinity", HUGE_VAL},
        {"minus infinity", -HUGE_VAL},
        {"empty text", ""},
        {"text", "ਜਲੰਧਰ \"quoted\" \n\t\\"},
        {"date", Value::Date(std::chrono::milliseconds(1561939200123))},
        {"date before 1970", Value::Date(std::chrono::milliseconds(-86400000))},
        {"null", nullptr},
        {"empty array", Value::Array{}},
        {"nested", Value::Array{Value::Array{1, "a", nullptr}, Dictionary{{"d", false}}}},
        {"dictionary like a tag", Dictionary{{"$date", 5}}},
        {"dictionary with a tag key among others", Dictionary{{"$dict", 1}, {"x", 2}}},
        {"dates inside", Dictionary{{"when", Value::Date(std::chrono::milliseconds(7))}}},
        {std::string(Key::gstArray), Value::Array{Value::fromJson(taxpayerRecord)}},
    };
    {
        // The block ends this store before the next one opens, so the values below can only come
        // from the document and the second store finds the lock free.
        auto store = open();
        for (const auto& [key, value] : rows)
            store->set(key, value);
    }
    auto store = open();
    for (const auto& [key, value] : rows) {
        SCOPED_TRACE(key);
        auto back = store->objectValue(key);
        ASSERT_TRUE(back.has_value());
        // Kind is checked apart from the value so that a mix-up such as 1.0 coming back as the
        // integer 1 is reported as such.
        EXPECT_EQ(back->kind(), value.kind());
        EXPECT_TRUE(sameStored(*back, value));
    }
    // Saving and loading all rows, the non-finite numbers included, must not cause a single
    // message.
    EXPECT_TRUE(console.empty());
}

TEST_F(PreferenceStoreTest, TaxpayerRecordComesBackAsTheServiceSentIt) {
    // Both stores here are temporaries. The first has released the folder before the second opens,
    // so the record makes a full trip through the file.
    open()->set(Key::myGST, Value::Array{Value::fromJson(taxpayerRecord)});
    auto saved = open()->objectValue(Key::myGST);
    ASSERT_TRUE(saved && saved->asArray() && saved->asArray()->size() == 1);
    json back = saved->asArray()->front();
    // Compared as text because JSON equality treats 1 and 1.0 as equal. The dump would show the
    // float 1e7 coming back as an integer.
    EXPECT_EQ(back.dump(), taxpayerRecord.dump());
    // The file holds the record itself, readable by any JSON tool.
    json file = json::parse(readText(document()));
    // The record has no key starting with "$", so it must appear in the document as plain JSON
    // without any tag around it.
    EXPECT_EQ(file["values"][std::string(Key::myGST)][0], taxpayerRecord);
}

// A stored false and a missing key both read as false through boolValue, so has() is the only way
// to tell them apart. Text differs: a missing key reads as nullopt and a stored empty string as
// "".
TEST_F(PreferenceStoreTest, FalseZeroAndEmptyArePresent) {
    auto store = open();
    store->set(Key::intro, false);
    store->set(Key::modeType, 0);
    store->set(Key::sideLink, "");
    EXPECT_TRUE(store->has(Key::intro));
    EXPECT_TRUE(store->has(Key::modeType));
    EXPECT_TRUE(store->has(Key::sideLink));
    EXPECT_FALSE(store->has(Key::homeLink));
    EXPECT_FALSE(store->boolValue(Key::intro));
    EXPECT_EQ(store->stringValue(Key::sideLink), "");
    EXPECT_EQ(store->stringValue(Key::homeLink), std::nullopt);
}

TEST_F(PreferenceStoreTest, TypedReadsTreatAnotherKindAsAbsent) {
    auto store = open();
    store->set("b", true);
    store->set("i", 7);
    store->set("d", 7.0);
    store->set("s", "1");
    // This number does not fit a signed 64-bit integer. The typed read must give 0 for it, not a
    // wrapped value such as -1.
    store->set("u", std::numeric_limits<std::uint64_t>::max());
    struct Row {
        const char* key;
        bool boolean;
        std::int64_t integer;
        std::optional<std::string> text;
    };
    // Nothing is converted between kinds: the integer 7 is not true, the double 7.0 is not the
    // integer 7, and the text "1" is neither a number nor a boolean. Each mismatch gives the same
    // answer as the "absent" row.
    const Row rows[] = {
        {"b", true, 0, std::nullopt},  {"i", false, 7, std::nullopt},
        {"d", false, 0, std::nullopt}, {"s", false, 0, "1"},
        {"u", false, 0, std::nullopt}, {"absent", false, 0, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(store->boolValue(row.key), row.boolean);
        EXPECT_EQ(store->integerValue(row.key), row.integer);
        EXPECT_EQ(store->stringValue(row.key), row.text);
    }
}

TEST_F(PreferenceStoreTest, SettingNoValueRemovesAndEveryChangeIsOnDiskAtOnce) {
    auto store = open();
    store->set(Key::isGame, 1);
    store->set(Key::themeColor, "3A82F7");
    // Parses the file afresh on each call while the store is still open. A store that saved only
    // on closing would fail these checks.
    auto onDisk = [&] { return json::parse(readText(document()))["values"]; };
    EXPECT_EQ(onDisk()[std::string(Key::isGame)], 1);

    // Passing nullopt takes the key out of the document. That differs from storing a null Value,
    // which stays present and reads back as Null.
    store->set(Key::isGame, std::nullopt);
    EXPECT_FALSE(store->has(Key::isGame));
    EXPECT_FALSE(onDisk().contains(std::string(Key::isGame)));

    store->set(Key::themeColor, 5); // a write replaces the value whatever its kind
    EXPECT_EQ(onDisk()[std::string(Key::themeColor)], 5);
    // The second call finds the key already gone and must be harmless.
    store->remove(Key::themeColor);
    store->remove(Key::themeColor);
    EXPECT_TRUE(onDisk().empty());
    // A write goes through this temporary name, and no trace of it may remain once the change is
    // in place.
    EXPECT_FALSE(fs::exists(folder.path() / "preferences.json.tmp"));
}

TEST_F(PreferenceStoreTest, ReadsTheDocumentInAnyJsonLayout) {
    // The first text has version after values, free spacing and tagged entries. The other two have
    // one entry or more per line, with the comma once at the end of the document's single line of
    // entries and once at the start of a line.
    const std::string texts[] = {
        R"({"values": {"off": false, "when": {"$date": 86400000}, "$x": {"$dict": {"$a": 1}},
             "two": 2}, "version": 1})",
        "{\"version\":1,\"values\":{\n\"off\":false,\"two\":2\n}}\n",
        "{\"version\":1,\"values\":{\n\"off\":false\n,\"two\":2}}",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        writeText(document(), text);
        auto store = open();
        EXPECT_TRUE(store->has("off"));
        EXPECT_FALSE(store->boolValue("off"));
        EXPECT_EQ(store->integerValue("two"), 2);
        if (text.find("$x") != std::string::npos) {
            // The "$dict" wrapper must be removed on reading, leaving the dictionary with its
            // literal "$a" key. The tagged date is 86400000 milliseconds, which is exactly one day
            // after the epoch.
            EXPECT_EQ(store->objectValue("$x"), Value(Value::Dictionary{{"$a", 1}}));
            EXPECT_EQ(store->objectValue("when"), Value(Value::Date(std::chrono::days(1))));
        }
        // Changing a different key makes the store write the document again. "two" must survive
        // that, whichever layout it was loaded from.
        store->set(Key::intro, true);
        store.reset();
        auto reopened = open();
        EXPECT_EQ(reopened->integerValue("two"), 2);
        EXPECT_TRUE(reopened->has(Key::intro));
    }
    EXPECT_TRUE(console.empty());
}

TEST_F(PreferenceStoreTest, StoringWhatIsAlreadyStoredWritesNothing) {
    auto store = open();
    const Value list(Value::Array{"+3", 0.5, Value::Dictionary{{"zero", 0.0}}});
    store->set(Key::intro, true);
    store->set(Key::gstValue, list);
    // Gone from under the store: only a write would bring it back.
    fs::remove(document());
    store->set(Key::intro, true);
    // An equal value built separately, so the store has to compare contents and not the identity
    // of the object.
    store->set(Key::gstValue, Value(Value::Array{"+3", 0.5, Value::Dictionary{{"zero", 0.0}}}));
    EXPECT_FALSE(fs::exists(document()));

    // What equals the stored value as a number but is stored differently is written.
    store->set(Key::gstValue, Value(Value::Array{"+3", 0.5, Value::Dictionary{{"zero", -0.0}}}));
    ASSERT_TRUE(fs::exists(document()));
    fs::remove(document());
    // true and 1 differ in kind, so this counts as a change. The write saves the whole document,
    // which brings back the list with its negative zero as well.
    store->set(Key::intro, 1); // another kind
    ASSERT_TRUE(fs::exists(document()));
    // The chain follows pointers into temporaries, which stay alive until the full expression
    // ends. Splitting it into separate statements would leave them dangling. The sign bit is read
    // directly because -0.0 == 0.0.
    EXPECT_TRUE(std::signbit(*open()
                                  ->objectValue(Key::gstValue)
                                  ->asArray()
                                  ->at(2)
                                  .asDictionary()
                                  ->at("zero")
                                  .asDouble()));
}

TEST_F(PreferenceStoreTest, RemovingAnAbsentKeyWritesNothing) {
    // The folder starts without a document, so this also shows that merely opening a store creates
    // none.
    open()->remove(Key::sound);
    EXPECT_FALSE(fs::exists(document()));
}

TEST_F(PreferenceStoreTest, DocumentAndFolderArePrivateToTheUser) {
    // Neither of these two folders exists yet, so the store has to create both levels itself.
    fs::path created = folder.path() / "config" / "velmora";
    PreferenceStore(created, {}).set(Key::gstArray, Value::Array{});
    struct stat info {};
    ASSERT_EQ(::stat((created / "preferences.json").c_str(), &info), 0);
    // The mask keeps only the permission bits and drops the file type. The document allows the
    // owner to read and write; the folder also needs the execute bit, without which its owner
    // could not enter it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PreferenceStoreTest, UnreadableDocumentIsSetAsideAndTheStoreStartsEmpty) {
    std::string whole = R"({"version":1,"values":{"on":true,"off":false}})";
    // Most rows break one rule each: syntax, overall shape, version, tags or depth. Cutting five
    // characters leaves the text ending in "off":fa, with a complete "on":true before it, and even
    // that entry must not be salvaged. The 100,000-level rows would exhaust the stack of a reader
    // that recursed without a limit, and 257 is the first depth beyond the 256 allowed.
    const std::pair<const char*, std::string> rows[] = {
        {"cut short", whole.substr(0, whole.size() - 5)},
        {"empty file", ""},
        {"not JSON", "\x89PNG garbage"},
        {"an array", "[1,2]"},
        {"values missing", R"({"version":1})"},
        {"values not an object", R"({"version":1,"values":[]})"},
        {"newer version", R"({"version":2,"values":{}})"},
        {"extra member", R"({"version":1,"values":{},"x":0})"},
        {"unknown tag", R"({"version":1,"values":{"k":{"$when":1}}})"},
        {"bad date", R"({"version":1,"values":{"k":{"$date":"today"}}})"},
        {"loose tag key", R"({"version":1,"values":{"k":{"$date":1,"x":2}}})"},
        {"bad tag in line layout", "{\"version\":1,\"values\":{\n\"k\":{\"$date\":null}\n}}\n"},
        {"line layout cut short", "{\"version\":1,\"values\":{\n\"k\":1,\n\"j\":[1,\n"},
        {"arrays nested 100,000 deep", inLineLayout(nested(100000, "[", "", "]"))},
        {"objects nested 100,000 deep",
         R"({"version":1,"values":{"k":)" + nested(100000, R"({"a":)", "0", "}") + "}}"},
        {"tags nested 100,000 deep", inLineLayout(nested(100000, R"({"$dict":{"$x":)", "0", "}}"))},
        {"one level deeper than allowed", inLineLayout(nested(257, "[", "1", "]"))},
    };
    for (const auto& [name, text] : rows) {
        SCOPED_TRACE(name);
        // Leftovers from the previous row would break the check for exactly one set-aside file.
        for (const auto& aside : setAside())
            fs::remove(aside);
        console.clear();
        writeText(document(), text);

        auto store = open();
        EXPECT_FALSE(store->has("on"));
        auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        // The set-aside copy must hold the original bytes, so that nothing the user had is lost.
        EXPECT_EQ(readText(aside[0]), text);
        ASSERT_EQ(console.size(), 1u);
        EXPECT_TRUE(console[0].starts_with("❌ Error: "));
        // The message has to name the new file, or the user could not find the old document.
        EXPECT_NE(console[0].find(aside[0].filename().string()), std::string::npos);

        store->set(Key::sound, true); // usable at once
        store.reset();
        EXPECT_TRUE(open()->boolValue(Key::sound));
    }
}

// Neither a huge document nor something that is not a file (a link to an endless device, a
// pipe with no writer, a folder) is read: each is set aside and the store starts empty at once.
TEST_F(PreferenceStoreTest, OnlyARegularFileWithinTheLimitIsRead) {
    // Each function creates its obstacle at the document's own path. The first starts from valid
    // JSON containing "on", so a reader that ignored the size limit and accepted the start would
    // be caught by has("on"). Opening a pipe for reading normally blocks until a writer appears,
    // and the device never reaches an end.
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"one byte over the limit",
         [&] {
             writeText(document(), R"({"version":1,"values":{"on":true}})");
             fs::resize_file(document(),
                             velmora::PreferenceFile::kMaxPreferencesBytes + 1); // sparse
         }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", document()); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(document().c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directory(document()); }},
    };
    for (const auto& [name, make] : rows) {
        SCOPED_TRACE(name);
        // remove_all is needed here because the thing set aside may be a folder. For a symbolic
        // link it deletes the link and leaves the target alone.
        for (const auto& aside : setAside())
            fs::remove_all(aside);
        console.clear();
        make();
        auto store = open();
        EXPECT_FALSE(store->has("on"));
        EXPECT_EQ(setAside().size(), 1u);
        ASSERT_EQ(console.size(), 1u);
        EXPECT_NE(console[0].find("moved it to"), std::string::npos) << console[0];
        store->set(Key::sound, true);
        store.reset();
        EXPECT_TRUE(open()->boolValue(Key::sound));
        // The next row creates a link, pipe or folder at this path, which fails if something is
        // already there.
        fs::remove(document());
    }
    // Just within the limit is read.
    std::string padded = R"({"version":1,"values":{"on":true}})";
    // Trailing spaces are legal JSON, so only the size matters here. A document of exactly the
    // limit is accepted.
    padded.resize(velmora::PreferenceFile::kMaxPreferencesBytes, ' ');
    writeText(document(), padded);
    EXPECT_TRUE(open()->has("on"));
}

TEST_F(PreferenceStoreTest, ValuesNestedUpToTheLimitAreKeptAndDeeperOnesRefused) {
    for (bool dictionaries : {false, true}) {
        SCOPED_TRACE(dictionaries ? "dictionaries" : "arrays");
        console.clear();
        // With dictionaries, each level also gets a tag in the document, so 256 levels become
        // about 512 nested objects there. The limit counts levels of the value, not of the file.
        const Value deepest = nestedValue(256, dictionaries);
        open()->set("deep", deepest);
        EXPECT_EQ(open()->objectValue("deep"), deepest);

        auto store = open();
        // Refused before it can reach the document. Once written, a 257-level value would make the
        // next start reject the whole document, and every other preference with it.
        store->set("deep", nestedValue(257, dictionaries));
        EXPECT_EQ(store->objectValue("deep"), deepest); // unchanged
        ASSERT_EQ(console.size(), 1u);
        EXPECT_NE(console[0].find("nests deeper than 256 levels"), std::string::npos);
        store.reset();
        // The earlier value must also be intact on disk, not just in the memory of the store that
        // refused the new one.
        EXPECT_EQ(open()->objectValue("deep"), deepest);
        EXPECT_TRUE(setAside().empty());
    }
}

TEST_F(PreferenceStoreTest, ALeftoverTemporaryFileNeitherRedirectsNorOpensTheWrite) {
    const fs::path temporary = folder.path() / "preferences.json.tmp";
    const fs::path elsewhere = folder.path() / "elsewhere.txt";
    // The links test that a write does not pass through to their target. The plain file tests that
    // its 0666 mode is not inherited by the new document.
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"symlink to another file", [&] { fs::create_symlink(elsewhere, temporary); }},
        {"dangling symlink", [&] { fs::create_symlink(folder.path() / "nowhere", temporary); }},
        {"file readable by everyone",
         [&] {
             writeText(temporary, "stale");
             fs::permissions(temporary, fs::perms(0666));
         }},
    };
    for (const auto& [name, plant] : rows) {
        SCOPED_TRACE(name);
        // Without a document from the previous row, the checks below can only see what this write
        // produced.
        fs::remove(document());
        writeText(elsewhere, "not the preferences");
        plant();

        open()->set(Key::sound, true);

        EXPECT_EQ(readText(elsewhere), "not the preferences");
        EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
        // symlink_status does not follow links, so this fails if the planted link itself was
        // renamed into place as the document.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(document())));
        struct stat info {};
        ASSERT_EQ(::lstat(document().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_TRUE(open()->boolValue(Key::sound));
        EXPECT_TRUE(console.empty());
        fs::remove(temporary);
    }
}

TEST_F(PreferenceStoreTest, SecondSetAsideNeverOverwritesTheFirst) {
    writeText(document(), "first");
    // The store is destroyed at once; opening it is enough to move the bad document away. The next
    // round repeats this immediately, so the two copies need different names even when made in
    // quick succession.
    open();
    writeText(document(), "second");
    open();
    auto aside = setAside();
    ASSERT_EQ(aside.size(), 2u);
    // A set, because the order in which the folder lists the two files is unspecified.
    std::set<std::string> contents{readText(aside[0]), readText(aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first", "second"}));
}

TEST_F(PreferenceStoreTest, SecondInstanceReadsButKeepsItsChangesInMemory) {
    auto first = open();
    first->set(Key::darkDefault, true);
    EXPECT_TRUE(first->persistent());

    // Opened while the first store still holds the lock. It still loads the document, so it sees
    // the value the first has already saved.
    auto second = open();
    EXPECT_FALSE(second->persistent());
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("in use by another Velmora process"), std::string::npos);
    EXPECT_TRUE(second->boolValue(Key::darkDefault));
    second->set(Key::darkDefault, false);
    EXPECT_FALSE(second->boolValue(Key::darkDefault)); // visible to itself

    // This write comes after the second store's change and must not pick it up. The second is then
    // closed first, to show that closing it does not save its own values either.
    first->set(Key::sound, true);
    second.reset();
    first.reset();
    auto reopened = open();
    EXPECT_TRUE(reopened->boolValue(Key::darkDefault));
    EXPECT_TRUE(reopened->boolValue(Key::sound));
    EXPECT_TRUE(reopened->persistent()); // the lock went with the first instance
}

TEST_F(PreferenceStoreTest, FailedWriteKeepsValuesAndReportsOnceUntilItRecovers) {
    auto store = open();
    // A folder under the temporary name makes creating that file fail, whatever rights the test
    // runs with.
    fs::create_directory(folder.path() / "preferences.json.tmp"); // the disk now refuses
    store->set(Key::modeType, 2);
    // A second failure in a row adds no message, so the count below stays at one.
    store->set(Key::sound, false);
    EXPECT_EQ(store->integerValue(Key::modeType), 2);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_TRUE(console[0].starts_with("❌ Error: cannot write"));

    fs::remove(folder.path() / "preferences.json.tmp");
    // The first write that succeeds saves the complete set of values, including the two that
    // failed to reach the disk earlier.
    store->set(Key::intro, true);
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->integerValue(Key::modeType), 2);
    EXPECT_TRUE(reopened->has(Key::sound));
    EXPECT_TRUE(reopened->has(Key::intro));
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(PreferenceStoreTest, AfterAFailedWriteStoringTheSameValueWritesIt) {
    auto store = open();
    fs::create_directory(folder.path() / "preferences.json.tmp"); // the disk now refuses
    store->set(Key::intro, true);
    fs::remove(folder.path() / "preferences.json.tmp");
    // The value equals the one in memory, but the document is behind. The shortcut for unchanged
    // values must not apply until a write has succeeded.
    store->set(Key::intro, true);
    EXPECT_TRUE(open()->has(Key::intro));
    fs::remove(document());
    store->set(Key::intro, true); // up to date again: nothing to write
    EXPECT_FALSE(fs::exists(document()));
}

TEST_F(PreferenceStoreTest, InMemoryStoreWritesNothing) {
    // No folder is given, so values live only as long as this object, which reports itself as not
    // persistent.
    PreferenceStore store{PreferenceStore::InMemory{}};
    store.set(Key::gstValue, Value::Array{"+3", "+5"});
    EXPECT_EQ(store.objectValue(Key::gstValue), Value(Value::Array{"+3", "+5"}));
    EXPECT_FALSE(store.persistent());
}

TEST(UserFolders, FollowTheXdgRules) {
    struct Row {
        const char* xdg;
        const char* expected;
    };
    // Only an absolute XDG_CONFIG_HOME counts. When it is empty, relative or unset, the folder
    // falls back to .config under HOME.
    const Row rows[] = {
        {"/srv/conf", "/srv/conf/velmora"},
        {"", "/home/tester/.config/velmora"},
        {"relative/conf", "/home/tester/.config/velmora"},
        {nullptr, "/home/tester/.config/velmora"},
    };
    // Copied into strings because the setenv calls below may invalidate the pointers getenv
    // returned. After that, savedXdg serves only to tell whether the variable was set.
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    std::string savedXdgText = savedXdg ? savedXdg : "";
    ::setenv("HOME", "/home/tester", 1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.xdg ? row.xdg : "unset");
        if (row.xdg)
            ::setenv("XDG_CONFIG_HOME", row.xdg, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        // EXPECT rather than ASSERT: a fatal failure would leave the function before the
        // environment is restored and affect later tests in the process.
        EXPECT_EQ(velmora::configFolder(), fs::path(row.expected));
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    if (savedXdg)
        ::setenv("XDG_CONFIG_HOME", savedXdgText.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}
