// The preference store with a long saved list: 1,000 taxpayer records of about 1 KB each.
// Goals: opening under 20 ms; one set() of a small key under 5 ms.

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using velmora::PreferenceStore;
using velmora::TemporaryFolder;
using velmora::Value;
namespace Key = velmora::PreferenceKey;

namespace {

// Builds record n with a seven-digit id, so that no two records of the saved list are the same.
// For n = 12 the id is "1000012"; substr(3) keeps "0012" and gstin becomes "27AAPFU0012F1ZV". The
// four digits repeat from n = 10000 on, while the legal name, which carries the whole id, still
// differs.
Value taxpayerRecord(int n) {
    std::string id = std::to_string(1000000 + n);
    return Value::fromJson(nlohmann::json{
        {"gstin", "27AAPFU" + id.substr(3) + "F1ZV"},
        {"lgnm", "ACME TRADING AND MANUFACTURING PRIVATE LIMITED " + id},
        {"tradeNam", "ACME TRADERS " + id},
        {"rgdt", "2017-07-01"},
        {"cxdt", ""},
        {"sts", "Active"},
        {"ctb", "Private Limited Company"},
        {"dty", "Regular"},
        {"stj", "State - Maharashtra, Zone - Mumbai East, Division - Kurla, Ward - KURLA_701"},
        {"ctj", "State - CBIC, Zone - MUMBAI, Commissionerate - MUMBAI EAST, Division - DIV-IV"},
        {"nba", {"Retail Business", "Wholesale Business", "Office / Sale Office", "Warehouse"}},
        {"pradr",
         {{"addr",
           {{"bnm", "Sunrise Industrial Estate"},
            {"st", "Lal Bahadur Shastri Marg"},
            {"loc", "Kurla West"},
            {"bno", "Unit " + id},
            {"dst", "Mumbai Suburban"},
            {"stcd", "Maharashtra"},
            {"flno", nullptr},
            {"lt", 19.0728},
            {"lg", 72.8826},
            {"pncd", "400070"}}},
          {"ntr", "Retail Business, Wholesale Business"}}},
        {"adadr",
         {{{"addr",
            {{"bnm", "Second Warehouse Complex"},
             {"st", "Eastern Express Highway"},
             {"loc", "Ghatkopar"},
             {"bno", "Gala 7"},
             {"dst", "Mumbai Suburban"},
             {"stcd", "Maharashtra"},
             {"flno", "2"},
             {"lt", 19.08},
             {"lg", 72.9},
             {"pncd", "400075"}}},
           {"ntr", "Warehouse / Depot"}}}},
        {"einvoiceStatus", "Yes"},
        {"status_code", 1},
        {"score", 4.5},
    });
}

// A store folder holding the saved list and the seeded settings.
struct StoreWithSavedList {
    // Removed with the fixture, so a benchmark declares the fixture before any store it opens on
    // this path.
    TemporaryFolder folder;
    StoreWithSavedList() {
        Value::Array records;
        for (int n = 0; n < 1000; ++n)
            records.push_back(taxpayerRecord(n));
        // Local to the constructor: this store is gone before a benchmark opens its own on the
        // same folder.
        PreferenceStore store(folder.path(), {});
        store.set(Key::darkDefault, true);
        store.set(Key::sound, true);
        store.set(Key::modeType, 1);
        // Moved, since the list is about 1 MB and is not needed here afterwards.
        store.set(Key::gstArray, std::move(records));
    }
};

// Times the constructor, one lookup and the destructor. The fixture is filled before the loop and
// does not count.
void openStore(benchmark::State& state) {
    StoreWithSavedList fixture;
    for (auto _ : state) {
        PreferenceStore store(fixture.folder.path(), {});
        benchmark::DoNotOptimize(store.has(Key::gstArray));
    }
    // Read after the loop, which only opens the store, so this is the size of the document that
    // each round loaded.
    state.counters["document_bytes"] =
        double(std::filesystem::file_size(fixture.folder.path() / "preferences.json"));
}

// One store stays open throughout, so the cost of loading the list is left out. The flag flips
// every round: the first write stores true, as the fixture did, and from then on each write
// changes the value.
void setSmallKey(benchmark::State& state) {
    StoreWithSavedList fixture;
    PreferenceStore store(fixture.folder.path(), {});
    bool on = false;
    for (auto _ : state)
        store.set(Key::sound, on = !on);
}

// What the user waits for at launch before the first write: opening, then a write that must
// not encode the saved list again.
void openAndSetSmallKey(benchmark::State& state) {
    // The flag lives outside the loop although the store does not; otherwise every round would
    // write the same value.
    StoreWithSavedList fixture;
    bool on = false;
    for (auto _ : state) {
        PreferenceStore store(fixture.folder.path(), {});
        store.set(Key::sound, on = !on);
    }
}

// Each round makes the list one record longer, so after k rounds it holds 1000 + k and later
// rounds do more work than early ones.
void appendToSavedList(benchmark::State& state) {
    StoreWithSavedList fixture;
    PreferenceStore store(fixture.folder.path(), {});
    // The fixture used the numbers 0 to 999, so 1000 is the first free one.
    int n = 1000;
    for (auto _ : state) {
        // A full copy, counted in the time. Both dereferences go unchecked and rely on the fixture
        // having stored an array under this key.
        Value::Array list = *store.objectValue(Key::gstArray)->asArray();
        list.push_back(taxpayerRecord(n++));
        store.set(Key::gstArray, std::move(list));
    }
}

} // namespace

// Every repetition calls the function again and so gets a fresh fixture; the report shows only the
// aggregates of the five.
BENCHMARK(openStore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(setSmallKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(openAndSetSmallKey)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(appendToSavedList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
