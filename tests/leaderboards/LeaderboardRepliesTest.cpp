/*
 * Runs joins and reloads through the client against a local HTTP server that replies with whatever
 * board text the test has set, so malformed replies travel the same path as good ones. Answer sets
 * the text, Join or Reload moves the clock on and waits for the callback, and Serve hands the text
 * out for leaderboard paths. The text is shared between test and server under a mutex and stays in
 * use until it is replaced.
 */
#include "app/backend/ClientFixture.h"
#include "backend/server/HttpServer.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/user/UserStateMessage.h"
#include "platform/ByteProtector.h"
#include "services/time/TimeUtils.h"

#include <mutex>

namespace velmora {
namespace {

using backend::HttpReply;

constexpr int64_t kDay = 24 * 3600;

/// A signed-in player whose leaderboard requests reach a server that answers what the test tells it to.
class LeaderboardRepliesTest : public test::ClientFixture {
protected:
    void SetUp() override {
        // The scripted server has an empty object for anything but boards, so the same device
        // first launches without its port. Level and id are taken care of after the second launch,
        // on the client that the tests use.
        Launch("phone");
        Launch("phone", _scripted.Port());
        Tracker::User()->level = 50;
        me = Tracker::UserID();
    }

    /// The next leaderboard replies carry this board; other requests fail.
    void Answer(std::string_view board) {
        const std::lock_guard lock(_mutex);
        // The board goes in as raw JSON, so a test can pass null or a board of the wrong shape.
        _board = Concat(R"({"success":true,"leaderboard":)", board, "}");
    }

    Ptr<LeaderboardEventMessage> AddEvent(int id, std::string type) {
        auto event = New<LeaderboardEventMessage>();
        event->id = id;
        event->scheduledEventType = std::move(type);
        event->globalStartTime = static_cast<int>(TimeUtils::ServerTimeNow() - 3600);
        event->globalEndTime = static_cast<int>(TimeUtils::ServerTimeNow() + kDay);
        // The qualifying score is 0, so the record's 3 points are enough to join.
        event->qualification = New<LevelRewardMessage>(0, std::vector<Ptr<RewardItemMessage>>{});
        LeaderboardManager::LeaderboardEvents().push_back(event);
        LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(*event, 3);
        return event;
    }

    static std::tuple<bool, Ptr<ScoreLeaderboard>> Join(const Ptr<LeaderboardEventMessage>& event) {
        // Moves past the cooldown, so that a failed join comes from the reply and not from the
        // join before it.
        Clock::Simulate(Clock::UnixSeconds() + LeaderboardAPI::kLeaderboardJoinCooldown);
        return Await<bool, Ptr<ScoreLeaderboard>>(
            [&](auto callback) { LeaderboardManager::Instance().JoinLeaderboard(event, callback); });
    }

    static std::tuple<bool, Ptr<ScoreLeaderboard>> Reload(const LeaderboardEventMessage& event) {
        // Moves past the time for which a loaded board is held, so the request goes to the server
        // instead of being answered by the listener.
        Clock::Simulate(Clock::UnixSeconds() + LeaderboardListener::API_REFRESH_RATE_V2);
        return Await<bool, Ptr<ScoreLeaderboard>>(
            [&](auto callback) { LeaderboardAPI::Instance().Reload(event, callback); });
    }

    /// A row as the backend writes one.
    static std::string Row(std::string_view userID, int score, std::string_view extra = "") {
        return Concat(R"({"userID":")", userID, R"(","name":"n)", userID, R"(","score":)", score, extra, "}");
    }

    std::string Board(int event, std::string_view rows, std::string_view extra = "") const {
        return Concat(R"({"eventID":)", event, R"(,"bucketID":4,"endTime":)", TimeUtils::ServerTimeNow() + kDay,
                      R"(,"entries":[)", rows, "]", extra, "}");
    }

    static std::vector<std::string> Rows(const ScoreLeaderboard& board) {
        std::vector<std::string> rows;
        for (const Ptr<ScoreLeaderboardEntry>& entry : board.entries) {
            // A null row is written out instead of dereferenced, so one that survived loading
            // shows up in the comparison.
            rows.push_back(entry ? Concat(entry->userID, ":", entry->score, "#", entry->rank) : "null");
        }
        return rows;
    }

    std::string me;

private:
    HttpReply Serve(const backend::HttpRequest& request) {
        const std::lock_guard lock(_mutex);
        const std::string json = request.path.find("/leaderboard/") != std::string::npos ? _board : R"({})";
        return {.body = Base64::Encode(_protector.Protect(AsBytes(json), "test"))};
    }

