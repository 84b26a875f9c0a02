#include "app/backend/Tracker.h"
#include "app/control/ApplicationController.h"
#include "driver/PuzzleDriver.h"
#include "engine/core/Time.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleGame.h"
#include "support/TeamPlayerFixture.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestManager.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kBots = 10;

/// A leader whose team, with ten bot members, is in a running contest, against a backend whose debug calls are on.
class TeamContestResumeTest : public TeamPlayerFixture {
protected:
    void SetUp() override {
        setenv("VELMORA_CONTEST_DEBUG", "1", 1);
        TeamPlayerFixture::SetUp();
        CreateTeam("Lamplighters");
        for (int bot = 0; bot < kBots; ++bot) {
            const auto added = New<std::optional<bool>>();
            TeamContestAPI::Instance().DebugUpdate(
                0, 0, -1, "addBotMember", [added] { *added = true; }, [added](std::string) { *added = false; });
            driver.WaitUntil([added] { return added->has_value(); }, "a bot member");
            ASSERT_TRUE(**added);
        }
        TeamListener::Instance().Reload();
        driver.WaitUntil([] { return TeamListener::Instance().Team()->members.size() > kBots; }, "the bots");
        Manager().Enroll();
        WaitForContest(TeamContestState::Pending);
        Clock::Simulate(Clock::UnixSeconds() + 10);
        Server().RunTimedWork();
        WaitForContest(TeamContestState::Active);
    }

    void TearDown() override { unsetenv("VELMORA_CONTEST_DEBUG"); }

    static TeamContestManager& Manager() { return TeamContestManager::Instance(); }
    static Ptr<ActiveTeamContestLevelAttempt> SavedAttempt() { return App::State()->activeTeamContestAttempt; }
    static bool InGame() { return ApplicationController::Instance().State() == ApplicationControllerState::Game; }

    void WaitForContest(TeamContestState state) {
        driver.WaitUntil(
            [state] {
                const Ptr<TeamContest> contest = Manager().Current();
                if (contest && contest->State() == state) {
                    return true;
                }
                Manager().Reload();
                return false;
            },
            "the contest's state");
    }

    /// The state of the player's latest attempt at the level, as the backend has it now.
    int MyAttemptState(int level) {
        Manager().SetCurrent(nullptr);
        Manager().Reload();
        driver.WaitUntil([] { return Manager().Current() != nullptr; }, "the contest");
        for (const auto& attempt : Manager().Current()->AttemptsForLevel(level)) {
            if (attempt->playerID == Tracker::State()->NumericUserID()) {
                return attempt->state;
            }
        }
        return -1;
    }

    /// Starts the contest's level from its start dialog, as the level's node does, and plays a move.
    void PlayLevel(int index) {
        Manager().PlayLevel(index);
        driver.Tap("LevelStartDialogLandscape/Play");
        puzzle.WaitForLevelStart();
        puzzle.Settle();
        ASSERT_TRUE(SavedAttempt()) << "the level's start was taken";
        puzzle.PlayBot(1);
    }

    /// The game is killed in the level and started again that many seconds later.
    void KilledAndBackAfter(int64_t seconds) {
        LaunchOptions options = Options();
        options.now = Clock::UnixSeconds() + seconds;
        Kill();
        Start(options);
        driver.Advance(8);
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        WaitForContest(TeamContestState::Active);
        driver.Advance(2);
    }

    PuzzleDriver puzzle{driver};
};

// A kill leaves the attempt saved. A level that comes back with the game is still being played: its result is the one
// that the player goes on to earn. One that is too old to come back is sent as abandoned once the contest is loaded.
TEST_F(TeamContestResumeTest, ALevelLeftByAKillIsSentAsAbandonedAfterTheFirstReloadUnlessItResumes) {
    PlayLevel(0);
    KilledAndBackAfter(60);
    ASSERT_TRUE(InGame()) << "a level begun a minute ago comes back";
    EXPECT_TRUE(SavedAttempt());
    EXPECT_FALSE(Manager().UpdatePending()) << "nothing is sent for the level in play";
    EXPECT_EQ(MyAttemptState(0), static_cast<int>(TeamContestAttemptState::InProgress));
    puzzle.WinWithBot();
    driver.WaitUntil([] { return !SavedAttempt(); }, "the result to be taken");
    EXPECT_EQ(MyAttemptState(0), static_cast<int>(TeamContestAttemptState::Won));
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitUntil([] { return !InGame(); }, "the way home");

    PlayLevel(1);
    KilledAndBackAfter(TeamContestManager::MaxAttemptDuration + 60);
    EXPECT_FALSE(InGame()) << "an attempt older than its limit never comes back";
    driver.WaitUntil([] { return !SavedAttempt(); }, "the abandoned result to be sent");
    EXPECT_NE(MyAttemptState(1), static_cast<int>(TeamContestAttemptState::InProgress));
}

// The contest's end over a contest level whose game has no goal any more, as one being taken down, or whose level
// never got under way: its OK, pressed by the back key, closes it and ends nothing, rather than failing on the goal.
TEST_F(TeamContestResumeTest, TheContestsEndOverAGameWithNoGoalClosesByTheBackKeyAndEndsNothing) {
    PlayLevel(0);
    GameController::Instance().Game().DestroyObjects();
    Manager().EndActiveGameIfAny(0);
    driver.WaitFor("MessageDialog/Positive");
    driver.Back();
    driver.WaitGone("MessageDialog");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("LevelLoseUpsellDialog")) << "no level's end for a game with nothing to end";
}

} // namespace
} // namespace velmora::test
