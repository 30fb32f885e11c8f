#include "calculator/TapeKeeper.h"

#include "base/MainQueue.h"
#include "calculator/TapeDocument.h"

namespace velmora {

TapeKeeper::TapeKeeper(std::filesystem::path folder, MainQueue& queue, ConsoleSink console)
    : file_(std::move(folder), std::move(console), "tape.json", "the kept tape"), queue_(queue),
      self_(std::make_shared<TapeKeeper*>(this)) {}

TapeKeeper::~TapeKeeper() {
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
    return file_.save(TapeDocument::encode(*state));
}

void TapeKeeper::forget() {
    pending_ = nullptr;
    if (file_.writable()) {
        std::error_code ignored;
        std::filesystem::remove(file_.documentPath(), ignored);
    }
}

} // namespace velmora
