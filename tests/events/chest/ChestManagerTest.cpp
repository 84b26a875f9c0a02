/*
 * Takes chests from joining to their end under a simulated clock and compares what is paid and
 * saved. Tests put events into the manager's shared list, start one and advance it by wins, while
 * the saved record carries the times, the joining level and the win count. The time is set before
 * a start, since the choice of an event depends on it. Further checks cover the engine an
 * experiment asks for, the analytics row and the copied stages.
 */
#include "events/chest/ChestManager.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/startup/AppHooks.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "events/chest/ChestEvent.h"
#include "messages/backend/EntryJson.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "rewards/Rewards.h"
#include "support/PlayerFixture.h"

#include "engine/core/Time.h"
#include "messages/user/SavedFields.h"
#include "messages/user/UserFlags.h"

namespace velmora::test {
namespace {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC

/// A player at level 30 on 2 March 2027, with a chest of three stages, at 2, 4 and 6 wins, that runs from 1 March for
/// `days`.
class ChestManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        SetSavedLevel(30);
        At(kMarch1 + 86'400);
        chest = AddChest(1, "LD:2027-03-01", 3);
    }

    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    Ptr<ChestEventMessage> AddChest(int id, std::string date, int days, std::vector<int> stages = {2, 4, 6}) {
        auto event = New<ChestEventMessage>();
        event->id = id;
        event->localStartDate = std::move(date);
        event->localDays = days;
        // Each stage pays 100 times its wins, so 2, 4 and 6 give 200, 400 and 600, and the amount
        // tells which stage has paid.
        for (int level : stages) {
            event->rewards.push_back(New<LevelRewardMessage>(
                level, std::vector<Ptr<RewardItemMessage>>{New<RewardItemMessage>(1301, 100 * level)}));
        }
        ChestManager::ChestEvents().push_back(event);
        return event;
    }

    static ChestManager& Chests() { return ChestManager::Instance(); }

