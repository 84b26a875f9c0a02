/*
 * Checks which scheduled events count as open, offered, started, finished or forgotten, and what a
 * shown result writes to the player's saved data. An event is a schedule entry; entering it adds a
 * record for the player, and several answers depend on whether that record exists. Tests place
 * events around a clock that starts a day after kMarch1, enter the player where a record is
 * needed, and then read the manager's answers or the saved records, history and league lookup.
 */
#include "leaderboards/LeaderboardManager.h"
#include "events/scheduler/EventsTabEvent.h"
#include "home/doobers/CurrencyPictures.h"
#include "leaderboards/LeaderboardFixture.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/SavedFields.h"
#include "messages/user/UserFlags.h"

namespace velmora::test {
namespace {

constexpr char kColour[] = "leaderboard_color3_v1";
constexpr char kTotalWins[] = "leaderboard_total_wins_v2";
constexpr char kRoundStreak[] = "leaderboard_round_streak_v2";

class LeaderboardManagerTest : public LeaderboardFixture {};

TEST_F(LeaderboardManagerTest, BelowTheMinimumLevelNoLeaderboardIsActiveScheduledOrEnded) {
    const auto running = AddEvent(1, kColour, kMarch1, kMarch1 + 2 * kDay);
    const auto ended = AddEvent(2, kColour, kMarch1 - 3 * kDay, kMarch1 - kDay);
    Enter(*running);
    Enter(*ended);
    struct Case {
        bool newEngine;
        int level;
        bool open;
    };
    // The pairs stand on both sides of a limit: level 42 with the new engine flag, 121 without it.
    for (const Case c :
         {Case{true, 41, false}, Case{true, 42, true}, Case{false, 120, false}, Case{false, 121, true}}) {
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, c.newEngine);
        SetSavedLevel(c.level);
        // A running event without a record is what can be offered, so each pass adds event 3 anew
        // and pop_back drops it again. It is running too, yet the active count stays 1 because the
        // player has not entered it.
        kSavedLeaderboards.Of(saved).erase(3);
        AddEvent(3, kColour, kMarch1, kMarch1 + 2 * kDay);
        EXPECT_EQ(Manager().ActiveEvents().size(), c.open ? 1u : 0u) << c.level;
        EXPECT_EQ(Manager().RecentlyCompletedEvents().size(), c.open ? 1u : 0u) << c.level;
        EXPECT_EQ(Manager().ScheduledEvent() != nullptr, c.open) << c.level;
        LeaderboardManager::LeaderboardEvents().pop_back();
    }
}

TEST_F(LeaderboardManagerTest, ALegacyBoardNeedsThreeHoursLeftToStartAndARaceAnHourToBeOffered) {
    const int64_t now = kMarch1 + kDay;
    // One minute under the three hours, and event 2 a minute over, so the first stays without a
    // record and the second is started.
    const auto soon = AddEvent(1, kColour, kMarch1, now + 3 * kHour - 60);
    EXPECT_FALSE(Manager().StartNextEvent()) << "2 h 59 min left";
    const auto later = AddEvent(2, kColour, kMarch1, now + 3 * kHour + 60);
    ASSERT_EQ(Manager().StartNextEvent(), later);
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*later);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->version, 1);
    EXPECT_EQ(record->bucketID, 0);
    EXPECT_EQ(record->endTime, later->globalEndTime);
    EXPECT_FALSE(LeaderboardEvent::UserEvent(*soon));

    SetSavedLevel(45);
    const auto shortRace = AddEvent(3, kTotalWins, kMarch1, now + kHour - 60);
    EXPECT_FALSE(Manager().ScheduledEvent());
    const auto race = AddEvent(4, kTotalWins, kMarch1, now + kHour + 60);
    EXPECT_EQ(Manager().ScheduledEvent(), race) << "offered";
    // Being offered and being started part ways here: the call returns null and the race is left
    // without a record.
    EXPECT_FALSE(Manager().StartNextEvent()) << "a race is not started by itself";
    EXPECT_FALSE(LeaderboardEvent::UserEvent(*race));
    EXPECT_FALSE(LeaderboardEvent::UserEvent(*shortRace));
}

TEST_F(LeaderboardManagerTest, AnEventWhoseTypeHasNoVersionIsLeftOut) {
    const auto event = AddEvent(1, "leaderboard_color3", kMarch1, kMarch1 + 2 * kDay);
    EXPECT_FALSE(Manager().StartNextEvent());
    EXPECT_FALSE(Enter(*event));
    EXPECT_TRUE(Manager().ActiveEvents().empty());
    EXPECT_EQ(LeaderboardEvent::Version(*event), std::nullopt);
    // The version is worked out from the type at each call, so the same event has one as soon as
    // its type does.
    event->scheduledEventType = "leaderboard_total_wins_v2";
    EXPECT_EQ(LeaderboardEvent::Version(*event), 2);
}

