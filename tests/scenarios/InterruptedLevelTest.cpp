/*
 * Plays a puzzle level part of the way, ends the run, starts the game again and compares what
 * comes back with what was noted before. The fixture supplies the shared steps: StartLevel leaves
 * a settled board, StartAgain brings the game up past the splash, and WinAndGoHome finishes a
 * resumed level. The tests then compare the board text, the lives and the tutorial steps left. The
 * last test stays out of levels and checks that single changes to the player's wallet and lives
 * survive a kill one step later.
 */
#include "app/backend/ClientEventData.h"
#include "app/control/ApplicationController.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerWallet.h"
#include "driver/PuzzleDriver.h"
#include "messages/puzzle/TutorialMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tutorial/Tutorial.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"
#include "ui/splash/SplashScreen.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kFirstUntaughtLevel = 5;
constexpr int kMaxLives = 5;

class InterruptedLevel : public GameFixture {
protected:
    void StartLevel(int level = kFirstUntaughtLevel) {
        DebugLevels::SetLevel(level);
        PressPlay(driver);
        driver.Tap("LevelStartDialogLandscape/Play");
        puzzle.WaitForLevelStart();
        puzzle.Settle();
    }

    /// Starts the game again on the same folder, some seconds later, and lets a saved level resume.
    void StartAgain(int64_t secondsLater = 0) {
        // The clock has to move before Start receives the options, so that the new run already
        // begins at the later time.
        LaunchOptions options = DefaultOptions();
        *options.now += secondsLater;
        Start(options);
        // A saved level opens only after the splash film, so InGame() would be too early right
        // after Start.
        driver.Advance(8);
    }

    static bool InGame() { return ApplicationController::Instance().State() == ApplicationControllerState::Game; }

    void WinAndGoHome() {
        puzzle.WinWithBot();
        driver.Tap("LevelWinDialogLandscape/Next");
        driver.WaitFor("PlayLevel");
    }

    PuzzleDriver puzzle{driver};
};

TEST_F(InterruptedLevel, AResumedLevelHoldsTheLifeItCostAndAWinNeverLeavesMoreThanTheMaximum) {
    const std::pair<const char*, int64_t> cases[] = {{"killed", 0}, {"killed and back after an hour", 3600}};
    for (const auto& [what, secondsLater] : cases) {
        SCOPED_TRACE(what);
        StartLevel();
        puzzle.PlayBot(1);
        ASSERT_EQ(UserLives().Energy(), kMaxLives - 1);
        Kill();
        StartAgain(secondsLater);
        ASSERT_TRUE(InGame());
        EXPECT_EQ(UserLives().Energy(), kMaxLives - 1);
        WinAndGoHome();
        // With 5 lives, starting leaves 4 and the win brings back 5, even after an hour away. The
        // second case also needs this full count, since it expects 4 again after its own start.
        EXPECT_EQ(UserLives().Energy(), kMaxLives);
    }
}

// The game's scene is built behind the splash's film for the title, but a level that opens again in its place would
// start, music and all, under the film.
TEST_F(InterruptedLevel, AResumedLevelStartsOnlyOnceTheSplashsFilmHasEnded) {
    StartLevel();
    puzzle.PlayBot(1);
    Kill();
    // StartAgain would advance 8 seconds at once and run past the moment checked here, when the
    // film has just ended.
    Start(DefaultOptions());
    ASSERT_TRUE(driver.TryWaitUntil([] { return SplashScreen::SplashComplete(); }, 10));
    EXPECT_FALSE(ApplicationController::IsInstantiated()) << "the level's scene was there before the film's end";
    driver.Advance(8);
    EXPECT_TRUE(InGame());
}

TEST_F(InterruptedLevel, ClosingTheGameAfterKeepPlayingResumesTheLevelWithItsLife) {
    StartLevel();
    puzzle.PlayBot(1);
    const std::string board = PuzzleDriver::Describe();
    driver.Back();
    driver.Tap("LevelPauseDialog/Exit");
    driver.Tap("LevelLoseUpsellDialog/KeepPlaying");
    driver.WaitGone("LevelLoseUpsellDialog");
    // There is no Kill before this restart, unlike in the other tests that resume a level.
    StartAgain();
    ASSERT_TRUE(InGame());
    EXPECT_EQ(PuzzleDriver::Describe(), board);
    EXPECT_EQ(UserLives().Energy(), kMaxLives - 1);
}

TEST_F(InterruptedLevel, AResumedTutorialLevelGoesOnFromTheStepItWasOn) {
    StartLevel(2);
    // Counts from the current step to the end: 3 steps at index 1 give 2. A resumed tutorial
    // holding just those 2 steps at index 0 would give 2 as well. Without a running tutorial the
    // result is 0.
    const auto stepsLeft = [] {
        const Ref<Tutorial> tutorial = LevelGame().GetTutorial();
        return tutorial && tutorial->InTutorial()
                   ? int(tutorial->tutorialMessage->steps.size()) - tutorial->CurrentStepIndex()
                   : 0;
    };
    puzzle.PlaySuggestedMove();
    puzzle.Settle();
    const int left = stepsLeft();
    const int taught = int(LevelGame().GetTutorial()->tutorialMessage->steps.size()) - left;
    ASSERT_GE(taught, 1);
    // A count of 0 would also match a resumed level with no tutorial, so at least one step must
    // remain.
    ASSERT_GE(left, 1);
    const std::string board = PuzzleDriver::Describe();
    Kill();
    StartAgain();
    ASSERT_TRUE(InGame());
    EXPECT_EQ(PuzzleDriver::Describe(), board);
    EXPECT_EQ(stepsLeft(), left);
}

TEST_F(InterruptedLevel, AChangeThatMattersOutlivesAKillBeforeTheTimedSave) {
    static constexpr int kBoost = 1750;
    // A boost without an entry in the saved items counts as 0.
    const auto boosts = [] {
        const auto found = Saved().puzzleItems.find(kBoost);
        return found == Saved().puzzleItems.end() ? 0 : found->second;
    };
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<int()> measure;
    };
    // The cases run in order on the same player, each on top of the changes before it, so the
    // expected value is measured after each change instead of being a fixed number.
    const Change changes[] = {
        {"gems spent", [] { UserWallet().SpendGems(30, ClientEventData("spend", "test")); },
         [] { return UserWallet().Gems(); }},
        {"gems for an action", [] { UserWallet().EarnGemsForUserAction("video", 5); },
         [] { return UserWallet().Gems(); }},
        {"coins", [] { UserWallet().SetCoins(UserWallet().Coins() - 100); }, [] { return UserWallet().Coins(); }},
        {"a life", [] { UserLives().AddEnergy(-1); }, [] { return UserLives().Energy(); }},
        {"a boost", [] { UserWallet().ApplyReward(kBoost, 2, "earn", "test"); }, boosts},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const int changed = change.measure();
        // This single step is all the time the game gets between the change and the kill.
        driver.Step();
        Kill();
        Launch();
        EXPECT_EQ(change.measure(), changed);
    }
}

} // namespace
} // namespace velmora::test
