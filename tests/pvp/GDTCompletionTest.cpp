/*
 * Plays a tournament day past its end and checks what the manager does with the match, the round
 * and the reward. RankedBoard fixes the player's rank, Check looks for something that has ended,
 * and CompletionFlow then carries the result through. The order matters: the clock must pass the
 * day's end before Check finds anything, and the tests read the next round after CompletionFlow
 * has run. The board, the tournament and the rooms are set up once per test, while each case
 * starts a new record.
 */
#include "app/backend/Tracker.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerWallet.h"
#include "pvp/TournamentFixture.h"
#include "services/time/TimeUtils.h"

namespace velmora::test {
namespace {

/// A board of the match that gives the player the rank that the test says.
class RankedBoard : public MockGDTAPI {
public:
    // Read when a reply arrives, so a test can change it between cases without replacing the API.
    int rank = 1;

    void GetLeaderboard(bool passive, bool force, MatchKey matchKey, LeaderboardReply handler) override {
        // The mock still decides whether and what to answer; just the ranks in its reply are
        // rewritten. A null reply is passed on untouched, so the caller still learns that nothing
        // came.
        MockGDTAPI::GetLeaderboard(passive, force, matchKey, [this, handler](Ptr<GDTLeaderboardResponseJson> reply) {
            if (reply) {
                for (const Ptr<GDTLeaderboardEntryJson>& entry : reply->entries) {
                    // Everyone but the player gets 0, which stands for no rank given by the
                    // backend.
                    entry->rank = entry->userID == App::State()->NumericUserID() ? rank : 0;
                }
            }
            handler(reply);
        });
    }
};

class GDTCompletionTest : public TournamentFixture {
protected:
    // The id of the tournament's copy of the base room. The copy is what the player decorates, so
    // cells are set under this id.
    static constexpr int64_t kClone = kBaseRoom + 200'100'000;

    void SetUp() override {
        TournamentFixture::SetUp();
        auto api = std::make_unique<RankedBoard>();
        // Taken before the move, which hands over ownership but leaves the object where it is. The
        // pointer stays good as long as this API is installed.
        board = api.get();
        IGDTAPI::Replace(std::move(api));
        tournament = AddTournament();
        AddRoom(kBaseRoom, {1, 2, 3});
        AddRoom(kClone, {1, 2, 3});
        ScheduleBaseRoom(2);
        UserRooms().Expand(kClone, false);
    }

    /// Runs the home's check for what has ended, as its popup chain does, twice: the first fetches the data.
    bool Check() {
        for (int pass = 0; pass < 2; ++pass) {
            // Record, round, match and room are looked up anew in each pass, so the second sees
            // what the first one changed.
            const Ptr<UserGDTEventMessage> record = Manager().UserEvent();
            const auto [round, match, room] = CurrentMessages(record);
            if (Manager().CheckForCompletionFlow(Manager().ActiveEvent(), record, round, match, room)) {
                return true;
            }
        }
        return false;
    }