TEST_F(LeaderboardManagerTest, EachKindIsFoundByAPartOfItsType) {
    // A kind matches by a piece of the type, so color3 falls under color, and a type that matches
    // no kind gets the generic one instead of failing.
    const std::pair<const char*, const char*> cases[] = {
        {"leaderboard_drop_v1", "drop"},
        {"leaderboard_color3_v2", "color"},
        {"leaderboard_tickets_v1", "tickets"},
        {"leaderboard_total_wins_v2", "total_wins"},
        {"leaderboard_round_streak_v2", "round_streak"},
        {"leaderboard_infinite_energy_boost_v2", "infinite_energy_boost"},
        {"leaderboard_something_v1", "generic"},
    };
    for (const auto& [type, key] : cases) {
        const LeaderboardMetaData& kind = LeaderboardMetaData::Get(type);
        EXPECT_EQ(kind.Key, key) << type;
        EXPECT_EQ(kind.GroupKey, Concat("leaderboard_", key)) << type;
    }
    EXPECT_EQ(LeaderboardMetaData::Get(kRoundStreak).LeaderboardViewTemplatePath,
              "events/3roundstreakrace/3RoundStreakRaceView");
    EXPECT_TRUE(LeaderboardMetaData::Get(kRoundStreak).BypassPromotionLogic);
    EXPECT_FALSE(LeaderboardMetaData::Get(kTotalWins).UseLeagueTier);
}

TEST_F(LeaderboardManagerTest, ARecordKeepsItsOwnWindowWhenTheScheduleMoves) {
    const auto event = AddEvent(1, kColour, kMarch1, kMarch1 + 2 * kDay);
    Enter(*event);
    // The record took over the window when it was made. Both ends of the schedule move a day, and
    // StartTime and EndTime go on answering from the record, so an entered board does not shift
    // under the player.
    event->globalStartTime += static_cast<int>(kDay);
    event->globalEndTime += static_cast<int>(kDay);
    EXPECT_EQ(LeaderboardEvent::StartTime(*event), kMarch1);
    EXPECT_EQ(LeaderboardEvent::EndTime(*event), kMarch1 + 2 * kDay);
}

TEST_F(LeaderboardManagerTest, PrizesReachTheTenthPlaceAndPicturesTheThird) {
    const auto event = AddEvent(1, kColour, kMarch1, kMarch1 + 2 * kDay);
    // The list steps over both edges: places 0 and 11 have no prize, 1 and 10 do. No prize comes
    // back as an empty list, hence the test for empty before front is read.
    const std::pair<int, int> prizes[] = {{0, 0}, {1, 100}, {3, 10}, {4, 10}, {10, 10}, {11, 0}};
    for (const auto& [place, coins] : prizes) {
        const auto items = LeaderboardEvent::GetUserRankReward(*event, place);
        EXPECT_EQ(items.empty() ? 0 : items.front()->quantity, coins) << "place " << place;
    }
    EXPECT_EQ(LeaderboardManager::GetRewardImage(1), "eventArt/leaderboard/Leaderboard_Gift_03");
    EXPECT_EQ(LeaderboardManager::GetRewardImage(4), LeaderboardManager::GetRewardImage(10));
    EXPECT_EQ(LeaderboardManager::GetRewardImage(11), "");
    EXPECT_EQ(LeaderboardManager::GetRewardFrameImage(3), "eventArt/leaderboard/laurel_img_3rd");
    EXPECT_EQ(LeaderboardManager::GetRewardFrameImage(4), "");
}

TEST_F(LeaderboardManagerTest, RacesEndEarlyWhenTheirBoardSaysSo) {
    const auto wins = AddEvent(1, kTotalWins, kMarch1, kMarch1 + 3 * kDay);
    const Ptr<UserLeaderboardEventMessage> record = Enter(*wins);
    record->score = 15;
    // 15 wins are enough, but completion is judged with the cached board, so without one the race
    // goes on.
    EXPECT_FALSE(LeaderboardEvent::IsCompleted(*wins)) << "no board yet";
    Cache(*record, {15, 3, 2});
    EXPECT_TRUE(LeaderboardEvent::IsCompleted(*wins));
    // At 14 the player is one short, so what ends the race now is the number of racers with 15:
    // two are not enough, three are.
    record->score = 14;
    Cache(*record, {15, 15, 14, 14});
    EXPECT_FALSE(LeaderboardEvent::IsCompleted(*wins)) << "two racers home";
    Cache(*record, {15, 15, 15, 14}, 3);
    EXPECT_TRUE(LeaderboardEvent::IsCompleted(*wins)) << "three racers home";

    const auto streak = AddEvent(2, kRoundStreak, kMarch1, kMarch1 + 3 * kDay);
    const Ptr<UserLeaderboardEventMessage> round = Enter(*streak);
    round->league = 1;
    // In round 1 the goal is 5 and one racer reaching it is enough: 4 keeps the round open, 5
    // closes it.
    Cache(*round, {4, 2}, 1);
    EXPECT_FALSE(LeaderboardEvent::IsCompleted(*streak));
    Cache(*round, {5, 2}, 1);
    EXPECT_TRUE(LeaderboardEvent::IsCompleted(*streak)) << "a rival won the round";
}

