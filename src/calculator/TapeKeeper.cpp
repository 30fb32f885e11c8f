#include "calculator/TapeKeeper.h"

#include "base/MainQueue.h"
#include "calculator/TapeDocument.h"

namespace velmora {

TapeKeeper::TapeKeeper(std::filesystem::path folder, MainQueue& queue, ConsoleSink console,
                       SaveFailed saveFailed)
    : file_(std::move(folder), std::move(console), "tape.json", "the kept tape", kMaxBytes),
      queue_(queue), saveFailed_(std::move(saveFailed)),
      self_(std::make_shared<TapeKeeper*>(this)) {}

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

    CalculatorState merged = current;
    merged.groups = std::move(groups);
    merged.exactGroups = std::move(exact);
    merged.count = static_cast<int>(before) + current.count;
    if (merged.exactArray.size() != merged.array.size())
        merged.exactArray.assign(merged.array.size(), "");
    return merged;
}

void TapeKeeper::changed(const CalculatorState& state) {
    pending_ = &state;
    if (scheduled_)
        return;
    scheduled_ = true;
    queue_.postAfter(kSaveDelay, [weak = std::weak_ptr<TapeKeeper*>(self_)] {
        if (std::shared_ptr<TapeKeeper*> keeper = weak.lock()) {
            (*keeper)->scheduled_ = false;
            (*keeper)->flush();
        }
    });
}

bool TapeKeeper::flush() {
    if (!pending_)
        return true;
    const CalculatorState* state = pending_;
    pending_ = nullptr;
    const bool saved = file_.save(TapeDocument::encode(*state));
    if (!saved && !failing_ && saveFailed_)
        saveFailed_(file_.saveFailure());
    failing_ = !saved;
    if (!saved)
        pending_ = state; // tried again with the next change, or at quit
    return saved;
}

void TapeKeeper::forget() {
    pending_ = nullptr;
    if (file_.writable()) {
        std::error_code ignored;
        std::filesystem::remove(file_.documentPath(), ignored);
    }
}

} // namespace velmora
