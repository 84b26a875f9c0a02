#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "home/HomeController.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "profile/ProfileManager.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPLeaderboardView.h"
#include "pvp/match/views/PVPResultsView.h"
#include "support/BoardRows.h"
#include "support/GameFixture.h"
#include "support/MatchBrief.h"
#include "support/MatchDays.h"

namespace velmora::test {
namespace {

/// The usual client of the matches, but for the season's boards, which come as the test lays them out.
class LaidOutBoards : public IPVPAPI {
public:
    LaidOutBoards(IPVPAPI& usual, Ptr<PVPLeaderboardResponseJson> reply) : _usual(usual), _reply(std::move(reply)) {}

    bool IsEnabled() const override { return _usual.IsEnabled(); }
    void Init() override { _usual.Init(); }
    void RequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant, int matchVersion,
                      const std::string& code, Reply handler) override {
        _usual.RequestMatch(pvpEventId, dayIndex, expansionId, expansionVariant, matchVersion, code, handler);
    }
    void CancelRequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant,
                            Reply handler) override {
        _usual.CancelRequestMatch(pvpEventId, dayIndex, expansionId, expansionVariant, handler);
    }
    void GetCurrentMatch(bool passive, bool force, int pvpEventId, int dayIndex, int64_t expansionId,
                         int expansionVariant, MatchReply handler) override {
        _usual.GetCurrentMatch(passive, force, pvpEventId, dayIndex, expansionId, expansionVariant, handler);
    }
    void GetLeaderboard(bool, bool, int, const std::string&, Bounds, PVPLeaderboardType,
                        LeaderboardReply handler) override {
        handler(_reply);
    }
    void ClearLeaderboardLastUpdateTimes() override { _usual.ClearLeaderboardLastUpdateTimes(); }

private:
    IPVPAPI& _usual;
    Ptr<PVPLeaderboardResponseJson> _reply;
};

/// A season's board of rivals from 1000 points down, one a place, with the player's own row at `place` or, past
/// them, at the end with the backend's `rank`.
Ptr<PVPLeaderboardResponseJson> BoardWithThePlayerAt(int rivals, int place, int rank = 0) {
    auto reply = New<PVPLeaderboardResponseJson>();
    reply->success = true;
    for (int n = 1; n <= rivals + 1; ++n) {
        auto entry = reply->entries.emplace_back(New<PVPLeaderboardEntryJson>());
        const bool mine = n == std::min(place, rivals + 1);
        entry->userID = mine ? App::State()->NumericUserID() : -n;
        entry->points = mine && rank > 0 ? 1 : 1000 - n;
        entry->rank = mine ? rank : 0;
        entry->name = Concat("Rival ", n);
    }
    return reply;
}

/// At noon of a match day, a level-60 player past the matches' introductions, paired by the local backend.
class PVPMatchViewsTest : public GameFixture {
protected:
    static constexpr std::string_view kViewport = "PVPLeaderboardView/List/Viewport";

    void SetUp() override {
        Launch(AtNoonOnTheLocalBackend());
        SetSavedLevel(60);
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::PVPEpisodeView,
                                         Tutorials::PVPReward, Tutorials::GDTIntro}) {
            UserTutorials().Complete(tutorial);
        }
        ASSERT_TRUE(PairByTheLocalBackend(driver));
    }

    void TearDown() override {
        IPVPAPI::Replace(nullptr);
        GameFixture::TearDown();
    }

    /// Opens the season's everyone board as the backend hands it over, and gives the player's own row.
    Ref<GameObject> OpenTheGlobalBoard(Ptr<PVPLeaderboardResponseJson> reply) {
        ProfileManager::Instance().SetName("Marigold");
        IPVPAPI::Replace(std::make_unique<LaidOutBoards>(IPVPAPI::Instance(), std::move(reply)));
        PVPLeaderboardView::Present({});
        const Ref<GameObject> view = driver.WaitFor("PVPLeaderboardView");
        view->GetComponent<PVPLeaderboardView>()->GlobalButtonTapped();
        driver.Advance(1);
        return Driver::Find("PVPLeaderboardView/List/Viewport/Rows/PVPLeaderboardMyItemView");
    }
};

