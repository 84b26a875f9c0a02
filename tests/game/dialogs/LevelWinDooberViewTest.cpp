#include "game/dialogs/LevelWinDooberView.h"
#include "driver/Driver.h"
#include "hud/RewardsQueue.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using LevelWinDooberView = GameFixture;

TEST_F(LevelWinDooberView, ShowsWhatWaitsForTheHomeInItsOrderEmptiesTheQueueAndClosesOnEscape) {
    RewardsQueue& queue = RewardsQueue::Instance();
    queue.QueueGems(3);
    queue.QueueCoins(715);
    bool dismissed = false;
    velmora::LevelWinDooberView::Present([&dismissed] { dismissed = true; });
    driver.WaitFor("LevelWinDooberView_Portrait");
    const std::string tree = Driver::Tree();
    EXPECT_LT(tree.find("Doober0"), tree.find("\"715\""));
    EXPECT_LT(tree.find("\"715\""), tree.find("Doober1"));
    EXPECT_LT(tree.find("Doober1"), tree.find("\"3\""));
    EXPECT_FALSE(Driver::Find("LevelWinDooberView_Portrait/Doober2"));
    EXPECT_EQ(queue.TotalQueuedCoins(), 0);

    driver.Advance(1);
    driver.Back();
    driver.WaitGone("LevelWinDooberView_Portrait");
    EXPECT_TRUE(dismissed);
}

} // namespace
} // namespace velmora::test
