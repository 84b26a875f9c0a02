/*
 * Feeds boards and socket messages to a leaderboard listener, then compares its rows, the copy
 * cached in the player's record and the rank that LeaderboardAPI gives. Boards are handed over by
 * calling the receiving method directly and updates are raised on the socket manager's own event,
 * so a test can read the outcome in the next statement. SetUp leaves the player in bucket 12 of
 * event 1 with one update already counted.
 */
#include "app/backend/WebSocketManager.h"
#include "engine/scene/GameObject.h"
#include "leaderboards/LeaderboardFixture.h"
#include "leaderboards/views/LeaderboardViewV2.h"
#include "messages/app/SocketMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/SavedFields.h"

namespace velmora::test {
namespace {

constexpr char kTotalWins[] = "leaderboard_total_wins_v2";
constexpr int kBucket = 12;

/// A running total-wins race that the player has joined, with a listener holding its board of three.
class LeaderboardListenerTest : public LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        SetSavedLevel(45);
        event = AddEvent(1, kTotalWins, kMarch1, kMarch1 + 3 * kDay);
        record = Enter(*event, 4);
        record->bucketID = kBucket;
        listener = ListenTo(*record);
    }

    // Replaces whatever listener the event had. LoadV2 is called for the listener it leaves in the
    // API, and the board then comes from here rather than from a reply.
    Ptr<LeaderboardListener> ListenTo(const UserLeaderboardEventMessage& joined) {
        LeaderboardAPI::Instance().RemoveListener(event->id);
        LeaderboardAPI::Instance().LoadV2(event->id, joined.league, joined.bucketID, joined.score,
                                          LeaderboardEvent::EndTime(*event), kTotalWins, nullptr);
        const Ptr<LeaderboardListener> held = LeaderboardAPI::Instance().GetListener(event->id);
        // Subscribed before the board is handed over, so that board counts as the first update and
        // the tests expect 2 after one push.
        held->Updated += [this] { ++updates; };
        auto board = New<ScoreLeaderboard>();
        board->eventID = event->id;
        board->bucketID = joined.bucketID;
        // These rows are not in score order and keep this order until an update re-ranks them, so
        // u7 with 4 points stands ahead of u20 with 6.
        for (const auto& [id, score] : std::vector<std::pair<std::string, int>>{{"u7", 4}, {"u20", 6}, {"u21", 2}}) {
            auto entry = New<ScoreLeaderboardEntry>();
            entry->userID = id;
            entry->name = id;
            entry->score = score;
            board->entries.push_back(entry);
        }
        held->OnLeaderboardReceivedFromAPI(board);
        return held;
    }

    // An empty rankings list leaves the order to the scores. The user is a bare number here while
    // rows carry a u in front, so 21 addresses row u21.
    static Ptr<SocketMessage> Update(int userID, int score, std::vector<int> rankings = {}, int bucket = kBucket) {
        auto update = New<SocketLeaderboardMemberUpdateMessage>();
        update->userID = userID;
        update->eventID = 1;
        update->bucketID = bucket;
        update->name = Concat("<b>rival ", userID, "</b>");
        update->score = score;
        update->rankings = std::move(rankings);
        auto message = New<SocketMessage>();
        message->leaderboardMemberUpdate.push_back(update);
        return message;
    }

    static void Push(const Ptr<SocketMessage>& message) {
        WebSocketManager::Instance().MessageReceived.Invoke(message);
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& entry : listener->Leaderboard()->entries) {
            ids.push_back(Concat(entry->userID, ":", entry->score));
        }
        return ids;
    }

    Ptr<LeaderboardEventMessage> event;
    Ptr<UserLeaderboardEventMessage> record;
    Ptr<LeaderboardListener> listener;
    int updates = 0;
};

