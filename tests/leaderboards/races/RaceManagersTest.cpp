/*
 * Checks the rules by which races count wins, break streaks, pay prizes, close, get offered and
 * pick the event for their icon. SetUp puts two running events in the LeaderboardManager's shared
 * list; tests then write the player's side into the save with Record, call a manager and read the
 * record back. A bucket other than 0 marks a record as joined, and its cached board settles who
 * has won. Time comes from two places, the simulated clock and the last known server time, and a
 * test that moves one may have to move the other.
 */
#include "config/player/PlayerTutorials.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/RaceEventItemView.h"
#include "leaderboards/races/RaceLevelStartPanels.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostHUDIconView.h"
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakHUDIconView.h"
#include "leaderboards/races/totalwins/TotalWinsHUDIconView.h"

#include "app/startup/AppHooks.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/RunningLevel.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

// Unix seconds. A week later is 1,804,464,000, still under the 2,147,483,647 that a 32-bit int
// holds, so the casts to int below lose nothing.
constexpr int64_t kMarch1 = 1'803'859'200;
constexpr int64_t kDay = 86'400;
// SetUp and Entry both turn this into "u77", and that match is how the player is found on a board.
constexpr int kPlayer = 77;

// The entry's rank is not set here, so the boards below are listed in finishing order, which alone
// parts two racers with equal scores.
Ptr<ScoreLeaderboardEntry> Entry(int user, int score) {
    const auto entry = New<ScoreLeaderboardEntry>();
    entry->userID = Concat("u", user);
    entry->name = Concat("Racer ", user);
    entry->score = score;
    return entry;
}

/// A level-50 player on 2 March 2027, with a round-streak race and a total-wins race running for a week from 1 March.
class RaceManagersTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        SetSavedLevel(50);
        state->userID = Concat("u", kPlayer);
        state->timeSkew = 0;
        // Both clocks start a day into the races, since starting a next round looks at the one as
        // well as the other.
        state->lastKnownServerTime = kMarch1 + kDay;
        Clock::Simulate(kMarch1 + kDay);
        streak = Race(1, "leaderboard_round_streak_v2", {{3, "Round1"}, {5, "Round2"}, {7, "Round3"}});
        wins = Race(2, "leaderboard_total_wins_v2", {{1, "First"}, {2, "Second"}, {3, "Third"}});
        // The list is shared by everything that asks the manager, so it is replaced whole and not
        // added to.
        LeaderboardManager::LeaderboardEvents() = {streak, wins};
    }

    static Ptr<LeaderboardEventMessage> Race(int id, const std::string& type,
                                             const std::vector<std::pair<int, std::string>>& prizes) {
        const auto event = New<LeaderboardEventMessage>();
        event->id = id;
        event->scheduledEventType = type;
        event->globalStartTime = static_cast<int>(kMarch1);
        event->globalEndTime = static_cast<int>(kMarch1 + 7 * kDay);
        for (const auto& [coins, _] : prizes) {
            // The rank is the list's size before the push plus 1, so prizes of 3, 5 and 7 become
            // ranks 1, 2 and 3 with amounts of 300, 500 and 700. The string in each pair only
            // labels the prize for the reader.
            event->rankRewards.push_back(New<LevelRewardMessage>(
                static_cast<int>(event->rankRewards.size()) + 1,
                std::vector<Ptr<RewardItemMessage>>{New<RewardItemMessage>(1301, coins * 100)}));
        }
        return event;
    }

    /// The player's record, joined unless `bucket` is 0, with a cached board of these entries.
    Ptr<UserLeaderboardEventMessage> Record(const Ptr<LeaderboardEventMessage>& event, int score, int bucket = 3,
                                            std::vector<Ptr<ScoreLeaderboardEntry>> board = {}) {
        const auto record = New<UserLeaderboardEventMessage>();
        record->id = event->id;
        record->score = score;
        record->bucketID = bucket;
        record->version = 2;
        record->startTime = event->globalStartTime;
        record->endTime = event->globalEndTime;
        // Without entries the record has no cached board at all, which is the state that the tests
        // of an unjudged race need.
        if (!board.empty()) {
            record->cachedLeaderboard = New<CachedLeaderboardMessage>();
            record->cachedLeaderboard->entries = std::move(board);
        }
        // Takes the place of any record saved for the same event, so a test may call this again
        // for its next case. A pointer from the earlier call is then no longer the saved record.
        kSavedLeaderboards.Of(saved)[event->id] = record;
        return record;
    }

    static ThreeRoundStreakManager& Streak() { return ThreeRoundStreakManager::Instance(); }
    static TotalWinsManager& Wins() { return TotalWinsManager::Instance(); }

    Ptr<LeaderboardEventMessage> streak;
    Ptr<LeaderboardEventMessage> wins;
};