    const ByteProtector _protector;
    std::mutex _mutex;
    std::string _board = "null";
    // Declared last, so it is built after the protector, mutex and text that Serve uses and
    // destroyed before them. Port 0 lets the system pick a free one, which SetUp reads back.
    backend::HttpServer _scripted{
        "127.0.0.1", 0, {std::bind_front(&LeaderboardRepliesTest::Serve, this), [](auto&&) { return std::nullopt; }}};
};

TEST_F(LeaderboardRepliesTest, ABoardWithEmptyRepeatedOrMisrankedRowsLoadsAsOneRowAPlayerRankedInOrder) {
    const auto event = AddEvent(1, "leaderboard_total_wins_v2");
    Answer(Board(1, Row(me, 3)));
    ASSERT_TRUE(get<0>(Join(event)));
    // Six rows go in and three come out: the nulls are dropped, the given ranks -4 and 9 give way
    // to places by score, and the row whose id lacks its first letter is merged with the player's
    // full one.
    Answer(Board(1, Concat("null,", Row("u30", 2, R"(,"rank":-4)"), ",", Row(me, 3, R"(,"rank":9)"), ",",
                           Row("u31", 2147483647), ",", Row(me.substr(1), 3), ",null")));
    const auto [loaded, board] = Reload(*event);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Rows(*board), (std::vector<std::string>{"u31:2147483647#1", Concat(me, ":3#2"), "u30:2#3"}));
    EXPECT_EQ(LeaderboardEvent::UserEvent(*event)->cachedLeaderboard->entries, board->entries);
    EXPECT_EQ(LeaderboardAPI::Instance().GetRankForScore(*event), 2);
}

TEST_F(LeaderboardRepliesTest, AJoinAnsweredWithAnotherEventsBoardOrNoBucketFailsAndLeavesEveryEventAlone) {
    const auto event = AddEvent(1, "leaderboard_total_wins_v2");
    const auto other = AddEvent(2, "leaderboard_round_streak_v2");
    Answer(Board(2, Row(me, 1)));
    ASSERT_TRUE(get<0>(Join(other)));
    ASSERT_TRUE(get<0>(Reload(*other)));
    const Ptr<UserLeaderboardEventMessage> otherRecord = LeaderboardEvent::UserEvent(*other);
    // A copy taken before the bad replies, so a write into the other event's board would show as a
    // difference.
    const auto cached = otherRecord->cachedLeaderboard->entries;

    // The first reply is a proper board, but of event 2 and with a row u40 that its cached copy
    // lacks; the second names the right event without a bucket.
    for (const std::string& board : {Board(2, Concat(Row(me, 1), ",", Row("u40", 9))),
                                     Concat(R"({"eventID":1,"bucketID":0,"entries":[)", Row(me, 3), "]}")}) {
        Answer(board);
        EXPECT_FALSE(get<0>(Join(event))) << board;
        EXPECT_EQ(LeaderboardEvent::UserEvent(*event)->bucketID, 0) << "not joined";
        EXPECT_FALSE(LeaderboardAPI::Instance().GetListener(event->id)) << board;
        EXPECT_EQ(otherRecord->cachedLeaderboard->entries, cached);
        EXPECT_EQ(LeaderboardAPI::Instance().GetListener(other->id)->Leaderboard()->entries, cached);
    }
}

TEST_F(LeaderboardRepliesTest, ALegacyJoinWhoseBoardHasNoEndKeepsTheEventsEnd) {
    const auto event = AddEvent(1, "leaderboard_color3_v1");
    // The reply below carries no endTime. Taking that as zero would put the event's end in the
    // past, so the end already in the record has to stay.
    const int end = LeaderboardEvent::UserEvent(*event)->endTime;
    Answer(Concat(R"({"eventID":1,"bucketID":4,"entries":[)", Row(me, 3), "]}"));
    ASSERT_TRUE(get<0>(Join(event)));
    EXPECT_EQ(LeaderboardEvent::UserEvent(*event)->endTime, end);
    EXPECT_FALSE(LeaderboardEvent::IsCompleted(*event));
}

TEST_F(LeaderboardRepliesTest, UnreadableBoardsFailEveryLoadOnce) {
    const auto event = AddEvent(1, "leaderboard_total_wins_v2");
    Answer(Board(1, Row(me, 3)));
    ASSERT_TRUE(get<0>(Join(event)));
    // In turn: no board, entries that are no list, rows that are all null, a board without the
    // player, and no rows. The fourth is well formed and still fails, since the player's own row
    // has to be on it.
    for (const std::string& board : {std::string("null"), std::string(R"({"eventID":1,"entries":7})"),
                                     Board(1, "null,null"), Board(1, Row("u30", 2)), Board(1, "")}) {
        Answer(board);
        EXPECT_FALSE(get<0>(Reload(*event))) << board;
    }
}

} // namespace
} // namespace velmora
