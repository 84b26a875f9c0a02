#include "hud/RewardsQueue.h"
#include "home/doobers/DooberBehaviour.h"
#include "hud/HUDView.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Kind = RewardsQueue::Kind;

class RewardsQueueTest : public GameFixture {
protected:
    RewardsQueue& Queue() { return RewardsQueue::Instance(); }

    /// The counter's amount, as the home shows it.
    static std::string Shown(const char* counter) {
        return Driver::Find(Concat("Counters/", counter, "/Amount"))->GetComponent<FontController>()->GetText();
    }
};

TEST_F(RewardsQueueTest, ACounterCatchesUpAsEachPickupLands) {
    Player().SetCoins(1300);
    Queue().QueueCoins(200);
    Queue().QueueCoins(0);
    Queue().QueueCoins(100);
    Queue().QueueGems(5);
    driver.Advance(HUDView::kHeaderSeconds);
    EXPECT_EQ(Shown("Coins"), "1,000");
    Queue().PresentAtHome(*Driver::Find("world_map/WorldMapRootView")->GetComponent<HUDView>());
    driver.Step();
    // The first pickup is in flight and the second waits; neither counts twice.
    EXPECT_EQ(Queue().TotalQueuedCoins(), 300);
    EXPECT_EQ(Queue().TotalQueuedGems(), 5);
    driver.WaitUntil([this] { return Queue().TotalQueuedCoins() == 100; }, "the first coins to land");
    driver.Advance(HUDView::kHeaderSeconds);
    EXPECT_EQ(Shown("Coins"), "1,200");
    driver.WaitUntil([this] { return Queue().TotalQueuedCoins() == 0; }, "the last coins to land");
    driver.Advance(HUDView::kHeaderSeconds);
    EXPECT_EQ(Shown("Coins"), "1,300");
}

TEST_F(RewardsQueueTest, DiscardingDropsWhatIsPendingAndInFlight) {
    Queue().QueueGems(7);
    Queue().QueueSeasonPassPoints(3);
    Queue().AddQueued(Kind::Gems, 0);
    ASSERT_TRUE(driver.WaitFor("GemDooberCollect"));
    EXPECT_EQ(Queue().TotalQueuedGems(), 7);
    Queue().ConsumeAllDoobers();
    driver.Step();
    EXPECT_FALSE(Driver::Find("GemDooberCollect"));
    EXPECT_EQ(Queue().TotalQueuedGems() + Queue().TotalQueuedSeasonPassPoints(), 0);
}

} // namespace
} // namespace velmora::test