TEST_F(RaceManagersTest, AWinCountsOnlyInJoinedRacesAndStopsAtTheRoundsWinsNeeded) {
    const Ptr<UserLeaderboardEventMessage> round = Record(streak, 2);
    // The league holds the round, counted from 0. The first round is full at 3 wins, so a score of
    // 2 is one short.
    round->league = 0;
    const Ptr<UserLeaderboardEventMessage> total = Record(wins, 14, 0);
    Streak().HandleGameWon();
    Wins().HandleGameWon();
    EXPECT_EQ(round->score, 3);
    EXPECT_EQ(total->score, 14) << "an unjoined race counts nothing";
    EXPECT_EQ(RewardsQueue::Instance().TotalQueuedThreeWinStreakRace(), 1);

    Streak().HandleGameWon();
    EXPECT_EQ(round->score, 3) << "a full streak stays full";
    EXPECT_EQ(RewardsQueue::Instance().TotalQueuedThreeWinStreakRace(), 1);

    // Now joined at 14, the race takes the first of two wins to reach 15 and ignores the second,
    // so just one win is queued for the HUD.
    total->bucketID = 4;
    Wins().HandleGameWon();
    Wins().HandleGameWon();
    EXPECT_EQ(total->score, 15);
    EXPECT_EQ(RewardsQueue::Instance().TotalQueuedTotalWinsRace(), 1);
}

TEST_F(RaceManagersTest, ALossBreaksTheStreakOfARunningRoundJoinedOrNotButNotOfADecidedOne) {
    const Ptr<UserLeaderboardEventMessage> round = Record(streak, 2, 0);
    // A loss has to take back the wins still queued for the HUD as well as those in the record.
    RewardsQueue::Instance().QueueThreeWinStreakRace(2);
    Streak().HandleGameLost();
    EXPECT_EQ(round->score, 0);
    EXPECT_EQ(RewardsQueue::Instance().TotalQueuedThreeWinStreakRace(), 0);

    // A rival has finished the round: it is decided, and the player's two wins stay.
    const Ptr<UserLeaderboardEventMessage> decided = Record(streak, 2, 3, {Entry(5, 3), Entry(kPlayer, 2)});
    Streak().HandleGameLost();
    EXPECT_EQ(decided->score, 2);
}

TEST_F(RaceManagersTest, ANewRecordOverAJoinedOneIsRefusedAndAnUnjoinedOneIsReplaced) {
    // Bucket 9 makes this a joined record: the new one is refused with null and a log line, and
    // the score of 4 survives.
    Record(streak, 4, 9);
    EXPECT_EQ(Streak().CreateUserLeaderboardEventMessage(*streak, 0, 1), nullptr);
    EXPECT_TRUE(Logged("ThreeRoundStreak wins event already exists id=1"));
    EXPECT_EQ(LeaderboardEvent::Score(*streak), 4);

    // In bucket 0 the old record gives way, and its 6 wins go with it.
    Record(wins, 6, 0);
    const Ptr<UserLeaderboardEventMessage> fresh = Wins().CreateUserLeaderboardEventMessage(*wins, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->score, 0);
    EXPECT_EQ(fresh->bucketID, 0);

    // The joined record would have the next call refused, so it is removed first.
    kSavedLeaderboards.Of(saved).erase(streak->id);
    const Ptr<UserLeaderboardEventMessage> round = Streak().CreateUserLeaderboardEventMessage(*streak, 0, 2);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->league, 2);
    // The round is also saved under the event's type without its version ending, so
    // "leaderboard_round_streak_v2" is looked up by the shorter key.
    EXPECT_EQ(kSavedLeagueLookup.Of(saved)["leaderboard_round_streak"], 2);
}

