/*
 * Exercises the player's saved state through its accessors for wallet, lives, rooms, cells,
 * tutorials, settings and quests. Most tests write fields of `saved` directly, call an accessor,
 * then check the fields, the reported events or the log. `saved` and `state->user` normally refer
 * to the same message, so a test that swaps the player has to decide which of the two to replace.
 * Time is taken from Clock and moved on with PassSeconds, which lets the timers for lives be
 * checked to the second.
 */
#include "app/backend/ClientEventData.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "quests/PlayerQuests.h"
#include "services/time/TimeUtils.h"
#include "store/bundles/BundleGrants.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using AppUserTest = PlayerFixture;
using Texts = std::vector<std::string>;

// Uses plain TEST without the fixture, so no player is loaded. The writes come first, so the empty
// reads that follow prove that none of them was kept, not even the quest pushed into the returned
// list.
TEST(AppUserUnloaded, ReadsAsEmptyAndIgnoresChanges) {
    UserTutorials().Complete(Tutorials::Quests);
    UserSettings().SetLanguageCode("de");
    PlayerQuests::ActiveStandardQuests().push_back(New<UserQuestProgressMessage>());
    EXPECT_EQ(PlayerLevel(), 0);
    EXPECT_EQ(UserSettings().LanguageCode(), "");
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::Quests));
    EXPECT_TRUE(PlayerQuests::ActiveStandardQuests().empty());
    EXPECT_EQ(App::Config().GetPortraitMode(), PortraitMode::Disabled);
}

TEST_F(AppUserTest, SettingsChangeTheirOwnBitAndTutorialsCompleteByName) {
    saved->flags = 0xC0300;
    UserSettings().SetSoundEnabled(false);
    UserSettings().SetMusicEnabled(false);
    UserAccount().SetDebugUser(true);
    UserAccount().SetDebugUser(false);
    // Switching sound and music off turns bits on. From 0xC0300 the flags gain 0x10, 0x20 and
    // 0x80, and the bits set at the start are all still there.
    EXPECT_EQ(saved->flags, 0xC03B0);

    // Built from its number, the tutorial must still be logged by name and match
    // Tutorials::Quests, so renumbering the enum would show up here.
    UserTutorials().Complete(Tutorials(47));
    EXPECT_TRUE(Logged("Tutorial completed: Quests"));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::Quests));
}

TEST_F(AppUserTest, FreeGemsAreSpentFirst) {
    struct Case {
        int free, price, freeLeft, paidLeft;
    };
    // Paid gems start at 50 each time. A price of 50 with 30 free takes the other 20 from them,
    // leaving 30. A free balance of -5 is left alone and the paid gems bear the full price, while
    // a negative price changes nothing.
    for (const Case c : {Case{30, 50, 0, 30}, {0, 10, 0, 40}, {60, 60, 0, 50}, {-5, 10, -5, 40}, {30, -4, 30, 50}}) {
        saved->freeGems = c.free;
        saved->paidGems = 50;
        UserWallet().SpendGems(c.price, ClientEventData("spend"));
        EXPECT_EQ(std::pair(saved->freeGems, saved->paidGems), std::pair(c.freeLeft, c.paidLeft)) << c.price;
    }
    EXPECT_TRUE(Events("payerWallet").empty());
}

TEST_F(AppUserTest, APayersWalletIsReportedFromTheFirstPurchase) {
    saved->freeGems = 30;
    saved->activeBundlePackID = 7;
    Hold(462);
    UserPurchases().PurchaseGems("gems.1", 100, true, "order", "gems");
    UserWallet().SpendGems(50, ClientEventData("spend").Set(8, "eighth").Set(9, "ninth"));

    // d1 and d2 are the paid and free balances before the change, d3 and d4 the changes: the spend
    // of 50 takes 30 free and 20 paid. The caller's values 8 and 9 come out as d14 and d16, since
    // the report uses d8 and d9 itself.
    EXPECT_EQ(Events("payerWallet"),
              (Texts{"d1=0 d2=30 d3=100 d4=0 d5=1 d7=earn d8=iap d9=gems d10=100 d13=gems.1 notes=order",
                     "d1=100 d2=30 d3=-20 d4=-30 d5=1 d7=spend d14=eighth d15=1 d16=ninth"}));
    EXPECT_EQ(saved->creditedGems, 100);
    EXPECT_EQ(saved->activeBundlePackID, 0);
    // Counts only the paid part of the 50 gems spent.
    EXPECT_EQ(App::Session()->paidGemsUsed, 20);
}

