/*
 * Checks how DIYManager keeps the furniture that a player owns and which pieces it offers to a
 * room. Awards go in through GiveDIYAward and land in the saved list that Owned() reads; the
 * queries then sift that list by category, by player level and by what the room's cells take.
 */
#include "lte/diy/DIYManager.h"

#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/user/UserStateMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

constexpr int kChairs = 5;

/// A level-21 player, the parlour 46 whose first cell takes chairs, and a catalogue of three chairs: the workshop's
/// first, another event's and one of rewarded furniture.
class DIYManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SetSavedLevel(21);
        parlour = AddRoom(46, {1, 1});
        // The first of the two cells takes chairs and the second names no category, so whatever
        // fits this room fits through the first.
        parlour->cells.begin()->second->customCategories = {kChairs};
        // The three chairs differ in their ids alone, so any difference in how they are treated
        // comes from the id.
        for (const int64_t id : {2001, 2002, 24100}) {
            auto item = context->diyItems[id] = New<DIYItemMessage>();
            item->id = id;
            item->expansionId = id;
            item->category = kChairs;
        }
        Hold(46)->options = {0, 0};
    }

    static DIYManager& Manager() { return DIYManager::Instance(); }

    std::vector<int64_t> Owned() const {
        std::vector<int64_t> ids;
        for (const Ptr<UserDIYItemMessage>& owned : kSavedDIYItems.Of(saved)) {
            ids.push_back(owned->diyItemId);
        }
        return ids;
    }

    Ptr<ExpansionMessage> parlour;
};

TEST_F(DIYManagerTest, AFirstPartAwardIsKeptOnceAndLaterPartsAddAgain) {
    EXPECT_FALSE(Manager().UserOwnsDIYItem(2001));
    // Null stands for owning nothing, an empty list for owning pieces of which none is a reward.
    // Callers must tell the two apart.
    EXPECT_FALSE(Manager().UserRewardedFurnitureItems()) << "nothing owned is no list at all";
    Manager().GiveDIYAward(7, 2001, 1);
    Manager().GiveDIYAward(7, 2001, 1);
    EXPECT_EQ(Owned(), (std::vector<int64_t>{2001}));
    // Part 2 goes past the check for a piece already owned, so the same chair is now saved twice;
    // the loading list below still names it once.
    Manager().GiveDIYAward(7, 2001, 2);
    EXPECT_EQ(Owned(), (std::vector<int64_t>{2001, 2001}));
    EXPECT_TRUE(Manager().UserOwnsDIYItem(2001));
    EXPECT_EQ(kSavedDIYItems.Of(saved)[0]->diyId, 7);
    EXPECT_EQ(Manager().UserItemsInCategory(kChairs).size(), 2u);
    EXPECT_EQ(Manager().DIYItemsToAddInExpansion(46), (std::vector<int64_t>{2001})) << "loaded once";
    EXPECT_TRUE(Manager().UserRewardedFurnitureItems()->empty());
}

TEST_F(DIYManagerTest, ARoomLoadsWhatItShowsThenOwnedPiecesThatFitNewestFirst) {
    saved->expansions.at(46)->options = {0, 2000};
    Manager().GiveDIYAward(0, 24100, 1);
    Manager().GiveDIYAward(7, 2001, 1);
    Manager().GiveDIYAward(8, 2002, 1);
    EXPECT_TRUE(Manager().DIYItemsCurrentlyUsedInExpansion(46).empty()) << "2000 is no piece of furniture";
    // The awards came in the order 24100, 2001, 2002, so newest first is the reverse of it.
    EXPECT_EQ(Manager().DIYItemsToAddInExpansion(46), (std::vector<int64_t>{2002, 2001, 24100}));

    // The room now shows 2001 in its first cell, and that piece leads the list even though the
    // cell refuses it. 2002 is refused and not shown, so it drops out.
    saved->expansions.at(46)->options = {2001, 0};
    parlour->cells.begin()->second->diyExpansionsExcluded = {2001, 2002};
    EXPECT_EQ(Manager().DIYItemsToAddInExpansion(46), (std::vector<int64_t>{2001, 24100}))
        << "a cell that refuses a piece still loads the one it shows";
}

TEST_F(DIYManagerTest, BeforeTheFurnitureEventsOnlyRewardedFurnitureCounts) {
    Manager().GiveDIYAward(7, 2001, 1);
    Manager().GiveDIYAward(0, 24100, 1);
    // One level below the fixture's 21. The workshop's chair stays in the save but is no longer
    // counted, which leaves the reward.
    SetSavedLevel(20);
    const std::vector<Ptr<UserDIYItemMessage>> chairs = Manager().UserItemsInCategory(kChairs);
    ASSERT_EQ(chairs.size(), 1u);
    EXPECT_EQ(chairs[0]->diyItemId, 24100);
    EXPECT_TRUE(Manager().UserHasRewardedFurnitureItems());
}

TEST_F(DIYManagerTest, OnlyOrdinaryRoomsListTheCataloguesPieces) {
    EXPECT_EQ(Manager().DIYItemsInExpansion(46), (std::vector<int64_t>{2001, 2002, 24100}));
    // Room 2003 takes chairs just as the parlour does, so its empty list comes from the kind of
    // room and not from its cells.
    AddRoom(2003, {1})->cells.begin()->second->customCategories = {kChairs};
    EXPECT_TRUE(Manager().DIYItemsInExpansion(2003).empty());
}

} // namespace
} // namespace velmora::test