TEST_F(RaceManagersTest, OnlyAFinisherWithinThePrizesIsRewarded) {
    struct Case {
        const char* what;
        bool streakRace;
        int round;
        std::vector<std::pair<int, int>> board;
        bool rewarded;
    };
    // A round streak rewards first place with a full streak: 3 wins in round 0 and 7 in round 2,
    // so leading round 2 with 6 is not enough. Total wins rewards a place within its three prizes
    // at 15 wins, so third with 12 fails on the score and fourth with 15 on the place.
    const Case cases[] = {
        {"round won first with the full streak", true, 0, {{kPlayer, 3}, {5, 1}}, true},
        {"second with the full streak", true, 0, {{5, 3}, {kPlayer, 3}}, false},
        {"first without the full streak", true, 2, {{kPlayer, 6}, {5, 4}}, false},
        {"round 3 won", true, 2, {{kPlayer, 7}}, true},
        {"second of the finishers", false, 0, {{5, 15}, {kPlayer, 15}, {6, 9}}, true},
        {"third on time with 12", false, 0, {{5, 15}, {6, 14}, {kPlayer, 12}}, false},
        {"fourth finisher", false, 0, {{5, 15}, {6, 15}, {7, 15}, {kPlayer, 15}}, false},
    };
    for (const Case& c : cases) {
        std::vector<Ptr<ScoreLeaderboardEntry>> board;
        for (const auto& [user, score] : c.board) {
            board.push_back(Entry(user, score));
        }
        const Ptr<LeaderboardEventMessage>& event = c.streakRace ? streak : wins;
        // The record's own score is 0 in every case, so the verdict has to come from the board
        // passed in; the record supplies the round.
        Record(event, 0)->league = c.round;
        // The two managers are different types, so one side is cast to the shared base for the
        // conditional to have a common type.
        const RaceManager& race = c.streakRace ? static_cast<RaceManager&>(Streak()) : Wins();
        EXPECT_EQ(race.IsRewardedFinisher(*event, board), c.rewarded) << c.what;
    }
}

TEST_F(RaceManagersTest, AnEndSeenWithoutAPrizeClosesTheRaceAndWithoutABoardKeepsItToClaim) {
    int handled = 0;
    const auto handler = [&handled](const Ptr<ScoreLeaderboard>&) { ++handled; };

    Record(wins, 9);
    Wins().GrantRewardsIfNeeded(nullptr, wins, handler);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(LeaderboardEvent::UserEvent(*wins)) << "nothing to judge by: the race stays to be claimed";

    // Three rivals at 15 fill the prizes and the player stands fourth with 9, so this board
    // settles that nothing is owed.
    Record(wins, 9, 3, {Entry(5, 15), Entry(6, 15), Entry(7, 15), Entry(kPlayer, 9)});
    Wins().GrantRewardsIfNeeded(nullptr, wins, handler);
    EXPECT_EQ(handled, 2);
    EXPECT_FALSE(LeaderboardEvent::UserEvent(*wins)) << "a race closed without a prize lets the player race again";
}