    Ptr<ChestEventMessage> chest;
};

TEST_F(ChestManagerTest, AChestStartsFromLevel30AndOnlyWithAnHourLeft) {
    SetSavedLevel(29);
    EXPECT_FALSE(Chests().StartNextEvent());
    SetSavedLevel(30);
    // Three days from 1 March end at midnight of 4 March, so the two times tried, 23:01 and 22:59
    // on 3 March, lie on either side of the last hour.
    At(kMarch1 + 3 * 86'400 - 59 * 60);
    EXPECT_FALSE(Chests().StartNextEvent()) << "59 minutes left";
    At(kMarch1 + 3 * 86'400 - 61 * 60);
    ASSERT_EQ(Chests().StartNextEvent(), chest) << "61 minutes left";
    EXPECT_EQ(kSavedChest.Of(saved)->startTime, kMarch1);
    EXPECT_EQ(kSavedChest.Of(saved)->endTime, kMarch1 + 3 * 86'400);
    EXPECT_EQ(kSavedChest.Of(saved)->startLevel, 30);
    EXPECT_EQ(Chests().ActiveEvent(), chest);
    EXPECT_FALSE(Chests().StartNextEvent()) << "one is running";
}

TEST_F(ChestManagerTest, AChestOfTheSameDayAsTheLastIsNotStartedAgain) {
    ASSERT_TRUE(Chests().StartNextEvent());
    // Both new chests are still running at a minute past midnight on 4 March, and this one comes
    // first in the list. Its start date, the same as that of the ended chest, rules it out.
    const Ptr<ChestEventMessage> sameDay = AddChest(2, "LD:2027-03-01", 5);
    const Ptr<ChestEventMessage> nextDay = AddChest(3, "LD:2027-03-02", 5);
    At(kMarch1 + 3 * 86'400 + 60);
    EXPECT_FALSE(Chests().ActiveEvent());
    EXPECT_EQ(Chests().StartNextEvent(), nextDay);
}

TEST_F(ChestManagerTest, EachStagePaysOnceOnTheWinThatReachesIt) {
    ASSERT_TRUE(Chests().StartNextEvent());
    std::vector<int> coins;
    for (int win = 1; win <= 7; ++win) {
        const int before = UserWallet().Coins();
        Chests().AdvanceLevel();
        coins.push_back(UserWallet().Coins() - before);
    }
    EXPECT_EQ(coins, (std::vector<int>{0, 200, 0, 400, 0, 600, 0}));
    EXPECT_EQ(kSavedChest.Of(saved)->level, 7);
    // After the third stage the number goes one past the last, to 4. Three wins have passed the
    // stage at 2 but not the one at 4, so they belong to stage 2.
    EXPECT_EQ(ChestEvent::Stage(*chest), 4);
    EXPECT_EQ(ChestEvent::StageForLevel(*chest, 3), 2);
}

TEST_F(ChestManagerTest, OnlyAChestOfOneOrThreeStagesRuns) {
    for (const auto& [stages, runs] :
         std::vector<std::pair<std::vector<int>, bool>>{{{5}, true}, {{2, 4}, false}, {{2, 4, 6}, true}, {{}, false}}) {
        // Without clearing both the list and the record, the chest from SetUp or from the case
        // before could be the one that runs.
        ChestManager::ChestEvents().clear();
        kSavedChest.Of(saved) = nullptr;
        chest = AddChest(9, "LD:2027-03-01", 3, stages);
        Chests().StartNextEvent();
        EXPECT_EQ(Chests().ActiveEvent() != nullptr, runs) << stages.size();
    }
}

TEST_F(ChestManagerTest, TheExperimentOfAChestPicksTheEngine) {
    // Each row holds the experiment, whether the new engine is on, and the answer. An empty or
    // blank text is accepted; _v502 goes with the new engine and _v118 with the old. A suffix that
    // is not a number is refused, and so is exp700, although exp648 passes with the same _v118 and
    // engine.
    const std::vector<std::tuple<std::string, bool, bool>> cases{
        {"", true, true},
        {"  ", false, true},
        {"exp648_v502", true, true},
        {"exp648_v502", false, false},
        {"exp648_v118", false, true},
        {"exp648_v118", true, false},
        {"exp648_vabc", false, false},
        {"exp700_v118", false, false},
    };
    for (const auto& [experiment, newEngine, accepted] : cases) {
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, newEngine);
        chest->experiment = experiment;
        EXPECT_EQ(ChestManager::ValidateExperiment(chest), accepted) << experiment << " " << newEngine;
    }
    EXPECT_FALSE(ChestManager::ValidateExperiment(nullptr));
}

TEST_F(ChestManagerTest, TheFollowedChestHasItsRowInThePlayersSnapshotWhileItRuns) {
    const auto chestRows = [] {
        std::vector<Ptr<EntryJson>> rows;
        Contributions<AnalyticsRows>::Find("chest")->add(rows);
        return rows;
    };
    EXPECT_TRUE(chestRows().empty()) << "not followed yet";
    ASSERT_TRUE(Chests().StartNextEvent());
    // The level rises after joining, so the row can show 30 only if it takes the level saved at
    // the start and not the present one.
    SetSavedLevel(33);
    Chests().AdvanceLevel();
    Chests().AdvanceLevel();
    const std::vector<Ptr<EntryJson>> rows = chestRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->k1, "chest");
    EXPECT_EQ(rows[0]->k3, "1");
    EXPECT_EQ(rows[0]->v1, "2") << "wins counted";
    EXPECT_EQ(rows[0]->v2, "30") << "the level it was joined at";
    EXPECT_FALSE(rows[0]->v3.empty()) << "the game's version";
    At(kMarch1 + 4 * 86'400);
    EXPECT_TRUE(chestRows().empty()) << "ended";
}

TEST_F(ChestManagerTest, TheStagesAreTheEventsOwnCopy) {
    const std::vector<Ptr<LevelRewardMessage>>& stages = ChestEvent::Rewards(*chest);
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_NE(stages[0], chest->rewards[0]);
    // Emptying this list shows that the copy reaches down to each stage's items: with a shared
    // stage, the event would lose its item too. The last check wants the same vector from a second
    // call, not a new copy.
    stages[0]->items.clear();
    EXPECT_EQ(chest->rewards[0]->items.size(), 1u);
    EXPECT_EQ(&ChestEvent::Rewards(*chest), &stages);
}

} // namespace
} // namespace velmora::test
