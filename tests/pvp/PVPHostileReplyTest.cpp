/*
 * Feeds the match manager broken or extreme replies and checks that a running match keeps its
 * state, times and score. A scripted API stands in for the backend: Refresh gives it a body, asks
 * the manager to refresh and reports whether the reply was taken. StartMatch sets up the same
 * known match before each case, and MatchReply builds a valid newer reply with chosen members
 * spoilt, so a refusal comes from those members alone.
 */
#include "messages/pvp/PVPMessages.h"
#include "messages/user/SavedFields.h"
#include "pvp/MatchFixture.h"
#include "pvp/match/PVPMatch.h"
#include "support/BackendReplies.h"

#include <climits>

namespace velmora::test {
namespace {

/// Answers the refresh of the current match with whatever body the test gives it.
class ScriptedMatchAPI : public MockPVPAPI {
public:
    // Ignores what was asked and answers before returning, which is what lets Refresh read the
    // outcome straight after its call.
    void GetCurrentMatch(bool, bool, int, int, int64_t, int, MatchReply handler) override {
        handler.InvokeIfSet(ReplyFromBody<PVPMatchResponseJson>(body));
    }

    std::string body;
};

/// Match 7 of the season, running since the first of March on the nine-cell room, known as of the backend's time 100.
class PVPHostileReplyTest : public MatchFixture {
protected:
    // The raw pointer is taken before the API is moved away. Replace then holds the object, and
    // the pointer serves only to change its body between refreshes.
    void SetUp() override {
        MatchFixture::SetUp();
        AddNineCellRoom();
        AddSeason(1, 30, {kRoom}, {});
        auto api = std::make_unique<ScriptedMatchAPI>();
        backend = api.get();
        IPVPAPI::Replace(std::move(api));
    }

    // Drops the match of the case before, which may stand at time 200, so that each case begins at
    // time 100 again. Nothing may be saved yet on the first call, hence the check. A failed
    // assertion here leaves only this helper, not the test that called it.
    void StartMatch() {
        if (kSavedPVP.Of(saved)) {
            kSavedPVP.Of(saved)->match = nullptr;
        }
        ASSERT_TRUE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Active, 100, kMarch1, 3)));
    }

    /// A reply of the match, newer than the one known, with these members replaced, added or (for an empty text)
    /// left out.
    static std::string MatchReply(const std::vector<std::pair<std::string, std::string>>& changes) {
        // Values are raw JSON, so a text needs its own quotes: {"state", R"("2")"} becomes
        // "state":"2", while a plain 2 stays a number. The time 200 is newer than the known 100.
        std::vector<std::pair<std::string, std::string>> members = {
            {"id", "7"},
            {"pvpEventId", "30"},
            {"dayIndex", "0"},
            {"expansionId", "5001"},
            {"version", "2"},
            {"state", "2"},
            {"length", "82800"},
            {"randomSeed", "3"},
            {"lastUpdated", "200"},
            {"startTimeUtc", Concat(kMarch1)},
        };
        const std::string text = MembersWith(std::move(members), changes);
        return Concat(R"({"success":true,"match":{)", text, "}}");
    }

    /// Whether the refresh took the reply.
    bool Refresh(std::string body) {
        // The outcome starts as false, so a reply that never reaches the callback counts as not
        // taken.
        backend->body = std::move(body);
        bool applied = false;
        Manager().RefreshMatch(false, true, [&applied](bool taken) { applied = taken; });
        return applied;
    }

    ScriptedMatchAPI* backend = nullptr;
};