TEST_F(PVPMatchViewsTest, APassWearersCardShowsTheGoldFrameAndTheNameInThePasssStyle) {
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(PVPManager::Instance().CurrentMatch());
    ASSERT_TRUE(opponent);
    opponent->latestPurchasedSeasonId = -1;
    PVPResultsView::Present(0, {});
    driver.WaitFor("PVPResultsView");
    driver.Advance(1);

    EXPECT_TRUE(Driver::Shown("Pair/Opponent/PassFrame"));
    EXPECT_TRUE(Driver::Shown("Pair/Opponent/Names/PassName"));
    EXPECT_FALSE(Driver::Shown("Pair/Opponent/Names/Name"));
    EXPECT_EQ(Driver::Texts("Pair/Opponent/Names/PassName"), opponent->name);

    EXPECT_FALSE(Driver::Shown("Pair/Player/PassFrame")) << "the player has bought no pass";
    EXPECT_FALSE(Driver::Shown("Pair/Player/Names/PassName"));
    EXPECT_TRUE(Driver::Shown("Pair/Player/Names/Name"));
}

// The results stood four seconds and more with no button, and a loss at no points said "-1" all the same.
TEST_F(PVPMatchViewsTest, TheResultsOfferTheirButtonAtOnceWhichLeadsToTheOutcomeAndThenCloses) {
    PVPResultsView::Present(0, {});
    driver.WaitFor("PVPResultsView");
    driver.Advance(0.5f);
    ASSERT_TRUE(Driver::Shown("PVPResultsView/Okay"));
    EXPECT_FALSE(Driver::Shown("Outcome/Won") || Driver::Shown("Outcome/Lost"));
    driver.Tap("PVPResultsView/Okay");
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("Outcome/Won") || Driver::Shown("Outcome/Lost")) << "the button goes to the outcome";
    EXPECT_FALSE(Driver::Shown("Outcome/Lost/Points")) << "a match that moved no points shows none taken";
    driver.Tap("PVPResultsView/Okay");
    driver.WaitGone("PVPResultsView");
}

// The results waited behind the room change's cover for their pictures of the match's room, seconds with nothing to
// press: they are in reach at once wherever the home stood, each frame shows the room's own picture until its picture
// for the results comes, and the home stands in its room again, even when the results were closed before then.
TEST_F(PVPMatchViewsTest, TheResultsAreInReachAtOnceAndTheirRoomsPicturesComeInBesideThem) {
    // The dialog's own pop, with a few frames to spare.
    constexpr int kFramesToReach = 30;
    const int64_t matchRoom = PVPManager::Instance().CurrentMatch()->expansionId;
    const std::array<const char*, 2> frames = {"Pair/Player/Frame", "Pair/Opponent/Frame"};
    const auto pictured = [&] {
        return std::ranges::all_of(frames, [](const char* frame) {
            const Ref<GameObject> room = Driver::Find(Concat(frame, "/Room"));
            return room && room->GetComponent<RawImage>()->GetTexture() && !Driver::Shown(Concat(frame, "/Waiting"));
        });
    };
    const struct {
        const char* trace;
        int64_t shown;
        bool closedAtOnce;
    } cases[] = {
        {"from the player's own room", UserRooms().LatestExpansionID(), false},
        {"from the match's room", matchRoom, false},
        {"closed before the pictures came", UserRooms().LatestExpansionID(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        driver.Run(Concat("visit ", c.shown));
        PVPResultsView::Present(0, {});
        int frame = 0;
        for (; frame < kFramesToReach; ++frame) {
            driver.Step();
            const Ref<GameObject> okay = Driver::Find("PVPResultsView/Okay");
            if (okay && Driver::CanBeTapped(*okay)) {
                break;
            }
        }
        ASSERT_LT(frame, kFramesToReach) << "the results' button was out of reach";
        if (c.closedAtOnce) {
            driver.Tap("PVPResultsView/Okay");
            driver.Advance(0.5f);
            driver.Tap("PVPResultsView/Okay");
            driver.WaitGone("PVPResultsView");
        } else {
            driver.WaitUntil(
                [&] {
                    for (const char* card : frames) {
                        const bool drawn = Driver::Shown(Concat(card, "/Room"));
                        const Ref<GameObject> standIn = Driver::Find(Concat(card, "/StandIn"));
                        EXPECT_TRUE(drawn || (standIn && Driver::Pictures(*standIn) != "")) << card << " stood empty";
                    }
                    return pictured();
                },
                "both rooms' pictures");
        }
        driver.WaitUntil([] { return !Driver::Shown("SceneBlocker"); }, "the room change's cover to go");
        EXPECT_EQ(HomeController::Instance()->ActiveExpansionID(), c.shown);
        if (!c.closedAtOnce) {
            driver.Tap("PVPResultsView/Okay");
            driver.Advance(1);
            driver.Tap("PVPResultsView/Okay");
            driver.WaitGone("PVPResultsView");
        }
    }
}

TEST_F(PVPMatchViewsTest, TheRemindingBriefOfAMatchUnderWayShowsTheOpponentOffersNoSearchAndCanBeClosed) {
    OpenTheBriefUnread(driver, true);
    EXPECT_FALSE(Driver::Shown("PVPRequirementsView/Start"));
    EXPECT_TRUE(Driver::Shown("Opponent/RealAvatar"));
    EXPECT_EQ(Driver::Texts("Opponent/Names/Name"), GetOpponent(PVPManager::Instance().CurrentMatch())->name);
    driver.Tap("PVPRequirementsView/Close");
    driver.WaitGone("PVPRequirementsView");
}

TEST_F(PVPMatchViewsTest, TheMatchesCardPointsAtItsWayInUntilThePlayerFirstTakesIt) {
    SetSavedTutorial(Tutorials::PVPEnterEpisode, false);
    EpisodeView::Present(0, kPVPTab);
    driver.WaitFor("Active/Buttons/Enter");
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("Active/Buttons/Enter/EnterHint"));
    driver.Tap("Active/Buttons/Enter");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::PVPEnterEpisode));
    EXPECT_FALSE(Driver::Shown("Active/Buttons/Enter/EnterHint"));
}