TEST_F(LeaderboardManagerTest, TheEngineExperimentOpensABoardToOneEngineOnly) {
    const auto event = AddEvent(1, kColour, kMarch1, kMarch1 + 2 * kDay);
    // The two flags are the answers expected with the new engine and with the old. A second number
    // that belongs to neither, as 7, closes the board to both, while an empty or unreadable text
    // restricts nothing.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"648:502", true, false}, {"648:118", false, true}, {"648:7", false, false},
        {"", true, true},         {"nonsense", true, true}, {"12:x", true, true},
    };
    for (const auto& [experiment, onNew, onOld] : cases) {
        event->experiment = experiment;
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
        EXPECT_EQ(LeaderboardEvent::IsExperimentEnabled(*event), onNew) << experiment;
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
        EXPECT_EQ(LeaderboardEvent::IsExperimentEnabled(*event), onOld) << experiment;
    }
}

TEST_F(LeaderboardManagerTest, AQualifyingScoreOfZeroQualifiesEveryRecord) {
    const auto open = AddEvent(1, kColour, kMarch1, kMarch1 + 2 * kDay, 0);
    const auto gated = AddEvent(2, kColour, kMarch1, kMarch1 + 2 * kDay, 30);
    // A qualifying score of 0 does not stand in for a record; the player has to have entered.
    EXPECT_FALSE(LeaderboardEvent::IsUserQualified(*open)) << "no record";
    Enter(*open);
    Enter(*gated, 29);
    EXPECT_TRUE(LeaderboardEvent::IsUserQualified(*open));
    EXPECT_FALSE(LeaderboardEvent::CanJoinBucket(*gated));
    // The limit is inclusive: 29 is refused and 30 passes.
    LeaderboardEvent::SetScore(*gated, 30);
    EXPECT_TRUE(LeaderboardEvent::CanJoinBucket(*gated));
}

TEST_F(LeaderboardManagerTest, ARaceResultCountsInTheHistoryOnceAndTheHistoryStaysWithinFive) {
    int id = 0;
    // Each race of the kind ended in a place; the result is shown twice.
    const auto race = [&](const char* type, int rank) {
        const auto event = AddEvent(++id, type, kMarch1, kMarch1 + kHour);
        const Ptr<UserLeaderboardEventMessage> record = Enter(*event);
        record->bucketID = 1;
        record->rank = rank;
        Cache(*record, {3});
        // Results of successive races lie 30 seconds apart, and 11 of those pass between the two
        // showings, so the clock keeps moving forward.
        At(kMarch1 + 2 * kHour + 30 * id);
        Manager().ShowResult(event->id, false, nullptr);
        PassSeconds(11);
        // The second showing must leave the history and the number of reports as they are.
        Manager().ShowResult(event->id, false, nullptr);
        EXPECT_TRUE(record->completionStatsSent);
        // This reads the total-wins entry whatever the type, so the round streak race at the end
        // looks up its own entry instead.
        return kSavedLeaderboardHistory.Of(saved)["leaderboard_total_wins"];
    };
    std::vector<int> history;
    for (int i = 0; i < 6; ++i) {
        history.push_back(race(kTotalWins, 1));
    }
    for (int i = 0; i < 11; ++i) {
        history.push_back(race(kTotalWins, 2));
    }
    // Six wins climb to 5 and stay there; eleven second places then step down by one to -5 and
    // stay there.
    EXPECT_EQ(history, (std::vector<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -5}));
    EXPECT_EQ(Reported("leaderboard").size(), 17u) << "one \"complete\" each";

    kSavedLeaderboardHistory.Of(saved)["leaderboard_round_streak"] = -3;
    race(kRoundStreak, 1);
    // A win from below zero goes straight to 0, not to -2.
    EXPECT_EQ(kSavedLeaderboardHistory.Of(saved)["leaderboard_round_streak"], 0);
}

