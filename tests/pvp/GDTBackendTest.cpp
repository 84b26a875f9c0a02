/*
 * Posts form fields to the tournament's endpoints and checks the replies: asking for a match,
 * fetching the current one and reading its leaderboard. Slot builds the fields that name a round's
 * match, and Current and Board post them and turn the reply into typed messages. A match has to be
 * requested before Current finds one, and its id is then passed to Board. Each test signs in under
 * an id of its own.
 */
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/GDTReplies.h"
#include "pvp/MatchBackendFixture.h"

namespace velmora::test {
namespace {

/// The tournament's endpoints of a backend of the test's own, spoken to without the game's client.
class GDTBackendTest : public MatchBackendFixture {
protected:
    /// The slot of a round's only match in the first bracket, and the player's score in it.
    static Fields Slot(const std::string& token, int round, int matchId = -1, int score = 0) {
        // The slot is stated twice, as plain fields and inside the socialData JSON, and the two
        // must agree. Doubled braces come out as single ones, since Format takes {0} to {2} as its
        // arguments.
        Fields fields = {{"st", token},
                         {"gdtEventId", "260"},
                         {"roundIndex", Format("{0}", round)},
                         {"matchIndex", "0"},
                         {"bracket", "1"},
                         {"matchVersion", "2"},
                         {"socialData", Format(R"({{"profile":{{"name":"Ada","avatar":"avatar_02"}},)"
                                               R"("gdt":{{"gdtEventId":260,"roundIndex":{0},"matchIndex":0,)"
                                               R"("bracket":1,"matchId":{1},"score":{2}}}}})",
                                               round, matchId, score)}};
        // Without a match the field is left out, though the JSON above still carries matchId -1.
        if (matchId >= 0) {
            fields["matchId"] = Format("{0}", matchId);
        }
        return fields;
    }

    Ptr<GDTMatchJson> Current(const std::string& token, int round) {
        const Json reply = Post("v1/gdt/match/current", Slot(token, round));
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns one. Having no match yet is still a success, with a
        // null match in the reply.
        EXPECT_EQ(reply["success"], Json(true));
        return reply["match"].To<Ptr<GDTMatchJson>>();
    }

    std::vector<Ptr<GDTLeaderboardEntryJson>> Board(const std::string& token, int round, int matchId, int score) {
        const Json reply = Post("v1/gdt/leaderboard", Slot(token, round, matchId, score));
        EXPECT_EQ(reply["success"], Json(true));
        // The reply is written out and parsed again, so the entries are read from JSON text.
        return Json::Parse(reply.ToString()).To<Ptr<GDTLeaderboardResponseJson>>()->entries;
    }
};

TEST_F(GDTBackendTest, ARequestedMatchIsActiveAtOnceWithASeedADayAndIsNotMadeTwice) {
    const std::string token = SignIn(std::string(32, 'g'));
    EXPECT_EQ(Current(token, 0), nullptr);
    ASSERT_EQ(Post("v1/gdt/match/request", Slot(token, 0))["success"], Json(true));
    const Ptr<GDTMatchJson> match = Current(token, 0);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->state, int(GDTMatchState::Active));
    EXPECT_EQ(match->gdtEventId, 260);
    EXPECT_EQ(match->bracket, 1);
    EXPECT_EQ(match->randomSeeds.size(), 5u);
    EXPECT_NE(match->randomSeeds[0], match->randomSeeds[1]);

    // The reply to the request was lost on its way: the client asks again without the match, and fetches the same one.
    ASSERT_EQ(Post("v1/gdt/match/request", Slot(token, 0))["success"], Json(true));
    const Ptr<GDTMatchJson> again = Current(token, 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, match->id);
    EXPECT_EQ(again->randomSeeds, match->randomSeeds);

    // A client that holds the match is refused another.
    Fields holding = Slot(token, 0);
    // The cm_ fields describe the match the client already holds. Their presence is what separates
    // this refused request from the repeated one above, which succeeded.
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"cm_gdtEventId", "260"},
                                                          {"cm_roundIndex", "0"},
                                                          {"cm_matchIndex", "0"},
                                                          {"cm_bracket", "1"},
                                                          {"cm_matchId", Format("{0}", match->id)},
                                                          {"cm_state", Format("{0}", int(GDTMatchState::Active))}}) {
        holding[field] = value;
    }
    EXPECT_EQ(Post("v1/gdt/match/request", holding)["errorMessage"], Json("1004 already matched"));
}

TEST_F(GDTBackendTest, ABoardHoldsFiftyDecoratorsWhoGainThroughTheDayAndTheFinalsAThousandInMatchOne) {
    const std::string token = SignIn(std::string(32, 'h'));
    ASSERT_EQ(Post("v1/gdt/match/request", Slot(token, 0))["success"], Json(true));
    const int matchId = Current(token, 0)->id;
    const auto morning = Board(token, 0, matchId, 1234);
    ASSERT_EQ(morning.size(), 50u);
    // The player is one of the 50 entries, so 49 others share the board.
    EXPECT_EQ(std::ranges::count_if(morning, [](const auto& e) { return e->score == 1234 && e->name == "Ada"; }), 1);
    // Moves the clock 72,000 seconds ahead, so the second board is worked out for a later hour of
    // the same match.
    Clock::Simulate(Clock::UnixSeconds() + 20 * 3600);
    const auto evening = Board(token, 0, matchId, 1234);
    int64_t before = 0;
    int64_t after = 0;
    // Entries are paired by index, so the names must come back in the same order. The player posts
    // 1234 both times, so a higher sum can come just from the others.
    for (size_t i = 1; i < morning.size(); ++i) {
        before += morning[i]->score;
        after += evening[i]->score;
        EXPECT_EQ(morning[i]->name, evening[i]->name);
    }
    EXPECT_GT(after, before);

    // Round 2 is requested directly, with no result posted for rounds 0 and 1. Its match has the
    // fixed id 1, which is passed to Board below.
    ASSERT_EQ(Post("v1/gdt/match/request", Slot(token, 2))["success"], Json(true));
    const Ptr<GDTMatchJson> finals = Current(token, 2);
    ASSERT_TRUE(finals);
    EXPECT_EQ(finals->id, 1);
    EXPECT_EQ(Board(token, 2, 1, 0).size(), 1000u);
}

} // namespace
} // namespace velmora::test
