/*
 * Plays the part of the game against the matches' endpoints: it signs players in, posts form
 * fields and reads the JSON replies about requests, pairings, cancellations, the running match and
 * the boards. Day builds the fields of a post, and Current sends them and turns the reply into a
 * match, or null when the player has none. Pairing is left to the backend's timed work, so a test
 * sets the clock first, calls RunTimedWork next and only then asks for the match. The last test
 * needs no backend and looks at the form that the game itself fills in.
 */
#include "messages/pvp/PVPMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "pvp/MatchBackendFixture.h"
#include "pvp/MatchFixture.h"

namespace velmora::test {
namespace {

/// Two people who agree to play each other press their searches this far apart, and still meet.
constexpr int64_t kSecondsApart = 10;
/// Past the longest search, when a lone request has its bot.
constexpr int64_t kAfterTheSearch = 30;

/// The matches' endpoints of a backend of the test's own, spoken to without the game's client.
class PVPBackendTest : public MatchBackendFixture {
protected:
    /// `room` is the player's match as their social data shows it, a JSON object; none without it.
    static Fields Day(const std::string& token, int day, int points = 12, const std::string& name = "Ada",
                      const std::string& room = "") {
        // Doubled braces in the format stand for single ones. Name Bo, 40 points and no room give
        // {"profile":{"name":"Bo","avatar":"avatar_02"},"pvp":{"pvpEventId":30,"location":"GB","points":40}},
        // and a room puts ,"match": and its text after the points. Name and room are pasted in as
        // they are, so both must already be fit for JSON.
        return {{"st", token},
                {"pvpEventId", "30"},
                {"dayIndex", Format("{0}", day)},
                {"expansionId", "5123"},
                {"expansionVariant", "0"},
                {"matchVersion", "2"},
                {"socialData", Format(R"({{"profile":{{"name":"{1}","avatar":"avatar_02"}},)"
                                      R"("pvp":{{"pvpEventId":30,"location":"GB","points":{0}{2}}}}})",
                                      points, name, room.empty() ? "" : Concat(R"(,"match":)", room))}};
    }

    // Without fields this asks with Day's defaults, as Ada with 12 points on day 0. The post
    // carries the social data too, so a player with another name, day or score has to pass fields
    // of their own.
    Ptr<PVPMatchJson> Current(const std::string& token, const Fields& fields = {}) {
        const Json reply = Post("v1/pvp/match/current", fields.empty() ? Day(token, 0) : fields);
        EXPECT_EQ(reply["success"], Json(true));
        return reply["match"].To<Ptr<PVPMatchJson>>();
    }
};

TEST_F(PVPBackendTest, ARequestIsPairedAfterAShortSearchWithABotWhoDecoratesThroughTheDay) {
    const std::string token = SignIn(std::string(32, 'p'));
    EXPECT_EQ(Current(token), nullptr);
    EXPECT_EQ(Post("v1/pvp/match/request", Day(token, 0))["success"], Json(true));
    const Ptr<PVPMatchJson> pending = Current(token);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->state, int(PVPMatchState::Pending));
    EXPECT_EQ(pending->expansionId, 5123);

    // The work runs after the clock has moved, so that it finds the 30 seconds of the search
    // already over.
    Clock::Simulate(Clock::UnixSeconds() + kAfterTheSearch);
    backend.RunTimedWork();
    const Ptr<PVPMatchJson> active = Current(token);
    ASSERT_TRUE(active && active->opponent);
    EXPECT_EQ(active->state, int(PVPMatchState::Active));
    // 82800 seconds are 23 hours, and they count from the pairing, not from the request 30 seconds
    // earlier.
    EXPECT_EQ(active->length, 82800);
    EXPECT_EQ(active->startTimeUtc, Clock::UnixSeconds());
    EXPECT_GT(active->opponent->userId, 0);
    EXPECT_FALSE(active->opponent->name.empty());
    EXPECT_GT(active->lastUpdated, pending->lastUpdated);