TEST_F(AppUserTest, SmallGemRewardsAreReportedInBatchesThatSurviveASave) {
    saved->SetFlag(UserFlags::Payer, true);
    UserWallet().EarnGemsForUserAction("levelWin", 30);
    UserWallet().EarnGemsForUserAction("ad", 40);
    EXPECT_TRUE(Events("payerWallet").empty());

    // The clone stands in for saving and loading, so pending rewards must live in the saved
    // message to survive. Both pointers are replaced; otherwise later writes through `saved` would
    // go to the old player.
    state->user = saved = saved->DeepClone<UserStateMessage>();
    SetSavedLevel(2);
    UserWallet().EarnGemsForUserAction("levelWin", 20);
    // The two levelWin rewards, 30 and 20, are merged into one event with d4=50 and d11=2. The
    // second event starts from d2=50, as if the batches had been credited one after the other.
    EXPECT_EQ(Events("payerWallet"), (Texts{"d1=0 d2=0 d3=0 d4=50 d5=2 d7=earn d8=action d9=levelWin d10=1 d11=2",
                                            "d1=0 d2=50 d3=0 d4=40 d5=2 d7=earn d8=action d9=ad d10=1 d11=1"}));
    EXPECT_TRUE(saved->gemActions.empty());
}

TEST_F(AppUserTest, BundleItemsAreGrantedByType) {
    AddItem(1210, BonusType::InfiniteEnergy, 3600);
    AddItem(1025, BonusType::ExtraMoves);
    // Two of item 1210 at 3600 seconds each give the 7200 below.
    for (const auto& [id, quantity] : {std::pair(1301, 500), {1210, 2}, {1025, 1}, {4242, 1}}) {
        UserWallet().ApplyReward(id, quantity, "earn", "iap");
    }
    EXPECT_EQ(UserWallet().Coins(), 500);
    EXPECT_EQ(UserLives().TimeUntilInfiniteEnergyStop(), 7200);
    EXPECT_TRUE(Logged("Failed to reward items of type 2"));
    EXPECT_TRUE(saved->puzzleItems.empty());
}