// The card's crown did nothing before the player first went into a match's room, and looked as ready as ever; once
// greyed, a press still did nothing and said nothing.
TEST_F(PVPMatchViewsTest, TheCardsRewardsButtonStandsGreyedAndSaysWhenItOpensUntilThePlayerFirstGoesIntoAMatch) {
    SetSavedTutorial(Tutorials::PVPEnterEpisode, false);
    EpisodeView::Present(0, kPVPTab);
    driver.WaitFor("Active/Buttons/Enter");
    driver.Advance(1);
    const auto greyed = [] { return Driver::Find("Top/Rewards")->GetComponent<Graphic>()->IsGrey(); };
    EXPECT_TRUE(greyed());
    driver.Tap("Top/Rewards");
    driver.Advance(1);
    EXPECT_EQ(Driver::Texts("FloatingTextWhite"), Localize("PVP:OPENS_AFTER_FIRST_DUEL"));
    EXPECT_FALSE(Driver::Find("PVPRewardMeterView")) << "the rewards open before the first match";
    UserTutorials().Complete(Tutorials::PVPEnterEpisode);
    PVPManager::DataUpdated().Invoke();
    EXPECT_FALSE(greyed());
    driver.Tap("Top/Rewards");
    driver.WaitFor("PVPRewardMeterView");
}

// The everyone board lists the backend's fifty and then the player, thousands of places down: their row stays at the
// foot of the list in sight, with their name and rank, without a scroll.
TEST_F(PVPMatchViewsTest, ThePlayersOwnRowFarDownTheSeasonsBoardStaysInSightAtTheFootOfTheList) {
    const Ref<GameObject> own = OpenTheGlobalBoard(BoardWithThePlayerAt(50, 51, 18930));
    ASSERT_TRUE(own) << "the player's row is built\n" << Driver::Tree();
    ExpectPinnedAtTheFoot(*own, kViewport);
    EXPECT_EQ(Driver::Texts("PVPLeaderboardMyItemView/Rank/Value"), "18,930");
    EXPECT_EQ(Driver::Texts("PVPLeaderboardMyItemView/Name"), "Marigold");
}

// Fifth on the board, the player's row is the list's second and in view: it stands under the first and moves with the
// list as it is scrolled, like the others.
TEST_F(PVPMatchViewsTest, ThePlayersOwnRowNearTheTopOfTheSeasonsBoardScrollsWithTheList) {
    const Ref<GameObject> own = OpenTheGlobalBoard(BoardWithThePlayerAt(50, 5));
    ASSERT_TRUE(own);
    EXPECT_EQ(Driver::Texts("PVPLeaderboardMyItemView/Rank/Value"), "5");
    const Ref<GameObject> rows = Driver::Find("PVPLeaderboardView/List/Viewport/Rows");
    const Ref<GameObject> first = rows->ChildObjects().front();
    ExpectToScrollWithTheList(driver, *own, *first, *rows, kViewport);
}

} // namespace
} // namespace velmora::test
