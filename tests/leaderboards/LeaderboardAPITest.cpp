/*
 * Runs the client's leaderboard calls against the test's own backend and checks joining, loading,
 * caching, pushed scores and the fetching of results. A test adds an event by hand, makes the
 * player's record of it and joins; the join fills the record with its board and end time, which
 * later loads and end checks rely on. Time is simulated, so cooldowns, caches and whole days pass
 * by moving the clock. The manager and the API are shared instances, so the order of joins, clock
 * moves and listener removals matters within a test.
 */
#include "leaderboards/backend/LeaderboardAPI.h"
#include "app/App.h"
#include "app/backend/ClientFixture.h"
#include "app/backend/WebSocketManager.h"
#include "app/content/AppContext.h"
#include "engine/core/Time.h"
#include "events/EventManager.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

/// A player of level 50 on one device, logged in to the test's backend, with leaderboards added by hand.
class LeaderboardAPITest : public test::ClientFixture {
protected:
    void SetUp() override {
        Launch("phone");
        ASSERT_TRUE(Login());
        Tracker::User()->level = 50;
        // Events begin an hour before the test does, so they are already running when added. With
        // the default length of two days, 47 hours are left.
        start = TimeUtils::ServerTimeNow() - kHour;
    }

    Ptr<LeaderboardEventMessage> AddEvent(int id, std::string type, int64_t length = 2 * kDay) {
        auto event = New<LeaderboardEventMessage>();
        event->id = id;
        event->scheduledEventType = std::move(type);
        event->globalStartTime = static_cast<int>(start);
        event->globalEndTime = static_cast<int>(start + length);
        // Asks for a score of 0 and gives no rewards, so the player's record can be made with no
        // points.
        event->qualification = New<LevelRewardMessage>(0, std::vector<Ptr<RewardItemMessage>>{});
        LeaderboardManager::LeaderboardEvents().push_back(event);
        return event;
    }

    /// Makes the player's record and joins its board, past the cooldown of the last join.
    static std::tuple<bool, Ptr<ScoreLeaderboard>> Join(const Ptr<LeaderboardEventMessage>& event, int round = 0) {
        // Moves the clock on by the full cooldown first, so an earlier join cannot make this one
        // fail. Tests that compare times must count this shift in.
        Clock::Simulate(Clock::UnixSeconds() + LeaderboardAPI::kLeaderboardJoinCooldown);
        // The round is written just when the record is made; for an event that already has a
        // record, the argument has no effect.
        if (!LeaderboardEvent::UserEvent(*event)) {
            Manager().CreateUserLeaderboardEventMessage(*event, 0)->league = round;
        }
        return JoinNow(event);
    }

    // Joins without touching the clock or making a record, which is what the cooldown test needs.
    // The result is the success flag together with the board.
    static std::tuple<bool, Ptr<ScoreLeaderboard>> JoinNow(const Ptr<LeaderboardEventMessage>& event) {
        return Await<bool, Ptr<ScoreLeaderboard>>([&](auto callback) { Manager().JoinLeaderboard(event, callback); });
    }

    static std::tuple<bool, Ptr<ScoreLeaderboard>> Reload(const LeaderboardEventMessage& event) {
        return Await<bool, Ptr<ScoreLeaderboard>>(
            [&](auto callback) { LeaderboardAPI::Instance().Reload(event, callback); });
    }

    // Counts the boards in the server's own database file, which shows whether a join reached the
    // server, whatever the client reports.
    int64_t Buckets() const {
        backend::Database database(folder / "server.sqlite");
        backend::Rows rows = database.Query("SELECT COUNT(*) FROM leaderboard_buckets");
        rows.Next();
        return rows.Integer(0);
    }

    static LeaderboardManager& Manager() { return LeaderboardManager::Instance(); }

    int64_t start = 0;
};

TEST_F(LeaderboardAPITest, AJoinWithinFiveSecondsOfTheLastFailsWithoutARequest) {
    const auto first = AddEvent(1, "leaderboard_color3_v1");
    const auto second = AddEvent(2, "leaderboard_color4_v1");
    ASSERT_TRUE(get<0>(Join(first)));
    Manager().CreateUserLeaderboardEventMessage(*second, 0);
    // Four seconds after the first join is still too early, and the count of boards stays at 1.
    Clock::Simulate(Clock::UnixSeconds() + 4);
    EXPECT_FALSE(get<0>(JoinNow(second)));
    EXPECT_EQ(Buckets(), 1);
    // Now nine seconds after the first join and five after the refused one, so the join goes
    // through whichever of them the wait is counted from.
    Clock::Simulate(Clock::UnixSeconds() + 5);
    EXPECT_TRUE(get<0>(JoinNow(second)));
    EXPECT_EQ(Buckets(), 2);
}

