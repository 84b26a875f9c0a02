/*
 * Checks how PuzzleManager keeps a player's boosts, endless boosts and level attempts, by writing
 * to the saved state or calling the manager and then reading the other side. The fixture defines
 * three items that share one primary item, and that id is the key under which counts and end times
 * are expected.
 */
#include "game/levels/PuzzleManager.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "support/PlayerFixture.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

/// The player's boosts, kept under the item that each pack gives, and the boosts made endless for a while.
class PuzzleItems : public PlayerFixture {
protected:
    static constexpr int kBoost = 1710;
    static constexpr int kBoostPack = 1711;
    static constexpr int kEndlessBoost = 1800;

    // The base set-up comes first, as the items are then added to its context. The manager is a
    // singleton, so its endless-item data is cleared for each test.
    void SetUp() override {
        PlayerFixture::SetUp();
        AddItem(kBoost, BonusType::RowBlaster);
        AddItem(kBoostPack, BonusType::RowBlaster);
        // The amount is the length in seconds: two of these add 7200 to the end time in the test
        // of endless boosts.
        AddItem(kEndlessBoost, BonusType::InfiniteBoost, 3600);
        context->puzzleItems[kBoost]->primaryItemId = kBoost;
        context->puzzleItems[kBoostPack]->primaryItemId = kBoost;
        context->puzzleItems[kEndlessBoost]->primaryItemId = kBoost;
        items.ClearInfiniteItemInfo();
    }

    Ptr<PuzzleItemMessage> Item(int id) const { return context->puzzleItems.at(id); }

    PuzzleManager& items = PuzzleManager::Instance();
};

TEST_F(PuzzleItems, PacksOfOneBoostAreCountedTogetherAndUnknownItemsDropped) {
    // The boost's 2 and the pack's 3 make 5 under kBoost. Item 4242 is not defined by the fixture,
    // so normalizing drops its 7.
    saved->puzzleItems = {{kBoost, 2}, {kBoostPack, 3}, {4242, 7}};
    EXPECT_EQ(items.GetItemQuantity(Item(kBoostPack)), 5);
    items.NormalizeItems();
    EXPECT_THAT(saved->puzzleItems, testing::ElementsAre(std::pair(kBoost, 5)));
    items.AddItem(Item(kBoostPack), 2);
    items.RemoveItem(Item(kBoost));
    EXPECT_EQ(items.TotalBoostCount(), 6);
}

TEST_F(PuzzleItems, AnEndlessBoostBoughtAgainRunsOnFromWhereTheLastEnds) {
    const int64_t now = TimeUtils::ServerTimeNow();
    // With 100 seconds still to run, two more hours must end at now + 7300, not at now + 7200.
    saved->infinitePuzzleItems[kBoost] = now + 100;
    items.AddItem(Item(kEndlessBoost), 2);
    EXPECT_EQ(items.InfiniteItemEndTime(Item(kBoost)), now + 100 + 7200);
    EXPECT_TRUE(items.HasInfiniteItem(Item(kBoostPack)));
    EXPECT_EQ(items.GetInfiniteBoostItemId(kBoostPack), kBoost);
    EXPECT_EQ(items.GetItemQuantity(Item(kBoost)), 0);
}

TEST_F(PuzzleItems, AttemptsAreCountedByStoryLevel) {
    items.IncrementAttempts(5);
    // The list is indexed by level minus one and padded with zeros, so level 5 is its fifth entry.
    // Levels of zero or below, or past the end, read as 0.
    EXPECT_THAT(saved->attempts, testing::ElementsAre(0, 0, 0, 0, 1));
    items.IncrementAttempts(0);
    EXPECT_EQ(items.GetAttempts(5), 1);
    EXPECT_EQ(items.GetAttempts(0), 0);
    EXPECT_EQ(items.GetAttempts(-3), 0);
    EXPECT_EQ(items.GetAttempts(9), 0);
}

} // namespace
} // namespace velmora::test
