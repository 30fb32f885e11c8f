// The kept tape and the export, with a tape of 10,000 calculations. Run in a release build:
//   build/release/bench/bench_tape --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
// BM_KeyPressWithKeptTape is what a key costs while keeping is on (the save waits on the main
// queue); BM_SaveKeptTape is a whole save, disk flush included, as at quit;
// BM_ScheduledSaveOnTheMainThread is what the save after a burst of keys holds the main thread
// for (the encoding; the writing runs on the writer's thread).

#include "BusyDayTape.h"

#include "base/ManualQueue.h"
#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"
#include "calculator/TapeDocument.h"
#include "calculator/TapeExport.h"
#include "calculator/TapeKeeper.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

using velmora::CalculatorEngine;
using velmora::CalculatorKey;

using velmora::bench::fillBusyDay;

void BM_KeyPressWithKeptTape(benchmark::State& state) {
    velmora::TemporaryFolder folder;
    velmora::ManualQueue queue;
    CalculatorEngine engine("en_IN");
    fillBusyDay(engine, 10000);
    velmora::TapeKeeper keeper(folder.path(), queue, {});
    using Kind = CalculatorKey::Kind;
    const CalculatorKey keys[] = {
        {Kind::Operator, CalculatorEngine::kTagPlus}, {Kind::Digit, 3}, {Kind::Equals, 0}};
    std::size_t next = 0;
    for (auto _ : state) {
        velmora::pressKey(engine, keys[next++ % 3]);
        keeper.changed(engine.state());
    }
    keeper.flush(); // after the timed loop, as the queue would run it
}
BENCHMARK(BM_KeyPressWithKeptTape)->Unit(benchmark::kMicrosecond);

void BM_EncodeKeptTape(benchmark::State& state) {
    CalculatorEngine engine("en_IN");
    fillBusyDay(engine, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = velmora::TapeDocument::encode(engine.state());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeKeptTape)->Arg(10000)->Unit(benchmark::kMillisecond);

// A keeper of a busy day's tape of `calculations`, in a folder of its own.
struct KeptBusyDay {
    explicit KeptBusyDay(int calculations) { fillBusyDay(engine, calculations); }
    velmora::TemporaryFolder folder;
    velmora::ManualQueue queue;
    CalculatorEngine engine{"en_IN"};
    velmora::TapeKeeper keeper{folder.path(), queue, {}};
};

void BM_SaveKeptTape(benchmark::State& state) {
    KeptBusyDay day(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        day.keeper.changed(day.engine.state());
        day.keeper.flush();
    }
}
BENCHMARK(BM_SaveKeptTape)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScheduledSaveOnTheMainThread(benchmark::State& state) {
    KeptBusyDay day(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        day.keeper.changed(day.engine.state());
        day.queue.advance(velmora::TapeKeeper::kSaveDelay);
        state.PauseTiming();
        day.keeper.flush(); // waits for the writer, so that each round starts alike
        day.queue.runDue();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScheduledSaveOnTheMainThread)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RestoreKeptTape(benchmark::State& state) {
    CalculatorEngine engine("en_IN");
    fillBusyDay(engine, 10000);
    const std::string text = velmora::TapeDocument::encode(engine.state());
    for (auto _ : state) {
        std::string problem;
        auto restored = velmora::TapeDocument::decode(text, problem);
        benchmark::DoNotOptimize(restored->groups.data());
    }
}
BENCHMARK(BM_RestoreKeptTape)->Unit(benchmark::kMillisecond);

// 100,000 lines: 12,500 GST steps of five lines and 12,500 sums of three.
void BM_ExportCsv100kLines(benchmark::State& state) {
    CalculatorEngine engine("en_IN");
    fillBusyDay(engine, 25000);
    std::size_t lines = 0;
    for (auto _ : state) {
        std::string csv = velmora::tapeCsv(engine.state());
        benchmark::DoNotOptimize(csv.data());
        lines = velmora::tapeLines(engine.state()).size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ExportCsv100kLines)->Unit(benchmark::kMillisecond);

} // namespace
