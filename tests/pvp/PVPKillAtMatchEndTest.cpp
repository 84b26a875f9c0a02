#include "app/state/SaveNow.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/scene/ComponentSearch.h"
#include "messages/events/RewardMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/user/UserStateMessage.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/views/PVPRewardMeterView.h"
#include "support/GameFixture.h"
#include "support/KillFrames.h"
#include "support/MatchDays.h"

#include <algorithm>
#include <filesystem>

namespace velmora::test {
namespace {

/// The frames after the match's day has run out at which the short form kills the game: before its end is fetched,
/// while its results and its rewards are paid and shown, and well after; the kill sweep's full form kills at each one.
/// Each frame is a test of its own, since each is two launches of the real game.
std::vector<int> Frames() {
    return KillFrames({0, 1, 2, 4, 8, 30, 120});
}
constexpr int kPointsBefore = 10;

/// A level-60 player past the matches' introductions, paired by the local backend at noon of a match day, whose match's
/// day is then run out; the game is killed at the frame that the test is given.
class PVPKillAtMatchEndTest : public GameFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {}

    static LaunchOptions Options(std::string_view what, int frame) {
        LaunchOptions options = AtNoonOnTheLocalBackend();
        options.dataFolder /= Concat(what, "-", frame);
        return options;
    }

    /// The game of the last launch may still be writing its folder; what it leaves is the test run's to clear.
    static void Forget(const LaunchOptions& options) {
        std::error_code ignored;
        std::filesystem::remove_all(options.dataFolder, ignored);
    }

    static int RewardsPaid(std::string_view category) {
        return static_cast<int>(std::ranges::count_if(
            Saved().recentRewards, [category](const auto& reward) { return reward->category == category; }));
    }

    void ArrivePaired(const LaunchOptions& options) {
        Forget(options);
        Launch(options);
        SetSavedLevel(60);
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::PVPEpisodeView,
                                         Tutorials::PVPReward, Tutorials::GDTIntro}) {
            UserTutorials().Complete(tutorial);
        }
        ASSERT_TRUE(PairByTheLocalBackend(driver));
    }

    static PVPManager& Manager() { return PVPManager::Instance(); }
};

TEST_P(PVPKillAtMatchEndTest, AKillAtAnyFrameOfTheMatchsEndScoresItAndPaysItsRewardsExactlyOnce) {
    const int frame = GetParam();
    LaunchOptions options = Options("match-end", frame);
    ArrivePaired(options);
    ASSERT_FALSE(HasFatalFailure());
    Manager().UserEvent()->points = kPointsBefore;
    SaveNow();
    driver.Run("match finish");
    driver.Step(frame);
    Kill();
    options.now = Clock::UnixSeconds() + 1;
    Launch(options);
    driver.Run("popups");
    driver.Run("match end");
    driver.Run("popups");

    const Ptr<UserPVPMatchMessage> match = Manager().CurrentMatch();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->state, PVPMatchState::Completed);
    const int won = Manager().UserEvent()->matchesWon;
    EXPECT_LE(won, 1);
    EXPECT_EQ(Manager().UserEvent()->lifetimeWins, won);
    EXPECT_EQ(Manager().Points(), won == 1 ? kPointsBefore + 3 : kPointsBefore - 1) << "scored once";
    EXPECT_EQ(RewardsPaid("PVPWin"), 1);
    Forget(options);
}

TEST_P(PVPKillAtMatchEndTest, AKillAtAnyFrameOfAMeterRewardsClaimPaysItOnceWhetherBeforeOrAfter) {
    const int frame = GetParam();
    LaunchOptions options = Options("meter-claim", frame);
    ArrivePaired(options);
    ASSERT_FALSE(HasFatalFailure());
    const Ptr<PVPRewardMessage> tier = Manager().ActiveEvent()->rewards.front();
    Manager().UserEvent()->points = tier->levelReward->level;
    SaveNow();
    driver.Run("match meter");
    driver.WaitFor("PVPRewardMeterView");
    driver.Advance(2);
    const auto items = FindObjectsOfType<PVPRewardMeterItemView>();
    const auto claimable = std::ranges::find_if(items, [](const auto& item) { return item->CanClaim(); });
    ASSERT_NE(claimable, items.end());
    (*claimable)->CollectButtonTapped();
    driver.Step(frame);
    if (Driver::Find("EventRewardView/Next")) {
        driver.Tap("EventRewardView/Next");
    }
    driver.Step(frame);
    Kill();
    options.now = Clock::UnixSeconds() + 1;
    Launch(options);
    const bool claimed = Manager().UserEvent()->claimedRewards[tier->levelReward->level];
    EXPECT_EQ(RewardsPaid("PVP"), claimed ? 1 : 0) << "a claim is saved with its pay, or neither";
    Manager().ClaimReward(0);
    EXPECT_EQ(RewardsPaid("PVP"), 1);
    Forget(options);
}

INSTANTIATE_TEST_SUITE_P(AtFrame, PVPKillAtMatchEndTest, testing::ValuesIn(Frames()),
                         [](const auto& test) { return Concat("frame_", test.param); });

} // namespace
} // namespace velmora::test