TEST_F(RaceManagersTest, ALostRoundClosedStartsTheNextOnlyWhileBothServerClocksLeaveAnHourOfTheRace) {
    struct Case {
        std::string what;
        int64_t deviceBeforeEnd;
        int64_t lastKnownBeforeEnd;
        bool startsRound;
    };
    for (const Case& c :
         std::vector<Case>{{"four hours left by both clocks", 4 * 3600, 4 * 3600, true},
                           {"half an hour left", 1800, 1800, false},
                           // The last sync saw the race end; the device clock lags behind it.
                           {"over by the last sync, four hours left by the device", 4 * 3600, 0, false},
                           {"four hours left by the last sync, over by the device", 0, 4 * 3600, false}}) {
        // Each clock is set back from the race's end by its own amount, and the smaller remainder
        // decides. Four hours by the device and 0 by the last sync start no round, and neither
        // does the reverse.
        Clock::Simulate(streak->globalEndTime - c.deviceBeforeEnd);
        state->lastKnownServerTime = streak->globalEndTime - c.lastKnownBeforeEnd;
        // The rival's 3 wins complete the first round while the player has 1, so the round is
        // lost.
        Record(streak, 1, 3, {Entry(5, 3), Entry(kPlayer, 1)})->league = 0;

        LeaderboardManager::Instance().MarkSeenCompleteFlow(streak);
        // This lookup reads the save, unlike the fixture's Record, which writes to it. It is made
        // after the close because a next round is a new record; null means that none was started.
        const Ptr<UserLeaderboardEventMessage> next = RaceManager::Record(*streak);
        ASSERT_EQ(next != nullptr, c.startsRound) << c.what;
        if (next) {
            EXPECT_EQ(next->bucketID, 0) << c.what;
            EXPECT_EQ(next->league, 0) << c.what << ": a lost round starts the streak again";
        }
        kSavedLeaderboards.Of(saved).clear();
    }
}

TEST_F(RaceManagersTest, TheJoinOfferWaitsForAnEndedRaceToBeClaimedAndForAJoinedOneToEnd) {
    // With the tutorial done, an unfinished one cannot be why the offers below are refused.
    UserTutorials().Complete(Tutorials::TotalWins);
    const Ref<GameObject> container = GameObject::Create("Toasters");
    Record(wins, 5, 2);
    EXPECT_FALSE(Wins().ShowJoinLevelStartToasterIfNeeded(container)) << "already racing";

    // This race ended two days before 1 March, three days before the test's clock.
    const auto ended = Race(3, "leaderboard_total_wins_v2", {{1, "First"}});
    ended->globalStartTime = static_cast<int>(kMarch1 - 9 * kDay);
    ended->globalEndTime = static_cast<int>(kMarch1 - 2 * kDay);
    LeaderboardManager::LeaderboardEvents().push_back(ended);
    // With the running race no longer joined, the ended one is all that is left to hold the offer
    // back.
    kSavedLeaderboards.Of(saved).erase(wins->id);
    Record(ended, 15);
    EXPECT_FALSE(Wins().ShowJoinLevelStartToasterIfNeeded(container)) << "an ended race is claimed first";
}

TEST_F(RaceManagersTest, TheEventsTabsButtonSaysWhatATapOnTheRaceWillDo) {
    const auto key = [](const Ptr<LeaderboardEventMessage>& event, const Ptr<UserLeaderboardEventMessage>& record) {
        // Round-streak events are asked about with this flag set and total-wins events without it.
        // A won round then answers OPEN, where a finished total-wins race answers CLAIM.
        const bool byPlace = event->scheduledEventType.starts_with("leaderboard_round_streak");
        return RaceEventItemView::ButtonKey(*event, record.Get(), byPlace);
    };
    EXPECT_EQ(key(wins, nullptr), "GENERIC_WORD:START");
    EXPECT_EQ(key(wins, Record(wins, 3, 0)), "GENERIC_WORD:START") << "a record not yet in a bucket has not joined";
    EXPECT_EQ(key(wins, Record(wins, 3)), "EPISODE:ENTER");

    const Ptr<UserLeaderboardEventMessage> finished = Record(wins, 15, 3, {Entry(kPlayer, 15), Entry(5, 9)});
    EXPECT_EQ(key(wins, finished), "GENERIC_WORD:CLAIM");
    // The same record with only this flag changed goes from CLAIM back to ENTER.
    finished->seenCompleteFlow = true;
    EXPECT_EQ(key(wins, finished), "EPISODE:ENTER") << "a result seen is no longer claimed";

    Record(streak, 3, 3, {Entry(kPlayer, 3), Entry(5, 1)})->league = 0;
    EXPECT_EQ(key(streak, RaceManager::Record(*streak)), "GENERIC_WORD:OPEN");
    Record(streak, 1, 3, {Entry(5, 3), Entry(kPlayer, 1)})->league = 0;
    EXPECT_EQ(key(streak, RaceManager::Record(*streak)), "GENERIC_WORD:VIEW") << "a rival took the round";
}

