#pragma once
// Keeps the tape between runs: the calculator's state is saved under the user's data folder
// (tape.json, see TapeDocument) after every change and read back at start. Saving replaces the
// document atomically (PreferenceFile), so a crash or a kill in the middle leaves the old or
// the new tape, never a torn one; a document that cannot be read is moved aside, never lost.
//
// A burst of keys is saved once: the first change schedules a save kSaveDelay seconds later on
// the main queue and later changes ride along, so a key press itself never waits for the disk.
// A save that fails is tried again with the next change; the first failure of a run of them is
// told (SaveFailed), so the person learns of it once rather than at every key.

#include "base/Console.h"
#include "base/PreferenceFile.h"
#include "calculator/CalculatorEngine.h"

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
    // `state` changed; it must stay alive until saved (or this keeper is gone).
    void changed(const CalculatorState& state);
    // Saves a waiting change at once; true when there was none or it is on disk.
    bool flush();
    // Why the last save failed; empty when it did not.
    const std::string& saveFailure() const { return file_.saveFailure(); }
    // Keeping was switched off: nothing waits any more and the document is removed.
    void forget();

    const std::filesystem::path& documentPath() const { return file_.documentPath(); }

private:
    PreferenceFile file_;
    MainQueue& queue_;
    SaveFailed saveFailed_;
    const CalculatorState* pending_ = nullptr;
    bool scheduled_ = false;
    bool failing_ = false;
    // Scheduled saves hold it weakly, so that none runs after this keeper is gone.
    std::shared_ptr<TapeKeeper*> self_;
};

} // namespace velmora
