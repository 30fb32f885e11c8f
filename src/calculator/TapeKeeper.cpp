/*
 * Moves the calculator's state to and from the kept document. changed() marks the state dirty and
 * schedules one save; when it falls due, the state is encoded and handed to the writer, whose
 * outcome is posted back to saved(). flush() does the same work at once on the calling thread.
 * Saves are numbered as they start, so that outcomes arriving out of order can be told apart.
 */
#include "calculator/TapeKeeper.h"

#include "base/MainQueue.h"
#include "calculator/TapeDocument.h"

namespace velmora {

TapeKeeper::TapeKeeper(std::filesystem::path folder, MainQueue& queue, ConsoleSink console,
                       SaveFailed saveFailed)
    : file_(std::move(folder), std::move(console), "tape.json", "the kept tape", kMaxBytes),
      queue_(queue), saveFailed_(std::move(saveFailed)), self_(std::make_shared<TapeKeeper*>(this)),
      writer_([this](const std::string& text) -> std::optional<std::string> {
          // Runs for the writer: nothing returned means the text was saved, otherwise the reason
          // it was not.
          if (file_.save(text))
              return std::nullopt;
          return file_.saveFailure();
      }) {}

TapeKeeper::~TapeKeeper() {
    // Whoever listened may be going too; a quit that cares asked flush() first.
    saveFailed_ = {};
    flush();
}

std::optional<CalculatorState> TapeKeeper::restore() {
    std::optional<std::string> text = file_.loadText();
    if (!text)
        return std::nullopt;
    std::string problem;
    std::optional<CalculatorState> state = TapeDocument::decode(*text, problem);
    if (!state)
        file_.setAside(problem);
    return state;
}

namespace {

// The exact values of `state`, calculation for calculation and line for line: blank where the
// engine kept none (it fills them only while full precision is carried).
std::vector<ExactValues> exactGroupsOf(const CalculatorState& state) {
    std::vector<ExactValues> exact;
    for (std::size_t i = 0; i < state.groups.size(); ++i)
        exact.push_back(i < state.exactGroups.size() &&
                                state.exactGroups[i].size() == state.groups[i].size()
                            ? state.exactGroups[i]
                            : ExactValues(state.groups[i].size(), ""));
    return exact;
}

} // namespace

std::optional<CalculatorState> TapeKeeper::restoreBefore(const CalculatorState& current) {
    std::optional<CalculatorState> kept = restore();
    if (!kept)
        return std::nullopt;
    // Has to run before the groups are moved out on the next line, because it measures the exact
    // values against them.
    std::vector<ExactValues> exact = exactGroupsOf(*kept);
    std::vector<Calculation> groups = std::move(kept->groups);
    // A calculation the kept run left unfiled becomes one of its own, so that nothing is lost.
    if (!kept->array.empty()) {
        groups.push_back(kept->array);
        exact.push_back(kept->exactArray.size() == kept->array.size()
                            ? kept->exactArray
                            : ExactValues(kept->array.size(), ""));
    }
    const std::size_t before = groups.size();
    const std::vector<ExactValues> currentExact = exactGroupsOf(current);
    groups.insert(groups.end(), current.groups.begin(), current.groups.end());
    exact.insert(exact.end(), currentExact.begin(), currentExact.end());

    // Starting from a copy of `current` keeps its line, memory, flags and calculation in progress;
    // only the tape and the count are replaced.
    CalculatorState merged = current;
    merged.groups = std::move(groups);
    merged.exactGroups = std::move(exact);
    // The count is a position on the tape, so it shifts by the calculations put in front: with
    // three kept groups and one unfiled calculation, `before` is 4 and a count of 1 becomes 5.
    merged.count = static_cast<int>(before) + current.count;
    if (merged.exactArray.size() != merged.array.size())
        merged.exactArray.assign(merged.array.size(), "");
    return merged;
}

void TapeKeeper::changed(const CalculatorState& state) {
    // Only the address is kept. The state is encoded when the save runs, so changes made during
    // the delay are included.
    state_ = &state;
    dirty_ = true;
    if (scheduled_)
        return;
    scheduled_ = true;
    queue_.postAfter(kSaveDelay, [weak = std::weak_ptr<TapeKeeper*>(self_)] {
        if (std::shared_ptr<TapeKeeper*> keeper = weak.lock()) {
            (*keeper)->scheduled_ = false;
            (*keeper)->saveInBackground();
        }
    });
}

void TapeKeeper::saveInBackground() {
    // A flush() or forget() during the delay may have left nothing to save.
    if (!dirty_)
        return;
    // Cleared before the text is handed over, so that a change made while the writer is busy marks
    // the state again and gets its own save.
    dirty_ = false;
    const std::uint64_t save = ++saves_;
    // The writer gets finished text, never the state itself, which may change while the disk is
    // busy. The outcome goes through the queue, where the weak pointer is tried before the keeper
    // is touched.
    writer_.submit(TapeDocument::encode(*state_),
                   [this, save, weak = std::weak_ptr<TapeKeeper*>(self_)](
                       const std::optional<std::string>& failure) {
                       queue_.post([weak, save, failure] {
                           if (std::shared_ptr<TapeKeeper*> keeper = weak.lock())
                               (*keeper)->saved(save, failure);
                       });
                   });
}

bool TapeKeeper::flush() {
    // Waiting first keeps an older text from being written over the newer one below. The result
    // counts too: a background failure may still be on its way to saved(), with dirty_ false and
    // failing_ not yet set.
    const bool written = writer_.settle();
    if (!state_ || (!dirty_ && written && !failing_))
        return true;
    // Asked to save (at quit, or "try again"): another Velmora that held the folder may be gone.
    file_.takeFolderIfFree();
    dirty_ = false;
    const std::uint64_t save = ++saves_;
    std::optional<std::string> failure;
    if (!file_.save(TapeDocument::encode(*state_)))
        failure = file_.saveFailure();
    saved(save, failure);
    return !failure;
}

void TapeKeeper::saved(std::uint64_t save, const std::optional<std::string>& failure) {
    // If flush() makes save 2 while the news of save 1 is still queued, 2 is heard first and 1 is
    // then ignored; an old failure cannot undo a newer success.
    if (save <= heard_)
        return;
    heard_ = save;
    if (!failure) {
        failing_ = false;
        failure_.clear();
        return;
    }
    failure_ = *failure;
    // Tested before failing_ is set below, so only the first failure of a run is told.
    if (!failing_ && saveFailed_)
        saveFailed_(failure_);
    failing_ = true;
    dirty_ = true; // tried again with the next change, or at quit
}

void TapeKeeper::forget() {
    dirty_ = false;
    // Drop what waits, then wait for what is running, and only then remove: a write finishing
    // later would bring the document back.
    writer_.discard();
    writer_.settle();
    if (file_.writable()) {
        std::error_code ignored;
        std::filesystem::remove(file_.documentPath(), ignored);
    }
}

} // namespace velmora