    int64_t lastUpdated = active->lastUpdated;
    int bought = 0;
    // One look an hour up to 23 * 3600 = 82800, the very end of the match's length.
    for (int hour = 1; hour <= 23; ++hour) {
        Clock::Simulate(active->startTimeUtc + hour * 3600);
        const Ptr<PVPMatchJson> later = Current(token);
        // An option of 0 is a cell not decorated yet, so counting the others gives the cells
        // bought so far.
        const int now = static_cast<int>(std::ranges::count_if(later->opponent->cellOptions, [](int o) { return o; }));
        EXPECT_GE(now, bought);
        // Checks both directions at once: when the count goes from 2 to 3 the time of the last
        // update must grow, and when it stays at 3 the time must not.
        EXPECT_EQ(later->lastUpdated > lastUpdated, now > bought) << "a change, and only a change, is newer";
        EXPECT_EQ(later->randomSeed, active->randomSeed);
        for (const int option : later->opponent->cellOptions) {
            EXPECT_LE(option, 3);
        }
        lastUpdated = later->lastUpdated;
        bought = now;
    }
    // At that pace 23 hours hold nine purchases, so three is a loose floor that does not depend on
    // the bot's luck.
    EXPECT_GE(bought, 3) << "the slowest bot buys a cell every two and a half hours";
}

TEST_F(PVPBackendTest, AMatchOfTheDayIsRequestedOnceAndItsSearchCanBeCalledOffOnlyBeforeThePairing) {
    const std::string token = SignIn(std::string(32, 'q'));
    // A request that is still searching already takes up its day, so a second one for day 1 is
    // refused, and so is one for the earlier day 0.
    ASSERT_EQ(Post("v1/pvp/match/request", Day(token, 1))["success"], Json(true));
    EXPECT_EQ(Post("v1/pvp/match/request", Day(token, 1))["errorMessage"], Json("Already matched"));
    EXPECT_EQ(Post("v1/pvp/match/request", Day(token, 0))["errorMessage"], Json("Requesting old match"));
    EXPECT_EQ(Post("v1/pvp/match/cancelRequest", Day(token, 1))["success"], Json(true));
    EXPECT_EQ(Current(token), nullptr);

    // Succeeds only because the cancellation gave day 1 free again; the same post was refused
    // while the first request stood.
    ASSERT_EQ(Post("v1/pvp/match/request", Day(token, 1))["success"], Json(true));
    Clock::Simulate(Clock::UnixSeconds() + kAfterTheSearch);
    backend.RunTimedWork();
    EXPECT_EQ(Post("v1/pvp/match/cancelRequest", Day(token, 1))["errorMessage"], Json("Already matched"));
    // The clock has not moved since the pairing, so day 2 can be requested while day 1's match is
    // still running.
    EXPECT_EQ(Post("v1/pvp/match/request", Day(token, 2))["success"], Json(true)) << "the next day's match";
}

TEST_F(PVPBackendTest, TheBoardsAlwaysListThePlayerWithTheirSeasonsPoints) {
    const std::string token = SignIn(std::string(32, 'r'));
    Fields board = Day(token, 0, 140);
    board["location"] = "GB";
    const Json global = Post("v1/pvp/leaderboard/global", board);
    ASSERT_EQ(global["success"], Json(true));
    const auto entries = Json::Parse(global.ToString()).To<Ptr<PVPLeaderboardResponseJson>>()->entries;
    // This test signs in a single player, so the board has to be filled by the backend itself.
    EXPECT_GT(entries.size(), 20u);
    EXPECT_EQ(std::ranges::count_if(entries, [](const auto& e) { return e->points == 140 && e->name == "Ada"; }), 1);

    // Ada's 140 points lie outside 150 to 249 on purpose: she must be listed all the same, and the
    // loop below excuses her by name while holding the other entries to the range.
    board["minPoints"] = "150";
    board["maxPoints"] = "249";
    const auto league =
        Json::Parse(Post("v1/pvp/leaderboard/global", board).ToString()).To<Ptr<PVPLeaderboardResponseJson>>();
    EXPECT_EQ(std::ranges::count_if(league->entries, [](const auto& e) { return e->name == "Ada"; }), 1);
    for (const auto& entry : league->entries) {
        EXPECT_TRUE(entry->name == "Ada" || (entry->points >= 150 && entry->points <= 249)) << entry->points;
    }
}

TEST_F(PVPBackendTest, TwoPlayersWaitingForTheSameRoomPlayEachOtherAtOnceAndEachSeesTheOthersRoom) {
    const std::string ada = SignIn(std::string(32, 'a'));
    const std::string bo = SignIn(std::string(32, 'b'));
    // The two differ in name and points, so a reply that showed a player their own data instead of
    // the other's would fail below.
    ASSERT_EQ(Post("v1/pvp/match/request", Day(ada, 0, 12, "Ada"))["success"], Json(true));
    ASSERT_EQ(Post("v1/pvp/match/request", Day(bo, 0, 40, "Bo"))["success"], Json(true));
    // The clock stays where it was, so this pairing cannot come from a search that ran out.
    backend.RunTimedWork();

    const Ptr<PVPMatchJson> adas = Current(ada, Day(ada, 0, 12, "Ada"));
    const Ptr<PVPMatchJson> bos = Current(bo, Day(bo, 0, 40, "Bo"));
    ASSERT_TRUE(adas && adas->opponent && bos && bos->opponent) << "paired before either search is over";
    EXPECT_EQ(adas->state, int(PVPMatchState::Active));
    EXPECT_EQ(bos->state, int(PVPMatchState::Active));
    EXPECT_EQ(adas->opponent->name, "Bo");
    EXPECT_EQ(adas->opponent->points, 40);
    EXPECT_EQ(bos->opponent->name, "Ada");
    EXPECT_NE(adas->opponent->userId, bos->opponent->userId);
    EXPECT_EQ(adas->randomSeed, bos->randomSeed) << "one room for both";
    EXPECT_EQ(adas->startTimeUtc, bos->startTimeUtc);

    Clock::Simulate(Clock::UnixSeconds() + 600);
    // Bo's room reaches the backend inside the social data of his next post, under the id of his
    // own match. The options mean that the first cell has choice 2, the second is bare and the
    // third has choice 3.
    const std::string bosRoom = Format(R"({{"id":{0},"cellOptions":[2,0,3],"currency":7}})", bos->id);
    Current(bo, Day(bo, 0, 40, "Bo", bosRoom));
    const Ptr<PVPMatchJson> later = Current(ada, Day(ada, 0, 12, "Ada"));
    ASSERT_TRUE(later && later->opponent);
    ASSERT_GE(later->opponent->cellOptions.size(), 3u);
    // Only the first three options are compared, since the list may be longer than what Bo sent;
    // the size check above keeps the range valid.
    EXPECT_EQ(std::vector(later->opponent->cellOptions.begin(), later->opponent->cellOptions.begin() + 3),
              (std::vector{2, 0, 3}));
    EXPECT_EQ(later->opponent->currency, 7);
    // Asking again with nothing changed must return the same time, or the game would take each
    // poll for news.
    EXPECT_GT(later->lastUpdated, adas->lastUpdated) << "the other's change is news to the game";
    EXPECT_EQ(Current(ada, Day(ada, 0, 12, "Ada"))->lastUpdated, later->lastUpdated) << "and only once";
}

TEST_F(PVPBackendTest, TwoPlayersWhoSearchSecondsApartPlayEachOtherWhileALoneOneWaitsForTheSearchsEndAndABot) {
    const std::string ada = SignIn(std::string(32, 's'));
    const std::string bo = SignIn(std::string(32, 't'));
    const std::string cy = SignIn(std::string(32, 'u'));
    const Fields adasDay = Day(ada, 0, 12, "Ada");
    const Fields cysDay = Day(cy, 1, 12, "Cy");
    const int64_t start = Clock::UnixSeconds();
    ASSERT_EQ(Post("v1/pvp/match/request", adasDay)["success"], Json(true));
    ASSERT_EQ(Post("v1/pvp/match/request", cysDay)["success"], Json(true)) << "another day's room, so alone";
    // Runs the work at each second from 1 to 10, so that a bot handed out too early is caught at
    // the second it happens.
    for (int64_t second = 1; second <= kSecondsApart; ++second) {
        Clock::Simulate(start + second);
        backend.RunTimedWork();
        ASSERT_EQ(Current(ada, adasDay)->state, int(PVPMatchState::Pending)) << "still waiting at " << second << " s";
    }
    // Bo comes at second 10, and the work runs again without moving the clock, so Ada is paired at
    // his arrival.
    ASSERT_EQ(Post("v1/pvp/match/request", Day(bo, 0, 40, "Bo"))["success"], Json(true));
    backend.RunTimedWork();
    const Ptr<PVPMatchJson> adas = Current(ada, adasDay);
    ASSERT_TRUE(adas && adas->opponent);
    EXPECT_EQ(adas->state, int(PVPMatchState::Active));
    EXPECT_EQ(adas->opponent->name, "Bo");
    EXPECT_EQ(Current(bo, Day(bo, 0, 40, "Bo"))->opponent->name, "Ada");

    EXPECT_EQ(Current(cy, cysDay)->state, int(PVPMatchState::Pending));
    // Goes on second by second from 11 to 30 rather than in one jump, so Cy's start time tells
    // when the bot really came.
    for (int64_t second = kSecondsApart + 1; second <= kAfterTheSearch; ++second) {
        Clock::Simulate(start + second);
        backend.RunTimedWork();
    }
    const Ptr<PVPMatchJson> cys = Current(cy, cysDay);
    ASSERT_TRUE(cys && cys->opponent);
    EXPECT_EQ(cys->state, int(PVPMatchState::Active));
    EXPECT_GE(cys->opponent->userId, 900'000'000) << "one of the backend's own";
    EXPECT_GT(cys->startTimeUtc, start + kSecondsApart) << "a bot only once a partner had time to come";
}

TEST_F(PVPBackendTest, APlayerAloneOrWaitingForAnotherDaysRoomGetsABotOnceTheSearchIsOver) {
    const std::string ada = SignIn(std::string(32, 'c'));
    const std::string bo = SignIn(std::string(32, 'd'));
    ASSERT_EQ(Post("v1/pvp/match/request", Day(ada, 0, 12, "Ada"))["success"], Json(true));
    ASSERT_EQ(Post("v1/pvp/match/request", Day(bo, 1, 12, "Bo"))["success"], Json(true));
    // Two requests are waiting here, but for days 0 and 1, and they must not be paired with each
    // other.
    backend.RunTimedWork();
    EXPECT_EQ(Current(ada)->state, int(PVPMatchState::Pending));

    Clock::Simulate(Clock::UnixSeconds() + kAfterTheSearch);
    backend.RunTimedWork();
    Fields bosDay = Day(bo, 1, 12, "Bo");
    // Day's defaults fit Ada, but Bo must send his own fields, or he would ask for day 0 under
    // Ada's name.
    for (const Ptr<PVPMatchJson>& match : {Current(ada), Current(bo, bosDay)}) {
        ASSERT_TRUE(match && match->opponent);
        EXPECT_EQ(match->state, int(PVPMatchState::Active));
        EXPECT_GE(match->opponent->userId, 900'000'000) << "one of the backend's own";
    }
}

class PVPRequestFormTest : public MatchFixture {};

TEST_F(PVPRequestFormTest, ARoomsCopyIsAskedForAsTheContentsRoomAndAnEmptyCodeIsLeftOut) {
    // The copy's id 100105123 has to go out as 5123, the same id that the posts of the backend
    // tests carry.
    const KorrinRequest form = PVPAPI::RequestForm(30, 2, 100105123, 1, 2, "");
    EXPECT_EQ(form.Fields().at("expansionId"), "5123");
    EXPECT_EQ(form.Fields().at("dayIndex"), "2");
    EXPECT_FALSE(form.Fields().contains("code"));
    EXPECT_EQ(PVPAPI::RequestForm(30, 2, 5123, 1, 2, "AB12").Fields().at("code"), "AB12");
}

} // namespace
} // namespace velmora::test