TEST_F(PVPHostileReplyTest, AMatchThatTheBackendGarblesNeitherEndsEarlyNorScoresNorHarmsThePlayer) {
    // The first four are taken: a number written as text is still read, and an odd seed does not
    // spoil a match. The others must change nothing. A start of 9223372036854775000 fits into 64
    // bits, but adding a length of 82800 would pass the largest value, 9223372036854775807.
    const BodyCase<bool> kCases[] = {
        {"a newer report", MatchReply({}), true},
        {"a state as text", MatchReply({{"state", R"("2")"}}), true},
        {"a seed below zero", MatchReply({{"randomSeed", "-1"}}), true},
        {"a seed beyond 64 bits", MatchReply({{"randomSeed", "1e300"}}), true},
        {"cut short", R"({"success":true,"match":{"id":7,"length":)", false},
        {"no JSON", "<html>", false},
        {"a match that is a list", R"({"success":true,"match":[7]})", false},
        {"success as text", R"({"success":"yes","match":{"id":7}})", false},
        {"time running backwards", MatchReply({{"lastUpdated", "-1"}}), false},
        {"a state below zero", MatchReply({{"state", "-3"}}), false},
        {"an unknown state", MatchReply({{"state", "99"}}), false},
        {"no length", MatchReply({{"length", ""}}), false},
        {"a length of zero", MatchReply({{"length", "0"}}), false},
        {"a length below zero", MatchReply({{"length", "-5"}}), false},
        {"a length of 64 bits", MatchReply({{"length", "9223372036854775807"}}), false},
        {"a length beyond 64 bits", MatchReply({{"length", "1e300"}}), false},
        {"a length as words", MatchReply({{"length", R"("long")"}}), false},
        {"a start below zero", MatchReply({{"startTimeUtc", "-1"}}), false},
        {"a start at the end of time", MatchReply({{"startTimeUtc", "9223372036854775000"}}), false},
    };
    for (const auto& c : kCases) {
        StartMatch();
        // One hour into the match, so 82800 - 3600 = 79200 seconds must remain whether the reply
        // was taken or not.
        At(kMarch1 + 3600);
        EXPECT_EQ(Refresh(c.body), c.expected) << c.what;
        const Ptr<UserPVPMatchMessage> match = Manager().CurrentMatch();
        ASSERT_TRUE(match) << c.what;
        EXPECT_EQ(match->matchId, 7) << c.what;
        EXPECT_EQ(match->state, PVPMatchState::Active) << c.what;
        EXPECT_EQ(match->startTime, kMarch1) << c.what;
        EXPECT_EQ(match->length, PVPManager::kMatchLength) << c.what;
        // Shows that a refused reply left no trace: the time moves to 200 only with a reply that
        // was taken.
        EXPECT_EQ(match->lastUpdatedServer, c.expected ? 200 : 100) << c.what;
        EXPECT_EQ(TimeRemaining(match), PVPManager::kMatchLength - 3600) << c.what;
        EXPECT_FALSE(Manager().CheckForMatchEnd()) << c.what;
        EXPECT_EQ(Manager().Points(), 0) << c.what;
    }
    // Stands after the loop, so it covers the replies of all the cases together.
    EXPECT_TRUE(Events("pvpMatch").empty()) << "no match was scored";
}

TEST_F(PVPHostileReplyTest, AnOpponentsImpossibleCurrencyOrChoicesScoreNeitherBelowZeroNorBeyondTheirBounds) {
    // Bad details of an opponent do not make the whole reply fail; each of these is taken, and the
    // values are tamed when the score is made. Currency that is negative, a word or 1e300 earns
    // nothing.
    const struct {
        const char* opponent;
        // The largest case counts as 1,000,000: its first 50 give 50 each, 2,500 in all, and the
        // other 999,950 give one each, so 1,002,450.
        int bonus;
    } kCases[] = {
        {R"({"userId":5,"currency":-500})", 0},
        {R"({"userId":5,"currency":2147483647})", 50 * 50 + (1'000'000 - 50)},
        {R"({"userId":5,"currency":"lots","cellOptions":[99,-3,2147483647,"x"]})", 0},
        {R"({"userId":5,"currency":1e300,"cellOptions":"all"})", 0},
    };
    for (const auto& c : kCases) {
        StartMatch();
        ASSERT_TRUE(Refresh(MatchReply({{"opponent", c.opponent}}))) << c.opponent;
        const Ptr<UserPVPMatchMessage> match = Manager().CurrentMatch();
        ASSERT_TRUE(match->opponent) << c.opponent;
        const PVPScore score = GetOpponentScore(match);
        EXPECT_EQ(score.CurrencyBonus(), c.bonus) << c.opponent;
        EXPECT_GE(score.TotalScore(), 0) << c.opponent;
        EXPECT_LE(score.MeterScore(), score.PotentialScore()) << c.opponent;
    }
}

TEST_F(PVPHostileReplyTest, AnOpponentWithoutAnAccountIsNoOpponentAndTheGameMakesOneUp) {
    // A negative id, an id in words, a text and a list each leave the match without an opponent
    // while the rest of the reply is taken. The score must still work with that null opponent.
    for (const char* opponent : {R"({"userId":-4,"currency":30})", R"({"userId":"five"})", R"("someone")", "[]"}) {
        StartMatch();
        ASSERT_TRUE(Refresh(MatchReply({{"opponent", opponent}}))) << opponent;
        EXPECT_FALSE(Manager().CurrentMatch()->opponent) << opponent;
        EXPECT_GE(GetOpponentScore(Manager().CurrentMatch()).TotalScore(), 0) << opponent;
    }
}

} // namespace
} // namespace velmora::test
