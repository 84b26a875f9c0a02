/*
 * Checks how a finished PVP match is scored, when it may end and when the next day's match may
 * start. The fixture puts match 7 in a one-cell room, and most tests then set the player's
 * currency, move the clock past the end and ask the manager to close the match. Outcomes are read
 * from the manager's points, the saved PVP record and the "pvpMatch" events. Clock, manager and
 * saved data are shared within a test, so the order of the steps matters.
 */
#include "home/doobers/CurrencyPictures.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "messages/user/UserStateMessage.h"
#include "pvp/MatchFixture.h"

namespace velmora::test {
namespace {

/// Answers the forced refresh before a match's end with a match of the backend's choosing.
class ReplyingAPI : public MockPVPAPI {
public:
    explicit ReplyingAPI(Ptr<PVPMatchJson> match) : _match(std::move(match)) {}

    // Ignores its arguments and calls the handler before returning, so a test can assert right
    // after the call that caused the refresh.
    void GetCurrentMatch(bool, bool, int, int, int64_t, int, MatchReply handler) override {
        auto reply = New<PVPMatchResponseJson>();
        reply->success = true;
        reply->match = _match;
        handler.InvokeIfSet(reply);
    }

private:
    Ptr<PVPMatchJson> _match;
};

/// A day's match of one cell that nobody can afford, against a made-up opponent who keeps the 10 currency that the
/// seed (a multiple of 3) draws from the distribution {10, 20, 30}: the opponent scores 500.
class PVPMatchEndTest : public MatchFixture {
protected:
    static constexpr uint64_t kSeed = 3;

    void SetUp() override {
        MatchFixture::SetUp();
        const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{.cost = 100}});
        room->ItemCostPatchedByPVP = true;
        AddSeason(1, 30, {kRoom}, {});
        ASSERT_TRUE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Active, 100, kMarch1, kSeed)));
    }

    /// Past the end by the time that the opponent's last changes need.
    void EndMatchWith(int currency) {
        // The currency must be in place before the check, since the score is worked out from it:
        // 10 ties with the opponent's 500, 9 falls short.
        Manager().CurrentMatch()->currency = currency;
        At(kMarch1 + PVPManager::kMatchLength + 240);
        Manager().CheckForMatchEnd();
    }
};

TEST_F(PVPMatchEndTest, ATieCountsAsAWinAndAddsThreePoints) {
    // Starting from 20 shows that the win adds to the earlier points: 20 + 3 = 23.
    kSavedPVP.Of(saved)->points = 20;
    EndMatchWith(10);
    EXPECT_EQ(Manager().CurrentMatch()->state, PVPMatchState::Completed);
    EXPECT_TRUE(Manager().ShowingResultsView()) << "the results are on their way";
    EXPECT_EQ(Manager().Points(), 23);
    EXPECT_EQ(kSavedPVP.Of(saved)->matchesWon, 1);
    EXPECT_EQ(kSavedPVP.Of(saved)->lifetimeWins, 1);
    const std::vector<std::string> events = Events("pvpMatch");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("d12=1 d13=3"), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("d18=500 d19=500 d20=10"), std::string::npos) << events[0];
}

TEST_F(PVPMatchEndTest, ALossTakesOnePointButNeverBelowZeroAndStillPaysTheExtraRewards) {
    // With no points to start from, the loss of one would give -1, and the total is held at 0.
    EndMatchWith(9);
    EXPECT_EQ(Manager().Points(), 0);
    EXPECT_EQ(kSavedPVP.Of(saved)->matchesWon, 0);
    ASSERT_FALSE(saved->recentRewards.empty());
    EXPECT_EQ(saved->recentRewards.back()->category, "PVPWin");
}

TEST_F(PVPMatchEndTest, AMatchIsNotEndedBeforeFourMinutesPastItsEndNorScoredTwice) {
    // A tie is worth 3 points, so scoring the match twice would show as 6.
    Manager().CurrentMatch()->currency = 10;
    At(kMarch1 + PVPManager::kMatchLength + 239);
    EXPECT_TRUE(IsExpired(Manager().CurrentMatch()));
    EXPECT_FALSE(IsExpiredAndReadyToEnd(Manager().CurrentMatch()));
    EXPECT_FALSE(Manager().CheckForMatchEnd());
    EXPECT_EQ(Manager().CurrentMatch()->state, PVPMatchState::Active);

    At(kMarch1 + PVPManager::kMatchLength + 240);
    EXPECT_TRUE(IsExpiredAndReadyToEnd(Manager().CurrentMatch()));
    Manager().CheckForMatchEnd();
    Manager().CheckForMatchEnd();
    EXPECT_EQ(Manager().Points(), 3);
    EXPECT_EQ(Events("pvpMatch").size(), 1u);
}

TEST_F(PVPMatchEndTest, AMatchThatTheLastRefreshReplacedOrEndedInErrorIsNotScored) {
    struct Case {
        int id;
        PVPMatchState state;
    };
    for (const Case c : {Case{8, PVPMatchState::Active}, Case{7, PVPMatchState::Error}}) {
        // Each pass needs match 7 afresh: the pass before left its own match saved and the clock
        // past the end, so both are set back.
        kSavedPVP.Of(saved)->match = nullptr;
        At(kMarch1 + 60);
        ASSERT_TRUE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Active, 100, kMarch1, kSeed)));
        IPVPAPI::Replace(std::make_unique<ReplyingAPI>(MatchJson(c.id, 30, c.state, 500, kMarch1 + kDay)));
        EndMatchWith(10);
        // 10 currency would have earned 3 points here, so 0 means that no score was given. A loss
        // would also leave 0, which the missing event rules out.
        EXPECT_EQ(Manager().Points(), 0) << c.id;
        EXPECT_TRUE(Events("pvpMatch").empty()) << c.id;
        EXPECT_NE(Manager().CurrentMatch()->state, PVPMatchState::Completed);
    }
}

TEST_F(PVPMatchEndTest, AnotherDaysRoomIsReadyOnlyOnceThisDaysMatchIsOverAndTheRoomDiffers) {
    AddNineCellRoom(5002);
    Manager().Events().clear();
    AddSeason(1, 30, {kRoom, 5002}, {});
    EXPECT_FALSE(IsReadyForNextMatch(Manager().CurrentMatch())) << "the match is running";
    EndMatchWith(10);
    At(kMarch1 + kDay + 60);
    EXPECT_TRUE(IsReadyForNextMatch(Manager().CurrentMatch()));

    // A copy of the day's room is the same room as the match's.
    Manager().CurrentMatch()->expansionId = 100000 * 1 + 100000000 + 5002;
    // The id comes to 100105002, whose base room is 5002, the room of the second day, so the rooms
    // count as equal though their ids differ.
    EXPECT_FALSE(IsReadyForNextMatch(Manager().CurrentMatch()));
}

TEST_F(PVPMatchEndTest, TheMatchsCurrencyIsPaidOutInThePictureOfTheDay) {
    for (const int index : {0, 1, 2}) {
        Manager().CurrentMatch()->currencyIndex = index;
        // The index counts from 0 and the pictures from 1: index 0 gives pvp_currency_ui_001.
        EXPECT_EQ(CurrencyPictures::Of(CurrencyType::PVPCurrency),
                  Format("eventArt/pvp/pvp_currency_ui_00{0}", index + 1));
    }
}

} // namespace
} // namespace velmora::test