TEST_F(RaceManagersTest, EachRacesIconHoldsTheEventThatItsRulesSay) {
    // The joined race ends last; the other round-streak race ends two days sooner.
    const auto sooner = Race(3, "leaderboard_round_streak_v2", {{3, "Round1"}});
    sooner->globalEndTime = static_cast<int>(kMarch1 + 4 * kDay);
    LeaderboardManager::LeaderboardEvents().push_back(sooner);
    const std::vector<std::pair<std::string, RaceIconRules>> races{
        {"round streak", ThreeRoundStreakIconParts::kRules},
        {"total wins", TotalWinsIconParts::kRules},
        {"endless lives", InfiniteEnergyBoostIconParts::kRules}};
    struct Case {
        std::string what;
        bool seen;
        bool ended;
        // The expected event id for each entry of `races`, in that order: 1 is the joined race and
        // 3 the one that ends sooner.
        std::array<int, 3> held;
    };
    // Once the joined race's end was seen, round streak and total wins move on to event 3 while
    // endless lives stays with 1. When the record has ended unseen, round streak keeps it too, and
    // only total wins moves on.
    for (const Case& c : std::vector<Case>{{"a running race's record", false, false, {1, 1, 1}},
                                           {"a running race whose end was seen", true, false, {3, 3, 1}},
                                           {"an ended race whose end is unseen", false, true, {1, 3, 1}}}) {
        const Ptr<UserLeaderboardEventMessage> record = Record(streak, 2);
        record->seenCompleteFlow = c.seen;
        if (c.ended) {
            // Only the record ends, half a day before the test's clock; the event itself still
            // runs.
            record->endTime = static_cast<int>(kMarch1 + kDay / 2);
        }
        for (size_t i = 0; i < races.size(); ++i) {
            // One manager serves all three sets of rules, so a difference in the answer comes from
            // the rules alone.
            const Ptr<LeaderboardEventMessage> held = RaceHUDIconView::ChooseEvent(Streak(), races[i].second);
            EXPECT_EQ(held ? held->id : 0, c.held[i]) << races[i].first << ": " << c.what;
        }
    }

    kSavedLeaderboards.Of(saved).clear();
    // A 48th of a day is 1,800 seconds, so event 3 has half an hour left. With no record saved,
    // the first two sets of rules pass it over for event 1, and endless lives, at index 2, still
    // takes it.
    sooner->globalEndTime = static_cast<int>(kMarch1 + kDay + kDay / 48);
    for (size_t i = 0; i < races.size(); ++i) {
        const Ptr<LeaderboardEventMessage> held = RaceHUDIconView::ChooseEvent(Streak(), races[i].second);
        EXPECT_EQ(held ? held->id : 0, i == 2 ? 3 : 1) << races[i].first << ": a race in its last half hour";
    }
}

TEST_F(RaceManagersTest, AClaimFromALevelStartThatOpenedAtHomeInPortraitWaitsForTheDialogToGo) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    ASSERT_FALSE(LevelSceneExists()) << "no level to leave";
    // Asks no more than that the call return without throwing when there is no level scene behind
    // the dialog.
    EXPECT_NO_THROW(ShowResultAfterLevelStart(wins->id));
}

} // namespace
} // namespace velmora::test