    RankedBoard* board = nullptr;
    Ptr<GDTEventMessage> tournament;
};

TEST_F(GDTCompletionTest, TheTenthRankAdvancesAndTheEleventhDropsToTheSecondBracket) {
    for (const auto& [rank, next] :
         std::vector<std::pair<int, GDTBracket>>{{10, GDTBracket::Primary}, {11, GDTBracket::Secondary}}) {
        AtDay(2);
        const auto record = Record({GDTBracket::Primary});
        const auto match = AddMatch(record->rounds[0], rank, GDTMatchState::Active, GDTExpansionState::Active, 2);
        board->rank = rank;
        // 86100 + 299 is 86,399, the last second of day 2, when the room must still be open. One
        // second later, at day 3 second 0, it has ended.
        AtDay(2, 86100 + 299);
        EXPECT_FALSE(Check()) << rank;
        AtDay(3, 0);
        ASSERT_TRUE(Check()) << rank;
        EXPECT_EQ(match->rank, rank);
        EXPECT_EQ(match->matchState, GDTMatchState::Completed);
        EXPECT_EQ(match->expansions[0]->expansionState, GDTExpansionState::Completed);
        // Both ranks complete the match; just the tenth advances. The eleventh still gets a round
        // 1, but in the secondary bracket.
        EXPECT_EQ(match->advanced, rank == 10);
        Manager().CompletionFlow();
        EXPECT_FALSE(Manager().ShowingResultsView());
        const Ptr<UserGDTRoundMessage> round = CurrentRound(record);
        ASSERT_TRUE(round) << rank;
        EXPECT_EQ(round->roundIndex, 1);
        EXPECT_EQ(round->bracket, next) << rank;
    }
}

// A sync went out during the day's room and its reply, stamped by the server then, was read after the clock had passed
// the day's end: taken for the server's clock, it put the game's a day behind, where the room had not ended, while the
// player waited for its results.
TEST_F(GDTCompletionTest, ADayPassedWhileASyncWasOnItsWayEndsOnceAndKeepsItsScore) {
    AtDay(2, 80'000);
    const auto record = Record({GDTBracket::Primary});
    const auto match = AddMatch(record->rounds[0], 4, GDTMatchState::Active, GDTExpansionState::Active, 2);
    // Three decorated cells give the match a score above zero, so the comparison at the end would
    // notice a score that was lost.
    for (int number = 1; number <= 3; ++number) {
        UserCells().SetCellOption(CellMessage::IdInExpansion(kClone, number), 1, false);
    }
    const int score = GetMatchScore(match, GDTBracket::Primary);
    ASSERT_GT(score, 0);
    board->rank = 4;

    const int64_t askedAt = Clock::UnixSeconds();
    // From second 80,000 of day 2 to second 120 of day 3 is 6,520 seconds, and the day's end lies
    // in between.
    Clock::Simulate(kStart + 3 * kDay + 120);
    StepFrames(1);
    // Both times passed are from before the jump, so taking them at face value would set the
    // server time back by 6,520 seconds. The next line requires that no such shift is applied.
    TimeUtils::UpdateTimeSkew(askedAt, askedAt, Tracker::ApiTimeout);
    EXPECT_EQ(TimeUtils::ServerTimeNow(), Clock::UnixSeconds());

    ASSERT_TRUE(Check());
    EXPECT_EQ(match->matchState, GDTMatchState::Completed);
    EXPECT_EQ(match->expansions[0]->expansionState, GDTExpansionState::Completed);
    EXPECT_TRUE(match->advanced);
    Manager().CompletionFlow();
    EXPECT_FALSE(Check()) << "the day's end runs once";
    EXPECT_EQ(GetMatchScore(match, GDTBracket::Primary), score);
    EXPECT_TRUE(record->rounds[0]->completed);
}

TEST_F(GDTCompletionTest, TheFinalsRewardIsPaidOnceAndOfferedAgainAfterARestartDuringItsResults) {
    AtDay(6);
    const auto record = Record({GDTBracket::Primary, GDTBracket::Primary, GDTBracket::Primary});
    // The two earlier rounds are won, so the finals are the one round left to end.
    AddMatch(record->rounds[0], 2, GDTMatchState::Completed)->advanced = true;
    AddMatch(record->rounds[1], 3, GDTMatchState::Completed)->advanced = true;
    const auto finals = AddMatch(record->rounds[2], 1, GDTMatchState::Active, GDTExpansionState::Active, 6);
    board->rank = 3;
    // The balance before the finals end, against which both the unpaid offer and the single
    // payment are measured.
    const int gems = UserWallet().Gems();

    // The finals match keeps its tournament running past the end of the week.
    AtDay(7, 0);
    ASSERT_TRUE(Manager().ActiveEvent());
    ASSERT_TRUE(Check());
    EXPECT_TRUE(finals->advanced);

    // The game stops while the results show: the flags that lead to the reward are not saved.
    for (const auto& round : record->rounds) {
        round->showingCompletionFlow = false;
    }
    finals->showingCompletionFlow = false;
    finals->expansions[0]->showingCompletionFlow = false;
    Manager().SetShowingResultsView(false);
    StepFrames(1);
    EXPECT_TRUE(Manager().OfferUnclaimedFinalsReward());
    EXPECT_EQ(UserWallet().Gems(), gems) << "paid by the reward's collect button";
    EXPECT_FALSE(Manager().OfferUnclaimedFinalsReward()) << "offered once while it shows";
    // Claiming twice must pay once: the balance rises by 20, not 40, and rewardsClaimed stays set
    // on the record.
    for (int press = 0; press < 2; ++press) {
        Manager().ClaimRewards(tournament, record, record->rounds[2], finals);
    }
    EXPECT_EQ(UserWallet().Gems(), gems + 20);
    EXPECT_TRUE(record->rewardsClaimed);
}

TEST_F(GDTCompletionTest, ATopThousandFinishCountsOnceAndTheThousandthIsNoTopFinish) {
    // The limit is strict: rank 999 counts and rank 1000 does not. statsTracked is set just for
    // the finish that counted.
    for (const auto& [rank, counted] : std::vector<std::pair<int, int>>{{999, 1}, {1000, 0}}) {
        AtDay(6);
        const auto record = Record({GDTBracket::Primary, GDTBracket::Primary, GDTBracket::Primary});
        const auto finals = AddMatch(record->rounds[2], rank, GDTMatchState::Active, GDTExpansionState::Active, 6);
        board->rank = rank;
        AtDay(7, 0);
        ASSERT_TRUE(Check()) << rank;
        Manager().CompletionFlow();
        // Check and CompletionFlow have both run by now, and the count for rank 999 is still 1,
        // not 2.
        EXPECT_EQ(record->top1kDiamondFinishes, counted) << rank;
        EXPECT_EQ(record->statsTracked, counted == 1) << rank;
        EXPECT_FALSE(finals->showingCompletionFlow);
    }
}

} // namespace
} // namespace velmora::test