TEST_F(AppUserTest, ACreditStopsAtTheLimitWhereItWouldHaveWrappedToADebt) {
    saved->coins = kMaxBalance - 100;
    saved->freeGems = kMaxBalance - 1;
    // Already above the limit: adding 1000 would give 2147484000, past the largest int,
    // 2147483647. The credit must neither wrap nor pull the balance down to the limit.
    saved->paidGems = 2'147'483'000;
    saved->energy = kMaxBalance;
    UserWallet().ApplyReward(1301, 1'000'000, "earn", "win");
    UserWallet().EarnGemsForUserAction("video", 5);
    UserWallet().EarnGems(1000, true, ClientEventData("earn", "iap"));
    UserLives().AddEnergy(1);
    EXPECT_EQ(UserWallet().Coins(), kMaxBalance);
    EXPECT_EQ(saved->freeGems, kMaxBalance);
    EXPECT_EQ(saved->paidGems, 2'147'483'000) << "a larger balance is kept, not cut down";
    EXPECT_EQ(UserLives().Energy(), kMaxBalance);
}

TEST_F(AppUserTest, APurchaseThatCannotBeCreditedFailsAndChangesNothing) {
    // Comparing the serialized bytes catches a change to any saved field, not just to the
    // balances.
    const Bytes before = saved->Serialize();
    EXPECT_FALSE(BundleGrants::Purchase("unknown", true, "order"));
    EXPECT_FALSE(BundleGrants::GrantFreeGift("unknown", "gift"));
    EXPECT_EQ(saved->Serialize(), before);
}

TEST_F(AppUserTest, LivesRegenerateFromTheCheckpoint) {
    struct Case {
        int energy, secondsSinceCheckpoint, expected, untilNext, untilFull;
    };
    // A life takes 1800 seconds and regeneration stops at 5. With 2 lives, 4000 seconds bring two
    // more and leave 400 towards the third, hence 1400 to go. A checkpoint in the future counts as
    // no time passed, a negative count reads as 0, and 8 lives are kept.
    for (const Case c : {Case{2, 4000, 4, 1400, 1400},
                         {4, 1799, 4, 1, 1},
                         {4, 1800, 5, 0, 0},
                         {2, 600, 2, 1200, 4800},
                         {2, -100, 2, 1800, 5400},
                         {-1, 0, 0, 1800, 9000},
                         {8, 99999, 8, 0, 0}}) {
        SCOPED_TRACE(Concat(c.energy, " lives, ", c.secondsSinceCheckpoint, " s"));
        saved->energy = c.energy;
        saved->energyCheckpoint = int(Clock::UnixSeconds()) - c.secondsSinceCheckpoint;
        // Asked before Energy, so it has to allow for the elapsed time itself and not rely on
        // another call having updated the count.
        EXPECT_EQ(UserLives().TimeUntilFullEnergy(), c.untilFull);
        EXPECT_EQ(UserLives().Energy(), c.expected);
        EXPECT_EQ(UserLives().TimeUntilNextEnergy(), c.untilNext);
    }

    // Time spent at full lives earns nothing towards the next one: after 1000 seconds at 5, losing
    // a life starts a whole 1800, not 800.
    saved->energy = 5;
    PassSeconds(1000);
    UserLives().AddEnergy(-1);
    EXPECT_EQ(UserLives().TimeUntilNextEnergy(), 1800);
}

TEST_F(AppUserTest, UnlimitedLivesStackAndAHigherMaximumEnds) {
    UserLives().StartTemporaryMaxEnergy(int(Clock::UnixSeconds()) + 10, 8);
    PassSeconds(10);
    // The higher maximum is over at the very second it was set to end, but lives gained under it
    // are kept.
    EXPECT_EQ(std::pair(UserLives().Energy(), UserLives().MaxEnergy()), std::pair(8, 5));

    UserLives().StartInfiniteEnergy(600);
    UserLives().TopOffInfiniteEnergy(300);
    UserLives().StartInfiniteEnergy(3600);
    // Starting again adds time, while topping off to 300 does nothing when 600 are left: 600 +
    // 3600 = 4200.
    EXPECT_EQ(UserLives().TimeUntilInfiniteEnergyStop(), 4200);
    EXPECT_EQ(UserLives().Energy(), 5);
}

TEST_F(AppUserTest, RoomsOpenInOrderOnceEveryEarlierPartIsDone) {
    AddRoom(201)->secondaryExpansionId = 202;
    for (int64_t id : {203, 204, 99}) {
        AddRoom(id);
    }
    Hold(201, true);
    // Room 201 is finished, but its secondary room 202 is not, so the episode is still open and
    // blocks 203.
    EXPECT_FALSE(UserRooms().IsEpisodeDone(201));
    EXPECT_FALSE(UserRooms().CanExpand(203));

    AddRoom(202);
    Hold(202, true);
    EXPECT_FALSE(UserRooms().Expand(204, false));
    EXPECT_FALSE(UserRooms().Expand(99, false));
    EXPECT_TRUE(UserRooms().Expand(203, false));
    EXPECT_EQ(UserRooms().LatestExpansionID(), 203);
    EXPECT_EQ(UserRooms().NextExpansion()->id, 204);
    // The secondary room 202 is skipped as a successor, and the last room, 204, answers with
    // itself.
    EXPECT_EQ(UserRooms().GetNextExpansionId(201), 203);
    EXPECT_EQ(UserRooms().GetNextExpansionId(204), 204);
    EXPECT_EQ(UserRooms().LastCompleteExpansionID(), 202);

    UserRooms().SetExpansionID(203);
    // Room 204 has not been opened, so the request is ignored and 203 stays active.
    UserRooms().SetExpansionID(204);
    EXPECT_EQ(UserRooms().ActiveExpansionID(), 203);
}

TEST_F(AppUserTest, BuyingCellsMovesThroughThePhasesAndFinishesTheRoom) {
    const auto room = AddRoom(462, {1, 1, 2});
    room->cells[462002]->parentIds = {462001};
    Hold(462);
    UserRooms().SetExpansionID(462);
    saved->coins = 150;

    // Refused because its parent, 462001, is not complete yet.
    EXPECT_FALSE(UserCells().CompleteCell(462002, true, 1));
    EXPECT_TRUE(UserCells().CompleteCell(462001, false, 0));
    EXPECT_FALSE(UserCells().CompleteCell(462001, true, 2));
    EXPECT_FALSE(UserCells().CompleteCell(462002, false, 3));
    EXPECT_EQ(UserCells().Phase(), 1);
    EXPECT_TRUE(UserCells().CompleteCell(462002, true, 3));
    EXPECT_EQ(UserWallet().Coins(), 50);
    EXPECT_EQ(UserCells().Phase(), 2);
    EXPECT_TRUE(UserCells().IsPhaseJustDone(room, 1));
    EXPECT_EQ(state->lastCompletedCells.at(462), 462002);

    EXPECT_TRUE(UserCells().CompleteCell(462003, true, 2));
    // Option 0 is stored as 1, which leaves 0 to mean an open cell. The refused second try on
    // 462001 with option 2 has not overwritten it.
    EXPECT_EQ(saved->expansions[462]->options, (std::vector{1, 3, 2}));
    EXPECT_TRUE(UserRooms().IsExpansionDone(462));
    // The note of the latest cell is kept only while the room is unfinished.
    EXPECT_TRUE(state->lastCompletedCells.empty());
    UserCells().RemoveCell(462001);
    EXPECT_FALSE(UserRooms().IsExpansionDone(462));

    UserRooms().ResetExpansion(462, "reset", 7, 2);
    EXPECT_EQ(Events("reset"), Texts{"d1=462 d2=2 d3=1 d20=7 d21=2"});
}

TEST_F(AppUserTest, ARoomWhoseContentIsMissingIsNeverDone) {
    AddRoom(202, {});
    for (int64_t id : {201, 202}) {
        UserCells().SetCellOption(id * 1000 + 3, 0, true);
        UserCells().FixUserExpansion(id);
        // Setting the third cell fills the two before it with zeros. Room 201 has no content at
        // all and 202 has no cells; neither may count as done merely because there is no cell left
        // to check.
        EXPECT_EQ(saved->expansions[id]->options, (std::vector{0, 0, 1}));
        EXPECT_FALSE(UserRooms().IsExpansionDone(id));
        EXPECT_FALSE(UserRooms().IsEpisodeDone(id));
    }
}

TEST_F(AppUserTest, MarkersGoToTheFirstOpenCellsByOrder) {
    const auto room = AddRoom(462, {1, 1, 1, 1, 2});
    for (const auto& [id, order] : {std::pair(462001, 5), {462002, 7}, {462003, 1}, {462004, 3}}) {
        room->cells[id]->order = order;
    }
    Hold(462);
    UserRooms().SetExpansionID(462);
    const auto marked = [&](int limit) {
        std::vector<int64_t> ids;
        for (const auto& [id, cell] : room->cells) {
            if (UserCells().CanShowCTAOnCell(cell, limit)) {
                ids.push_back(id % 1000);
            }
        }
        return ids;
    };
    // At the starting level there is one marker whatever the limit, and it goes to cell 1 although
    // cell 3 has the lowest order.
    EXPECT_EQ(marked(3), std::vector<int64_t>{1});
    SetSavedLevel(2);
    EXPECT_EQ(marked(2), (std::vector<int64_t>{3, 4}));
    UserCells().SetCellOptionsOverrideForExpansion(462, {0, 0, 2});
    // With cell 3 overridden as done, the lowest orders still open are 3 and 5, cells 4 and 1. The
    // result lists them in the order of the room's map, not by `order`.
    EXPECT_EQ(marked(2), (std::vector<int64_t>{1, 4}));
}

TEST_F(AppUserTest, AnotherAccountDoesNotInheritThePhase) {
    AddRoom(462, {1, 2});
    Hold(462);
    UserRooms().SetExpansionID(462);
    // Cloned before the cell is completed, so the other account still has phase 1 open. A phase
    // remembered by room ID alone would wrongly answer 2 after the switch.
    const auto other = saved->DeepClone<UserStateMessage>();
    ASSERT_TRUE(UserCells().CompleteCell(462001, true, 1));
    EXPECT_EQ(UserCells().Phase(), 2);
    state->user = other;
    EXPECT_EQ(UserCells().Phase(), 1);
}

TEST_F(AppUserTest, ClaimedQuestsRetireIntoACappedHistory) {
    const auto quest = [](std::string id, std::string category, bool claimed) {
        const auto made = New<UserQuestProgressMessage>();
        made->Id = std::move(id);
        made->Category = std::move(category);
        made->Claimed = claimed;
        made->Progress = 1;
        // Far from its end, so that only a claim takes it away.
        made->_expirationTime = TimeUtils::ServerTimeNow() + TimeUtils::Year;
        return made;
    };
    for (int i = 0; i < 100; ++i) {
        state->questHistory.push_back(quest(Concat("old", i), "daily", true));
    }
    kSavedActiveQuests.Of(saved) = {quest("a", "daily", true), quest("b", "daily", true), quest("open", "daily", false),
                                    quest("mastery", "mastery", true), quest("social", "socialAchievement", true)};

    // Only the claimed daily quests a and b leave; the claimed mastery and social ones stay with
    // the open one. The history would grow to 102 entries, so old0 and old1 are dropped from its
    // front to keep 100.
    EXPECT_TRUE(PlayerQuests::RemoveEndedQuests());
    EXPECT_FALSE(PlayerQuests::RemoveEndedQuests());
    EXPECT_EQ(kSavedActiveQuests.Of(saved).size(), 3u);
    EXPECT_EQ(state->questHistory.front()->Id, "old2");
    // With true only active quests are searched; with false the history is too, where b, the last
    // to retire, is at the back.
    EXPECT_FALSE(PlayerQuests::GetQuestById("b", true));
    EXPECT_EQ(PlayerQuests::GetQuestById("b", false), state->questHistory.back());
}

} // namespace
} // namespace velmora::test
