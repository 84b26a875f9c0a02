/*
 * Queues rewards by hand, presents the view over them and reads back from the object tree which
 * slots it built. The slots are named Doober0, Doober1 and so on, in the order shown. The queue is
 * a singleton that the test and the view share, so the rewards must be queued before Present.
 */
#include "game/dialogs/LevelWinDooberView.h"
#include "driver/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "support/GameFixture.h"
#include "teams/teamchest/TeamChestManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using LevelWinDooberView = GameFixture;

TEST_F(LevelWinDooberView, ShowsWhatWaitsForTheHomeInItsOrderEmptiesTheQueueAndClosesOnEscape) {
    RewardsQueue& queue = RewardsQueue::Instance();
    // Gems are queued before coins, yet 715 is expected in the first slot and 3 in the second: the
    // order on show does not follow the order of queueing.
    queue.QueueGems(3);
    queue.QueueCoins(715);
    bool dismissed = false;
    // The name is qualified because LevelWinDooberView alone means the fixture alias in this
    // namespace.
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

TEST_F(LevelWinDooberView, ShowsEachRacesPointsAndTheTeamChestsKeysInTheirOwnPictures) {
    RewardsQueue& queue = RewardsQueue::Instance();
    queue.QueueThreeWinStreakRace(1);
    queue.QueueTotalWinsRace(2);
    queue.QueueKeys(1);
    velmora::LevelWinDooberView::Present({});
    driver.WaitFor("LevelWinDooberView_Portrait");
    // Gives the name of the sprite in a slot's icon, or an empty string when the object, its image
    // or its sprite is missing, so that a slot that was not built fails the comparison instead of
    // dereferencing null.
    const auto picture = [](int slot) {
        const Ref<GameObject> icon = Driver::Find(Concat("LevelWinDooberView_Portrait/Doober", slot, "/Icon"));
        const Ref<Image> image = icon ? icon->GetComponent<Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->Name() : "";
    };
    const auto named = [](std::string_view path) { return Assets::Load<Sprite>(path)->Name(); };
    EXPECT_EQ(picture(0), named(ThreeRoundStreakManager::kCurrencyImagePath));
    EXPECT_EQ(picture(1), named(TotalWinsManager::kCurrencyImagePath));
    EXPECT_EQ(picture(2), named(TeamChestManager::kCurrencyImagePath));
}

} // namespace
} // namespace velmora::test
