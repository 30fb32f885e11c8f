/*
 * Checks the timer that moves a carousel on by itself, on a queue whose time the tests advance by
 * hand. The callback given to the scroller appends the index it is told to show to `shown`, so
 * that list records both which items came up and in what order.
 */
#include "tools/CarouselAutoScroll.h"

#include "base/ManualQueue.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

using namespace velmora;
using testing::ElementsAre;

namespace {

class CarouselAutoScrollTest : public testing::Test {
protected:
    std::unique_ptr<CarouselAutoScroll> make(std::size_t count) {
        return std::make_unique<CarouselAutoScroll>(queue, count,
                                                    [this](std::size_t i) { shown.push_back(i); });
    }
    ManualQueue queue;
    std::vector<std::size_t> shown;
};

} // namespace

TEST_F(CarouselAutoScrollTest, ElevenAppsReturnToTheFirstAtTheTwelfthTick) {
    auto scroll = make(11);
    scroll->start();
    EXPECT_THAT(shown, ElementsAre(0u)); // the first tick comes at once
    // A tick comes every 1.5 seconds: nine after the one at once make ten, items 0 to 9.
    queue.advance(1.5 * 9);
    ASSERT_EQ(shown.size(), 10u);
    queue.advance(1.5);
    EXPECT_EQ(shown.at(10), 10u);
    queue.advance(1.5);
    EXPECT_EQ(shown.at(11), 0u);
    queue.advance(1.5);
    EXPECT_EQ(shown.at(12), 1u);
    // Already one past the item just shown: it is the one the next tick will show.
    EXPECT_EQ(scroll->indexCurrentCell(), 2u);
}

TEST_F(CarouselAutoScrollTest, StoppingEndsTheAdvanceForGood) {
    auto scroll = make(11);
    scroll->start();
    queue.advance(1.5);
    scroll->stop();
    EXPECT_FALSE(scroll->running());
    queue.advance(30);
    EXPECT_THAT(shown, ElementsAre(0u, 1u));
}

TEST_F(CarouselAutoScrollTest, StartingAgainBeginsAtTheFirstItemWithOneTimer) {
    auto scroll = make(11);
    scroll->start();
    queue.advance(3);
    scroll->start();
    // A first timer still running beside the new one would add an extra index here.
    queue.advance(1.5);
    EXPECT_THAT(shown, ElementsAre(0u, 1u, 2u, 0u, 1u));
}

TEST_F(CarouselAutoScrollTest, NothingRunsOnceTheCarouselIsGone) {
    auto scroll = make(11);
    scroll->start();
    scroll.reset();
    queue.advance(10);
    EXPECT_THAT(shown, ElementsAre(0u));
}

TEST_F(CarouselAutoScrollTest, AnEmptyCarouselScrollsNowhere) {
    auto scroll = make(0);
    scroll->start();
    queue.advance(10);
    EXPECT_TRUE(shown.empty());
}