TEST_F(LeaderboardAPITest, ALegacyJoinGivesABoardOfAtMostFiftyThatHoldsThePlayer) {
    const auto event = AddEvent(1, "leaderboard_color3_v1");
    const auto [joined, board] = Join(event);
    ASSERT_TRUE(joined);
    EXPECT_GE(board->entries.size(), 25u);
    EXPECT_LE(board->entries.size(), 50u);
    EXPECT_TRUE(board->FindMe(Tracker::UserID()));
    // A negative new league marks a board that is not settled yet; the settled one below has 0 or
    // more.
    EXPECT_LT(board->newLeague, 0) << "not settled while it runs";
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
    // The join copies the board's id and end time into the player's record.
    EXPECT_EQ(record->bucketID, board->bucketID);
    EXPECT_EQ(record->endTime, board->endTime);

    const auto [loaded, again] = Reload(*event);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(again->bucketID, board->bucketID) << "the same board on a load";
    // Loading also refreshes the record's cached board, so both hold the same entries.
    EXPECT_EQ(record->cachedLeaderboard->entries, again->entries);
}

TEST_F(LeaderboardAPITest, RoundsAreRacedAmongFiveThenFourThenThree) {
    for (const auto& [round, racers] : {std::pair(0, 5u), std::pair(1, 4u), std::pair(2, 3u)}) {
        // Each round gets an event of its own, with ids 10 to 12, because a record that already
        // exists would keep its first round.
        const auto event = AddEvent(10 + round, "leaderboard_round_streak_v2");
        const auto [joined, board] = Join(event, round);
        ASSERT_TRUE(joined) << round;
        EXPECT_EQ(board->entries.size(), racers) << round;
        EXPECT_EQ(board->league, round);
        EXPECT_TRUE(board->FindMe(Tracker::UserID()));
    }
}

TEST_F(LeaderboardAPITest, TheEndlessLivesHourStartsWhenThePlayerJoinsNotWhenTheirRecordIsMade) {
    const auto event = AddEvent(1, "leaderboard_infinite_energy_boost_v2");
    // The record is made when the player first looks at the race, and they come back to it hours later.
    Manager().CreateUserLeaderboardEventMessage(*event, 0);
    EXPECT_EQ(LeaderboardEvent::EndTime(*event), event->globalEndTime) << "unjoined, the board's end counts";
    Clock::Simulate(Clock::UnixSeconds() + 2 * kHour);
    ASSERT_TRUE(LeaderboardEvent::IsActive(*event)) << "still open to join";
    ASSERT_TRUE(get<0>(Join(event)));
    // Two hours have passed since the record was made, so an hour counted from then would be over.
    // It has to end an hour from now, give or take 5 s for the time the calls take.
    EXPECT_NEAR(LeaderboardEvent::EndTime(*event), TimeUtils::ServerTimeNow() + kHour, 5);
    EXPECT_TRUE(LeaderboardEvent::IsActive(*event));
}

TEST_F(LeaderboardAPITest, ARaceBoardIsServedFromItsCacheForThirtySecondsAndSettledOnceOver) {
    const auto event = AddEvent(1, "leaderboard_total_wins_v2", kDay);
    ASSERT_TRUE(get<0>(Join(event)));
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
    const auto [first, board] = Reload(*event);
    ASSERT_TRUE(first);
    // At 29 s the very same board object must come back; 2 s more make 31 s, past the thirty, and
    // a different object shows that it was loaded again.
    Clock::Simulate(Clock::UnixSeconds() + 29);
    EXPECT_EQ(get<1>(Reload(*event)), board) << "from the cache";
    Clock::Simulate(Clock::UnixSeconds() + 2);
    const auto [fresh, loaded] = Reload(*event);
    ASSERT_TRUE(fresh);
    EXPECT_NE(loaded, board);
    EXPECT_LT(loaded->newLeague, 0);

    LeaderboardAPI::Instance().RemoveListener(event->id);
    // Ends the race by moving the end in the player's record one second into the past, instead of
    // moving the clock on by a day.
    record->endTime = static_cast<int>(TimeUtils::ServerTimeNow() - 1);
    const auto [ended, final] = Reload(*event);
    ASSERT_TRUE(ended);
    EXPECT_GE(final->newLeague, 0) << "the complete board after its end";
}

