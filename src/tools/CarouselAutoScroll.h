#pragma once
// The more-apps carousel's automatic advance: item 0 at once, then the next item every 1.5
// seconds, back to item 0 after the last, until the user drags the carousel.

#include "base/MainQueue.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace velmora {

class CarouselAutoScroll {
public:
    static constexpr double interval = 1.5;
    using ScrollTo = std::function<void(std::size_t index)>;

    CarouselAutoScroll(MainQueue& queue, std::size_t itemCount, ScrollTo scrollTo);
    ~CarouselAutoScroll();
    CarouselAutoScroll(const CarouselAutoScroll&) = delete;
    CarouselAutoScroll& operator=(const CarouselAutoScroll&) = delete;

    // Starts again from item 0, replacing a running advance.
    void start();
    void stop();
    bool running() const { return timer_ != nullptr; }
    // The next item to scroll to.
    std::size_t indexCurrentCell() const { return indexCurrentCell_; }

private:
    struct Timer {};
    void schedule(const std::shared_ptr<Timer>& timer);
    void tick();

    MainQueue& queue_;
    std::size_t count_;
    ScrollTo scrollTo_;
    std::size_t indexCurrentCell_ = 0;
    // Ticks hold it weakly: once it is dropped (stopped, restarted or gone) they do nothing.
    std::shared_ptr<Timer> timer_;
};

} // namespace velmora
