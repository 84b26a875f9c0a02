/*
 * Feeds the manager damaged, outdated or misdirected match replies and checks that the saved match
 * survives them. MatchReply writes a good reply with chosen members changed, Refresh pushes it
 * through ScriptedGDTAPI into the manager, and the test then compares the saved record. A reply is
 * either taken, which moves the known time from 100 to 200, or refused, which leaves the match as
 * it was.
 */
#include "messages/pvp/GDTMessages.h"
#include "pvp/TournamentFixture.h"
#include "support/BackendReplies.h"

namespace velmora::test {
namespace {

/// Answers the refresh of the current match with whatever body the test gives it.
class ScriptedGDTAPI : public MockGDTAPI {
public:
    // Ignores the passive and force flags and the key, so no waiting time stands between a test
    // and its reply. The handler runs before this returns, which Refresh relies on.
    void GetCurrentMatch(bool, bool, RequestKey, MatchReply handler) override {
        handler.InvokeIfSet(ReplyFromBody<GDTMatchResponseJson>(body));
    }

    std::string body;
};

/// The player's active match 5 of the first round's primary bracket, known as of the backend's time 100.
class GDTHostileReplyTest : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        AddTournament();
        auto api = std::make_unique<ScriptedGDTAPI>();
        // Kept so that Refresh can change the body after the API has taken ownership.
        backend = api.get();
        IGDTAPI::Replace(std::move(api));
    }

    Ptr<UserGDTMatchMessage> StartMatch() {
        // A new record for each case, so that a reply taken earlier cannot affect the next one.
        const Ptr<UserGDTEventMessage> record = Record({GDTBracket::Primary});
        const Ptr<UserGDTMatchMessage> match = AddMatch(record->rounds[0], 5, GDTMatchState::Active);
        // Below the 200 that MatchReply states, so an unchanged reply counts as newer.
        match->lastUpdatedServer = 100;
        return match;
    }

    /// A reply of the match, newer than the one known, with these members replaced, added or (for an empty text)
    /// left out.
    static std::string MatchReply(const std::vector<std::pair<std::string, std::string>>& changes) {
        // The values are raw JSON and pasted in without quotes: 2 is a number here, while a test
        // that wants text must bring its own quotes.
        std::vector<std::pair<std::string, std::string>> members = {
            {"id", "5"},
            {"gdtEventId", Concat(kTournament)},
            {"roundIndex", "0"},
            {"matchIndex", "0"},
            {"bracket", "1"},
            {"version", "3"},
            {"state", "2"},
            {"lastUpdated", "200"},
            {"randomSeeds", "[7,8,9]"},
        };
        const std::string text = MembersWith(std::move(members), changes);
        return Concat(R"({"success":true,"match":{)", text, "}}");
    }

    /// Whether the refresh took the reply.
    bool Refresh(std::string body) {
        backend->body = std::move(body);
        // Starts as false, so a callback that never runs also reads as not taken. Capturing it by
        // reference works because the answer comes during the call.
        bool taken = false;
        Manager().RefreshMatch(GDTRequestKey{kTournament, 0, 0, 1}, false, true,
                               [&taken](bool changed) { taken = changed; });
        return taken;
    }

    ScriptedGDTAPI* backend = nullptr;
};

TEST_F(GDTHostileReplyTest, AMatchThatTheBackendGarblesNeitherEndsNorErrorsNorSwellsTheSave) {
    // A well-formed list of the numbers 0 to 999,999. The reply that carries it is taken, but just
    // seven seeds may reach the save.
    std::string flood = "[";
    for (int i = 0; i < 1'000'000; ++i) {
        flood += Concat(i == 0 ? "" : ",", i);
    }
    flood += "]";
    // The seed count is 3 for refused replies too, because the match starts with three. It is the
    // time, 100 or 200, that tells the two outcomes apart.
    const struct {
        const char* what;
        std::string body;
        bool taken;
        size_t seeds;
    } kCases[] = {
        {"a newer report", MatchReply({}), true, 3},
        {"a state as text", MatchReply({{"state", R"("2")"}}), true, 3},
        {"a million seeds", MatchReply({{"randomSeeds", flood}}), true, 7},
        {"a state below zero", MatchReply({{"state", "-3"}}), false, 3},
        {"an unknown state", MatchReply({{"state", "99"}}), false, 3},
        {"a state beyond every integer", MatchReply({{"state", "1e300"}}), false, 3},
        {"time running backwards", MatchReply({{"lastUpdated", "-1"}}), false, 3},
        {"an older match", MatchReply({{"id", "4"}}), false, 3},
        {"another tournament's", MatchReply({{"gdtEventId", "8"}}), false, 3},
        {"a round out of range", MatchReply({{"roundIndex", "2147483647"}}), false, 3},
        {"a bracket below zero", MatchReply({{"bracket", "-1"}}), false, 3},
        {"cut short", R"({"success":true,"match":{"id":5,"state":)", false, 3},
        {"no JSON", "<html>", false, 3},
        {"a match that is a list", R"({"success":true,"match":[5]})", false, 3},
        {"success as text", R"({"success":"yes","match":{"id":5}})", false, 3},
    };
    for (const auto& c : kCases) {
        const Ptr<UserGDTMatchMessage> match = StartMatch();
        EXPECT_EQ(Refresh(c.body), c.taken) << c.what;
        const Ptr<UserGDTRoundMessage> round = kSavedGDT.Of(saved)->rounds.at(0);
        ASSERT_EQ(round->matches.size(), 1u) << c.what;
        // The same object must still be in the round; an equal copy in its place would fail here.
        EXPECT_EQ(round->matches[0], match) << c.what;
        EXPECT_EQ(match->matchState, GDTMatchState::Active) << c.what;
        EXPECT_EQ(match->lastUpdatedServer, c.taken ? 200 : 100) << c.what;
        EXPECT_EQ(match->randomSeeds.size(), c.seeds) << c.what;
    }
}

TEST_F(GDTHostileReplyTest, ANewMatchInAStateThatNoneHasIsNotTaken) {
    for (const char* state : {"-1", "5", "99"}) {
        Record({GDTBracket::Primary});
        EXPECT_FALSE(Refresh(MatchReply({{"state", state}}))) << state;
        EXPECT_TRUE(kSavedGDT.Of(saved)->rounds.at(0)->matches.empty()) << state;
    }
    // The counterpart to the refusals: the same reply with state 1 is taken, so it was the state
    // that kept the others out.
    Record({GDTBracket::Primary});
    EXPECT_TRUE(Refresh(MatchReply({{"state", "1"}})));
    ASSERT_EQ(kSavedGDT.Of(saved)->rounds.at(0)->matches.size(), 1u);
    EXPECT_EQ(kSavedGDT.Of(saved)->rounds[0]->matches[0]->matchState, GDTMatchState::Pending);
}

} // namespace
} // namespace velmora::test
