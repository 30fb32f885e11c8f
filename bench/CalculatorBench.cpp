// Run in a release build, e.g.
//   build/release/bench/bench_calculator --benchmark_repetitions=9
//   --benchmark_report_aggregates_only=true
// and read the medians. The "per_key" counter is CPU time per key press.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"
#include "calculator/ExpressionEvaluator.h"
#include "calculator/NumberDisplay.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using velmora::CalculatorEngine;

// The keys of BM_NamedKeyPress; bench/wasm-key.mjs presses the same ones.
constexpr const char* kNamedKeys[] = {"1", "2", "5",  "0",  "0", "G4", "=", "7", "5",  "×",
                                      "3", "=", "M+", "9",  "9", "+",  "1", "2", ".",  "5",
                                      "%", "=", "G7", "MR", "-", "4",  "0", "=", "MC", "AC"};

void perOperation(benchmark::State& state, const char* name, std::int64_t operations) {
    state.counters[name] = benchmark::Counter(
        static_cast<double>(operations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Digit keys building an eight-digit number, then AC: per_key averages the nine presses.
void BM_DigitKeyPress(benchmark::State& state) {
    CalculatorEngine engine("en_IN");
    std::int64_t keys = 0;
    for (auto _ : state) {
        for (int digit = 1; digit <= 8; ++digit)
            engine.buttonPressed(digit);
        engine.AllClear();
        keys += 9;
    }
    benchmark::DoNotOptimize(engine.state().inputLine.data());
    perOperation(state, "per_key", keys);
}
BENCHMARK(BM_DigitKeyPress);

// Types a calculation of ten lines: a number and nine operator lines.
void typeTenLines(CalculatorEngine& engine) {
    engine.buttonPressed(1);
    engine.buttonPressed(2);
    engine.buttonPressed(3);
    engine.buttonPressed(4);
    const int operators[] = {CalculatorEngine::kTagPlus, CalculatorEngine::kTagTimes,
                             CalculatorEngine::kTagMinus, CalculatorEngine::kTagDivide};
    for (int line = 1; line < 10; ++line) {
        engine.mainMathOperators(operators[line % 4]);
        engine.buttonPressed(line);
        engine.buttonPressed(CalculatorEngine::kTagPoint);
        engine.buttonPressed(5);
    }
}

// The equals key over a ten-line calculation; engines are prepared outside the timing.
void BM_EqualsOverTenLines(benchmark::State& state) {
    constexpr int kBatch = 64;
    for (auto _ : state) {
        std::vector<std::unique_ptr<CalculatorEngine>> engines;
        for (int i = 0; i < kBatch; ++i) {
            engines.push_back(std::make_unique<CalculatorEngine>("en_IN"));
            typeTenLines(*engines.back());
        }
        auto start = std::chrono::steady_clock::now();
        for (auto& engine : engines)
            engine->calculateBtn();
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count() / kBatch);
        benchmark::DoNotOptimize(engines.back()->state().inputLine.data());
    }
}
BENCHMARK(BM_EqualsOverTenLines)->UseManualTime();

void BM_EvaluateExpressionShort(benchmark::State& state) {
    velmora::NumberDisplay display("en_IN");
    for (auto _ : state) {
        std::string result = velmora::evaluateExpression("1,234.5+ 6× 7", display);
        benchmark::DoNotOptimize(result.data());
    }
}
BENCHMARK(BM_EvaluateExpressionShort);

void BM_FormatResult(benchmark::State& state) {
    velmora::NumberDisplay display("en_IN");
    double values[] = {1234567.891, 0.125, 133.33333, 42.0};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string shown = display.formatResult(values[i++ & 3]);
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_FormatResult);

// An engine whose tape holds `calculations` finished calculations ("7 + 2 = 9").
std::unique_ptr<CalculatorEngine> engineWithTape(std::int64_t calculations) {
    auto engine = std::make_unique<CalculatorEngine>("en_IN");
    for (std::int64_t i = 0; i < calculations; ++i) {
        engine->buttonPressed(7);
        engine->mainMathOperators(CalculatorEngine::kTagPlus);
        engine->buttonPressed(2);
        engine->calculateBtn();
    }
    return engine;
}

template <typename Prepare, typename Press>
void timeOneKey(benchmark::State& state, CalculatorEngine& engine, Prepare prepare, Press press) {
    for (auto _ : state) {
        prepare(engine);
        auto start = std::chrono::steady_clock::now();
        press(engine);
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
}

// A rate key (+18%) on a typed amount, with the tape already holding range(0) calculations.
void BM_RateKeyPress(benchmark::State& state) {
    auto engine = engineWithTape(state.range(0));
    timeOneKey(
        state, *engine,
        [](CalculatorEngine& e) {
            e.buttonPressed(1);
            e.buttonPressed(2);
            e.buttonPressed(5);
            e.buttonPressed(0);
        },
        [](CalculatorEngine& e) { e.GSTTapped(CalculatorEngine::kTagFirstRateKey + 3); });
}
BENCHMARK(BM_RateKeyPress)->Arg(10)->Arg(100000)->UseManualTime();

// The equals key of "7 + 2", with the tape already holding range(0) calculations.
void BM_EqualsKeyOnTape(benchmark::State& state) {
    auto engine = engineWithTape(state.range(0));
    timeOneKey(
        state, *engine,
        [](CalculatorEngine& e) {
            e.buttonPressed(7);
            e.mainMathOperators(CalculatorEngine::kTagPlus);
            e.buttonPressed(2);
        },
        [](CalculatorEngine& e) { e.calculateBtn(); });
}
BENCHMARK(BM_EqualsKeyOnTape)->Arg(10)->Arg(100000)->UseManualTime();

// A digit key, with the tape already holding range(0) calculations.
void BM_DigitKeyOnTape(benchmark::State& state) {
    auto engine = engineWithTape(state.range(0));
    timeOneKey(
        state, *engine, [](CalculatorEngine& e) { e.clearTapped(); },
        [](CalculatorEngine& e) { e.buttonPressed(4); });
}
BENCHMARK(BM_DigitKeyOnTape)->Arg(10)->Arg(100000)->UseManualTime();

void BM_ShareText(benchmark::State& state) {
    auto engine = engineWithTape(state.range(0));
    for (auto _ : state) {
        std::string text = engine->shareText();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ShareText)->Arg(100000)->Unit(benchmark::kMillisecond);

// Keys by name, as velmora-calc and the web app press them: a GST sum, a chain with memory, and
// all clear. bench/wasm-key.mjs times the same keys in the WebAssembly build under Node.js.
void BM_NamedKeyPress(benchmark::State& state) {
    CalculatorEngine engine("en_IN");
    std::int64_t keys = 0;
    for (auto _ : state) {
        for (const char* name : kNamedKeys) {
            const auto pressed = velmora::parseKeyName(name, engine.rateKeyTitles());
            for (const velmora::CalculatorKey& key : *pressed)
                velmora::pressKey(engine, key);
            ++keys;
        }
    }
    benchmark::DoNotOptimize(engine.state().inputLine.data());
    perOperation(state, "per_key", keys);
}
BENCHMARK(BM_NamedKeyPress);

} // namespace