TEST_F(LeaderboardManagerTest, AWonRoundLeadsToTheNextUntilTheLastAndNoRoundStartsInTheLastHour) {
    const auto event = AddEvent(1, kRoundStreak, kMarch1, kMarch1 + 3 * kDay);
    // Puts a finished round in place with a listener for its board, marks it as seen, and returns
    // the round and score of the record that follows, or nothing when there is none.
    const auto finish = [&](int round, int score, int rank) {
        ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(*event, score, round)->rank = rank;
        LeaderboardAPI::Instance().LoadV2(event->id, round, 0, 0, 0, kRoundStreak, nullptr);
        Manager().MarkSeenCompleteFlow(event);
        EXPECT_FALSE(LeaderboardAPI::Instance().GetListener(event->id)) << "the round's board is let go";
        const Ptr<UserLeaderboardEventMessage> next = LeaderboardEvent::UserEvent(*event);
        return next ? std::optional(std::pair(next->league, next->score)) : std::nullopt;
    };
    EXPECT_EQ(finish(0, 3, 1), std::pair(1, 0)) << "won";
    // Moving on takes both first place and the round's goal. Missing either one repeats the round
    // from 0 points, as 5 points in second place and 4 points in first show.
    EXPECT_EQ(finish(1, 5, 2), std::pair(1, 0)) << "second";
    EXPECT_EQ(finish(1, 4, 1), std::pair(1, 0)) << "first, short of the goal";
    EXPECT_EQ(finish(2, 7, 1), std::pair(2, 0)) << "the last round again";
    // One second under an hour is left, so even a won round gets no successor and the event ends
    // up without a record.
    At(kMarch1 + 3 * kDay - kHour + 1);
    EXPECT_EQ(finish(0, 3, 1), std::nullopt);
}

TEST_F(LeaderboardManagerTest, PruningForgetsSeenRecordsAfterSixtyDaysAndRoundsPastTheLast) {
    const int64_t now = kMarch1 + kDay;
    const auto old = AddEvent(1, kColour, kMarch1 - 70 * kDay, now - 61 * kDay);
    const auto recent = AddEvent(2, kColour, kMarch1 - 70 * kDay, now - 59 * kDay);
    const auto unseen = AddEvent(3, kColour, kMarch1 - 70 * kDay, now - 61 * kDay);
    const auto rounds = AddEvent(4, kRoundStreak, kMarch1, kMarch1 + 3 * kDay);
    // Events 1 and 2 are both seen and ended a day on either side of the sixty days; event 3 is as
    // old as event 1 but unseen, so it has to stay.
    Enter(*old)->seenCompleteFlow = true;
    Enter(*recent)->seenCompleteFlow = true;
    Enter(*unseen);
    // Rounds count from 0, so kRoundCount is one past the last. The record goes although its race
    // is still running and unseen, and the league lookup falls back to 0 with it.
    Enter(*rounds)->league = ThreeRoundStreakManager::kRoundCount;
    kSavedLeagueLookup.Of(saved)["leaderboard_round_streak"] = 2;
    Manager().PruneOldLeaderboards();
    std::vector<int> kept;
    for (const auto& [id, record] : kSavedLeaderboards.Of(saved)) {
        kept.push_back(id);
    }
    EXPECT_EQ(kept, (std::vector<int>{2, 3}));
    EXPECT_EQ(kSavedLeagueLookup.Of(saved)["leaderboard_round_streak"], 0);
}

TEST_F(LeaderboardManagerTest, AnUpcomingCellTakesTheLookOfItsBoardsKind) {
    struct Case {
        const char* type;
        UpcomingLook look;
    };
    int id = 0;
    for (const Case& c : {Case{kColour, UpcomingLook::Color}, Case{"leaderboard_drop_v1", UpcomingLook::Drops},
                          Case{"leaderboard_tickets_v1", UpcomingLook::Template},
                          Case{"leaderboard_infinite_energy_boost_v2", UpcomingLook::Engine},
                          Case{kRoundStreak, UpcomingLook::Template}}) {
        // Starting a day after the test's clock, the event is still upcoming when its cell is
        // asked for a look.
        const auto event = AddEvent(++id, c.type, kMarch1 + 2 * kDay, kMarch1 + 4 * kDay);
        EXPECT_EQ(LeaderboardEvent::AsTabEvent(event)->GetUpcomingLook(), c.look) << c.type;
    }
}

TEST_F(LeaderboardManagerTest, TheRacesPointsAndTheRunningColourBoardsPiecesHaveTheirPictures) {
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::ThreeWinStreakRace), ThreeRoundStreakManager::kCurrencyImagePath);
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::TotalWinsRace), TotalWinsManager::kCurrencyImagePath);
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::InfiniteEnergyScore),
              InfiniteEnergyBoostManager::CurrencyIconResourcePath);
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::ColorLeaderboard), LeaderboardManager::kDefaultCurrencyImagePath)
        << "no colour board runs";
    // A running event is enough here, as the player has no record of it. The race pictures above
    // need no event at all.
    AddEvent(1, kColour, kMarch1, kMarch1 + 2 * kDay);
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::ColorLeaderboard), "puzzle/game_pieces/normal/type3_ui");
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::Gems), "") << "not a leaderboard's";
}

} // namespace
} // namespace velmora::test
