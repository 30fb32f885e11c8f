#pragma once
// Keeps the tape between runs: the calculator's state is saved under the user's data folder
// (tape.json, see TapeDocument) after every change and read back at start. Saving replaces the
// document atomically (PreferenceFile), so a crash or a kill in the middle leaves the old or
// the new tape, never a torn one; a document that cannot be read is moved aside, never lost.
//
// A burst of keys is saved once: the first change schedules a save kSaveDelay seconds later on
// the main queue and later changes ride along, so a key press itself never waits for the disk.
// That save encodes the tape on the main thread and writes it on a thread of its own
// (BackgroundWriter): the flush to disk of a long tape would otherwise hold up the next key.
// A save that fails is tried again with the next change; the first failure of a run of them is
// told (SaveFailed, on the main queue), so the person learns of it once rather than at every key.

#include "base/BackgroundWriter.h"
#include "base/Console.h"
#include "base/PreferenceFile.h"
#include "calculator/CalculatorEngine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class MainQueue;

class TapeKeeper {
public:
    static constexpr double kSaveDelay = 0.2;
    // A kept tape larger than this is set aside unread: some hundred thousand calculations.
    static constexpr std::size_t kMaxBytes = 64u << 20;

    // Hears why a save failed ("disk full"), the first time after a success.
    using SaveFailed = std::function<void(const std::string& reason)>;

    TapeKeeper(std::filesystem::path folder, MainQueue& queue,
               ConsoleSink console = standardErrorConsole(), SaveFailed saveFailed = {});
    // Saves a change still waiting.
    ~TapeKeeper();
    TapeKeeper(const TapeKeeper&) = delete;
    TapeKeeper& operator=(const TapeKeeper&) = delete;

    // The kept state; none when nothing is kept or the document could not be read (then it is
    // moved aside).
    std::optional<CalculatorState> restore();
    // Keeping was switched on while `current` is on the tape: the kept tape (as restore() reads
    // it) with `current`'s calculations after it, and `current`'s line, memory and calculation
    // in progress; none when nothing is kept. A kept tape is never overwritten unread.
    std::optional<CalculatorState> restoreBefore(const CalculatorState& current);
    // `state` changed; it must stay alive as long as this keeper.
    void changed(const CalculatorState& state);
    // Saves a waiting change at once, after any save in progress; true when the tape as it
    // stands is on disk.
    bool flush();
    // Why the last save failed; empty when it did not.
    const std::string& saveFailure() const { return failure_; }
    // Keeping was switched off: nothing waits any more and the document is removed.
    void forget();

    const std::filesystem::path& documentPath() const { return file_.documentPath(); }
    // Where an unreadable kept tape was moved by restore(); none when it was not.
    const std::optional<std::filesystem::path>& setAsideAs() const { return file_.setAsideAs(); }

private:
    void saveInBackground();
    // How save number `save` went; older news than a save already heard of is stale.
    void saved(std::uint64_t save, const std::optional<std::string>& failure);

    PreferenceFile file_;
    MainQueue& queue_;
    SaveFailed saveFailed_;
    // The state last changed, and whether that change is not yet handed to a save.
    const CalculatorState* state_ = nullptr;
    bool dirty_ = false;
    bool scheduled_ = false;
    bool failing_ = false;
    std::string failure_;
    std::uint64_t saves_ = 0;
    std::uint64_t heard_ = 0;
    // Scheduled saves hold it weakly, so that none runs after this keeper is gone.
    std::shared_ptr<TapeKeeper*> self_;
    // Last, so that its thread stops before anything it writes with goes.
    BackgroundWriter writer_;
};

} // namespace velmora