TEST_F(LeaderboardAPITest, RivalsScoreOverTimeAndTheirPushesReRankTheJoinedBoard) {
    WebSocketManager::Instance().Init();
    // The connection has to stand before the server does its timed work, since the scores reach
    // the client as pushes.
    ASSERT_TRUE(test::StepUntil([] { return WebSocketManager::Instance().IsConnected(); }));
    const auto event = AddEvent(1, "leaderboard_total_wins_v2", kDay);
    ASSERT_TRUE(get<0>(Join(event)));
    ASSERT_TRUE(get<0>(Reload(*event))) << "as the race's view does";
    // The listener exists once the board has been loaded, so this has to come after the join and
    // the reload.
    const Ptr<LeaderboardListener> listener = LeaderboardAPI::Instance().GetListener(event->id);
    ASSERT_TRUE(listener);
    int updates = 0;
    listener->Updated += [&] { ++updates; };

    // Kept so that the clock can be set back to this moment for the second load.
    const int64_t pushedAt = Clock::UnixSeconds() + 2 * kHour;
    Clock::Simulate(pushedAt);
    // Lets the server catch up on the two hours that just passed, in which the rivals score.
    server->RunTimedWork();
    ASSERT_TRUE(test::StepUntil([&] { return updates > 0; }));
    const auto& entries = listener->Leaderboard()->entries;
    EXPECT_GT(entries.front()->score, 0);
    // Compares with "greater", so the scores must run from high to low, and equal ones may stand
    // side by side: 7, 5, 5, 2 passes.
    EXPECT_TRUE(std::ranges::is_sorted(entries, std::greater<>(), [](const auto& entry) { return entry->score; }));
    EXPECT_EQ(LeaderboardEvent::UserEvent(*event)->cachedLeaderboard->entries, entries);

    // What the board shows after the pushes is what a fresh load of it brings.
    std::vector<std::pair<std::string, int>> pushed;
    // Copies the ids and scores before the listener is removed, so the comparison with the later
    // load does not rest on shared entries.
    for (const auto& entry : entries) {
        pushed.emplace_back(entry->userID, entry->score);
    }
    LeaderboardAPI::Instance().RemoveListener(event->id);
    // Loaded as of the push: rivals whose next turn fell in the seconds since (a slow machine) have not played yet.
    Clock::Simulate(pushedAt);
    std::vector<std::pair<std::string, int>> loaded;
    for (const auto& entry : get<1>(Reload(*event))->entries) {
        loaded.emplace_back(entry->userID, entry->score);
    }
    EXPECT_EQ(pushed, loaded);
}

TEST_F(LeaderboardAPITest, AnAutomaticResultIsFetchedAtMostEveryTenSecondsAndOneAskedForAlways) {
    const auto event = AddEvent(1, "leaderboard_color3_v1", kDay);
    ASSERT_TRUE(get<0>(Join(event)));
    // The event began an hour before the test and lasts a day, so this puts the clock an hour past
    // its end.
    Clock::Simulate(Clock::UnixSeconds() + kDay);
    int completions = 0;
    const auto fetched = [&](bool userAction) {
        // A fetch leaves a listener behind. Removing the old one first means that a listener found
        // afterwards comes from this very call.
        LeaderboardAPI::Instance().RemoveListener(event->id);
        Manager().ShowResult(event->id, userAction, [&] { ++completions; });
        return LeaderboardAPI::Instance().GetListener(event->id) != nullptr;
    };
    // A fetched result goes on to its board, which waits for the player; a skipped one completes at once.
    EXPECT_TRUE(fetched(false));
    EXPECT_TRUE(test::StepUntil([&] { return LeaderboardEvent::UserEvent(*event)->completionStatsSent; }, 0.5));
    // Ten seconds exactly is still too soon; the wait has to be longer than that.
    Clock::Simulate(Clock::UnixSeconds() + 10);
    EXPECT_FALSE(fetched(false)) << "10 s later";
    // The one completion comes from the skipped call. The first call's is still outstanding,
    // because its board waits for the player.
    EXPECT_EQ(completions, 1);
    // Meanwhile the popups after a win pass the board by: shown as closed at once, it would be asked for again and
    // again within the same frame, and the game would hang after the level.
    int popupsClosed = 0;
    const bool shown = EventManager::Instance().ShowHighPriorityPopupsIfNeeded([&] { ++popupsClosed; }, true);
    // Accepts that nothing was shown, or that something was shown and is still open; the failure
    // is both happening within the one call.
    EXPECT_FALSE(shown && popupsClosed > 0) << "shown and closed within the call";
    // A request by the player goes through although the automatic one was just skipped at the same
    // time on the clock.
    EXPECT_TRUE(fetched(true));
    Clock::Simulate(Clock::UnixSeconds() + 11);
    EXPECT_TRUE(fetched(false)) << "11 s later";
    EXPECT_TRUE(LeaderboardEvent::UserEvent(*event)->completionStatsSent);
}

} // namespace
} // namespace velmora
