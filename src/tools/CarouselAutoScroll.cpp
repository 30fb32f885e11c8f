/*
 * Steps through the carousel with a chain of delayed tasks, each queuing the next before it
 * scrolls. The Timer object carries no data; its lifetime alone decides whether a queued task
 * still acts.
 */
#include "tools/CarouselAutoScroll.h"

namespace velmora {

CarouselAutoScroll::CarouselAutoScroll(MainQueue& queue, std::size_t itemCount, ScrollTo scrollTo)
    : queue_(queue), count_(itemCount), scrollTo_(std::move(scrollTo)) {}

CarouselAutoScroll::~CarouselAutoScroll() = default;

void CarouselAutoScroll::start() {
    indexCurrentCell_ = 0;
    timer_ = std::make_shared<Timer>();
    schedule(timer_);
    tick();
}

void CarouselAutoScroll::stop() {
    timer_.reset();
}

void CarouselAutoScroll::schedule(const std::shared_ptr<Timer>& timer) {
    queue_.postAfter(interval, [this, weak = std::weak_ptr<Timer>(timer)] {
        // Checked before anything else, because after destruction `this` must not be touched.
        const auto timer = weak.lock();
        if (!timer)
            return;
        schedule(timer);
        tick();
    });
}

void CarouselAutoScroll::tick() {
    // An empty carousel has no item 0 to return to.
    if (count_ == 0)
        return;
    if (indexCurrentCell_ < count_) {
        scrollTo_(indexCurrentCell_);
        ++indexCurrentCell_;
    } else {
        // Item 0 is shown here, so item 1 is next: three items run 0, 1, 2, 0, 1.
        indexCurrentCell_ = 1;
        scrollTo_(0);
    }
}

} // namespace velmora
