#pragma once

#include <memory>

namespace velmora {

// Lets whoever started a request give up on it. Copies share one flag; it is set and read on
// the main thread only, so the answer of an abandoned request is dropped there unseen.
class CancelToken {
public:
    void cancel() { *cancelled_ = true; }
    bool cancelled() const { return *cancelled_; }

private:
    std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

} // namespace velmora