TEST_F(LeaderboardListenerTest, ARivalsUpdateMovesTheirRowAndARaceIsReRankedAndCached) {
    // u21 goes from 2 to 9 points and from last place to first, which moves u7 from first to
    // third; that is the 3 expected from GetRankForScore.
    Push(Update(21, 9, {21, 20, 7}));
    EXPECT_EQ(Order(), (std::vector<std::string>{"u21:9", "u20:6", "u7:4"}));
    EXPECT_EQ(listener->Leaderboard()->entries[0]->name, "<b>rival 21</b>") << "taken as typed";
    EXPECT_EQ(listener->Leaderboard()->entries[0]->rank, 1);
    EXPECT_EQ(record->cachedLeaderboard->entries, listener->Leaderboard()->entries);
    EXPECT_EQ(LeaderboardAPI::Instance().GetRankForScore(*event), 3);
    EXPECT_EQ(updates, 2) << "the join's board, then the update";
}

TEST_F(LeaderboardListenerTest, ANewcomerIsAddedAndUpdatesOfOtherBoardsOrUnchangedRowsChangeNothing) {
    Push(Update(30, 5));
    EXPECT_EQ(Order(), (std::vector<std::string>{"u20:6", "u30:5", "u7:4", "u21:2"}));
    EXPECT_EQ(updates, 2);
    // A push accepted for the wrong bucket would turn u20:6 into u20:50 and raise the count.
    Push(Update(20, 50, {}, kBucket + 1));
    Push(Update(30, 5));
    EXPECT_EQ(updates, 2) << "another bucket, then the same row again";
    listener->OnDisconnected();
    Push(Update(20, 50));
    EXPECT_EQ(Order()[0], "u20:6") << "not ready while the socket is down";
}

TEST_F(LeaderboardListenerTest, RankingsThatLeaveOutRepeatOrMistakeRowsKeepEveryRowOnce) {
    // In turn: two rows left out, each row named twice, an unknown 99 with u7 left out, and no
    // rankings. The score rises by one each pass because a push that repeats a row unchanged is
    // ignored.
    const std::vector<int> rankings[] = {{21}, {21, 21, 20, 20, 7, 7}, {99, 21, 20}, {}};
    for (int i = 0; i < std::ssize(rankings); ++i) {
        Push(Update(21, 9 + i, rankings[i]));
        EXPECT_EQ(Order(), (std::vector<std::string>{Concat("u21:", 9 + i), "u20:6", "u7:4"})) << i;
        EXPECT_EQ(record->cachedLeaderboard->entries, listener->Leaderboard()->entries);
    }
}

TEST_F(LeaderboardListenerTest, NewcomersFillTheBoardUpToTheLargestAndNoFurther) {
    // Three rows are there already, so user 120 is the 24th row and 150 would be the 54th. The two
    // probes below hold as long as the largest size lies from 24 to 53.
    for (int userID = 100; userID < 200; ++userID) {
        Push(Update(userID, 1));
    }
    EXPECT_EQ(std::ssize(listener->Leaderboard()->entries), LeaderboardManager::kMaxLeaderboardSize);
    EXPECT_TRUE(listener->Leaderboard()->FindMe(Tracker::UserID()));
    Push(Update(150, 8));
    EXPECT_EQ(Order()[0], "u20:6") << "one past the largest board stays off it";
    Push(Update(120, 8));
    EXPECT_EQ(Order()[0], "u120:8") << "one on it still moves";
}

TEST_F(LeaderboardListenerTest, ARemovedListenerLeavesTheSocketAndLeavesTheNextRoundsRecordAlone) {
    LeaderboardAPI::Instance().RemoveListener(event->id);
    // The next record shares the event and the bucket with the old one, so a difference in bucket
    // cannot be what keeps the push and the late board out of it.
    const Ptr<UserLeaderboardEventMessage> next = Enter(*event);
    next->bucketID = kBucket;
    Push(Update(21, 9));
    EXPECT_EQ(Order(), (std::vector<std::string>{"u7:4", "u20:6", "u21:2"}));
    EXPECT_FALSE(next->cachedLeaderboard);
    listener->OnLeaderboardReceivedFromAPI(listener->Leaderboard());
    EXPECT_FALSE(next->cachedLeaderboard) << "a late answer of the old round";
}

TEST_F(LeaderboardListenerTest, AReloadOfAnEventWithoutARecordAnswersFailure) {
    LeaderboardAPI::Instance().RemoveListener(event->id);
    kSavedLeaderboards.Of(saved).clear();
    // Left empty, the optional also fails the comparison with false, so the callback has to run
    // before Reload returns.
    std::optional<bool> answer;
    LeaderboardAPI::Instance().Reload(*event, [&](bool success, Ptr<ScoreLeaderboard>) { answer = success; });
    EXPECT_EQ(answer, false);
}

// A board loaded within the half minute answers from the listener, and fills a record that has no copy of it, as one
// made anew has: a race's view that reads the record would otherwise ask again from the answer, for good. Once the
// device's clock is set back before the load, the board is asked for again rather than held as fresh until the
// clock comes back.
TEST_F(LeaderboardListenerTest, AHeldBoardFillsTheRecordAndIsAskedForAgainOnceTheClockIsSetBack) {
    std::optional<bool> answer;
    const auto reload = [&] {
        answer.reset();
        LeaderboardAPI::Instance().Reload(*event, [&](bool success, Ptr<ScoreLeaderboard>) { answer = success; });
    };
    record->cachedLeaderboard = nullptr;
    At(kMarch1 + kDay + 20);
    reload();
    EXPECT_EQ(answer, true) << "held";
    ASSERT_TRUE(record->cachedLeaderboard);
    EXPECT_EQ(record->cachedLeaderboard->entries, listener->Leaderboard()->entries);

    // The load now lies an hour ahead, an age of -3600 seconds, which a plain check for less than
    // thirty seconds would take as fresh.
    At(kMarch1 + kDay - kHour);
    reload();
    EXPECT_NE(answer, true) << "a board loaded an hour from now is asked for again, not held as fresh";
}

// A race's board whose record has gone asks for the board once: the listener answers from its hold at once, and the
// view, with still no record to read, asked again from inside that answer until the stack ran out.
TEST_F(LeaderboardListenerTest, ABoardWithNoRecordToReadAsksOnceRatherThanFromItsOwnAnswer) {
    kSavedLeaderboards.Of(saved).clear();
    const Ref<LeaderboardViewV2> view = GameObject::Create("Race")->AddComponent<LeaderboardViewV2>();
    // Nothing is expected afterwards: the check is that this call returns.
    view->ConfigureActive(event, nullptr, false, false);
}

TEST_F(LeaderboardListenerTest, ATiedKindCountsOnlyHigherScoresAboveThePlayer) {
    const auto colour = AddEvent(2, "leaderboard_color3_v1", kMarch1, kMarch1 + 2 * kDay);
    Enter(*colour, 6)->bucketID = 3;
    LeaderboardAPI::Instance().LoadV1(colour->id, nullptr);
    auto board = New<ScoreLeaderboard>();
    board->eventID = colour->id;
    for (const auto& [id, score] : std::vector<std::pair<std::string, int>>{{"u20", 6}, {"u7", 6}, {"u21", 9}}) {
        auto entry = New<ScoreLeaderboardEntry>();
        entry->userID = id;
        entry->score = score;
        board->entries.push_back(entry);
    }
    LeaderboardAPI::Instance().OnLeaderboardReceivedFromAPI(board);
    // One rival, u21 with 9, is above the player's 6; u20's equal 6 is not counted, so the place
    // is 1 + 1 = 2.
    EXPECT_EQ(LeaderboardAPI::Instance().GetRankForScore(*colour), 2);
    // Counting higher scores would give 2 here, as u20's 6 beats the player's 4, but this kind
    // reads the row's position, and u7 is still first.
    EXPECT_EQ(LeaderboardAPI::Instance().GetRankForScore(*event), 1) << "without ties: the row's place";
}

} // namespace
} // namespace velmora::test
