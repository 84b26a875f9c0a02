/*
 * Checks the level runner from its text parsing up to whole batches played in a running game. The
 * plain tests call static helpers, while the fixture's tests launch with the debug tools on and
 * open the panel. A batch reports each finished game through a static event, and the collected
 * outcomes are compared with single games played by a bot on the same seeds. The remaining tests
 * cover where the panel stands, preview pictures, game speed and refused input.
 */
#include "tools/debug/PuzzleEditorBehaviour.h"

#include "app/control/ApplicationController.h"
#include "config/player/PlayerLives.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Time.h"
#include "engine/graphics/Bitmap.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/tutorial/Tutorial.h"
#include "puzzle/tutorial/TutorialComponentDialog.h"
#include "puzzle/tutorial/TutorialStep.h"
#include "services/device/DeviceUtils.h"
#include "support/GameFixture.h"
#include "ui/dialogs/Dialog.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kLevel = 12;
// The runs of a batch are matched with the seeds from 1 up to this number.
constexpr int kRuns = 10;
/// A level of the player's schedule whose tip stands low on the screen and waits for its button.
constexpr int kLevelWithATip = 17;
constexpr int kRunsWithATip = 2;

// Levels count from 1 and the list from 0. A level outside the schedule throws, because at checks
// its range.
int PuzzleIdOfLevel(int level) {
    return PuzzleManager::PuzzleIdsInOrder(PuzzleManager::PlayerSchedule()).at(level - 1);
}

// Screen y grows upwards here, so a centre above half the height is in the upper half.
bool StandsInTheUpperHalf(const Component& panel) {
    return RectUtility::ScreenBounds(RectTransform::Of(panel)).Center().y > Screen::Size().y / 2;
}

std::vector<int> LevelsOf(const PuzzleEditorBehaviour::Batch& batch) {
    std::vector<int> levels;
    for (const PuzzleEditorAction& action : batch.actions) {
        levels.push_back(action.level);
    }
    return levels;
}

// The levels read before a bad entry are kept, and the problem text tells that reading stopped:
// 3,x,5 gives level 3 and a problem, and never gets to 5.
TEST(PuzzleEditorBehaviour, ReadsABatchOfLevelsAndRangesAndStopsAtTheFirstEntryThatIsNoNumber) {
    struct Case {
        const char* text;
        std::vector<int> levels;
        bool fails = false;
    };
    // Some odd entries are no problem: a backwards range such as 5-2 gives nothing, a third part
    // as in 2-3-9 is ignored, and level 0 is dropped. An empty entry counts as no number, which is
    // why a trailing comma and a leading minus fail.
    const Case cases[] = {
        {"3,7-9", {3, 7, 8, 9}}, {" 4 - 4 ", {4}},     {"5-2", {}},       {"2-3-9", {2, 3}}, {"0,6", {6}},
        {"-1", {}, true},        {"3,x,5", {3}, true}, {"3,", {3}, true}, {"1-b", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PuzzleEditorBehaviour::Batch batch = PuzzleEditorBehaviour::ParseBatch(c.text, 10);
        EXPECT_EQ(LevelsOf(batch), c.levels);
        EXPECT_EQ(!batch.problem.empty(), c.fails) << batch.problem;
        for (const PuzzleEditorAction& action : batch.actions) {
            // The second argument of ParseBatch becomes the requested number of runs of each
            // action.
            EXPECT_EQ(action.requested, 10);
        }
    }
}

TEST(PuzzleEditorBehaviour, SplitsADebugLevelIdIntoItsSandboxAndLevel) {
    // The split is not at a fixed digit: 12345 gives 123 and 45, as dividing by 100 would, while
    // 21007 gives 21 and 7, as dividing by 1000 would. The id 999 gives sandbox 1 and level 1.
    const std::tuple<int, int, int> cases[] = {{999, 1, 1}, {1000, 1, 0}, {12345, 123, 45}, {21007, 21, 7}};
    for (const auto& [id, sandbox, level] : cases) {
        int gotSandbox = 0;
        int gotLevel = 0;
        PuzzleEditorBehaviour::ParseLevel(id, gotSandbox, gotLevel);
        EXPECT_EQ(std::pair(gotSandbox, gotLevel), std::pair(sandbox, level)) << id;
    }
}

TEST(PuzzleEditorBehaviour, NamesAPreviewAfterItsLevelAndTheOrientation) {
    PuzzleMessage puzzle;
    puzzle.id = 812;
    EXPECT_EQ(PuzzleEditorBehaviour::PreviewFileName(puzzle, false), "previewImages/preview812.png");
    EXPECT_EQ(PuzzleEditorBehaviour::PreviewFileName(puzzle, true), "previewImages/preview812_portrait.png");
}

/// The runner in a real window's game, and the win-rate tool's way of playing a level once in a fresh game.
class LevelRunnerTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchOptions options = DefaultOptions();
        options.settings["DEBUG_TOOLS"] = "1";
        Launch(options);
    }

    /// As the win-rate tool plays one game of a level: a fresh game seeded with the run's number.
    bool WinRatesGame(int level, int seed) {
        LaunchOptions options = DefaultOptions();
        options.seed = seed;
        options.backend = "off";
        // Each seed gets a data folder of its own, so progress saved by one game cannot influence
        // the next.
        options.dataFolder /= Concat("winrates-", seed);
        Start(options);
        PuzzleDriver puzzle(driver);
        puzzle.WaitForApplication();
        // The seed is set before the puzzle is entered, so that whatever is drawn at random while
        // the level is set up already follows it.
        PuzzleEditorBehaviour::SeedRun(seed);
        puzzle.EnterPuzzle(PuzzleIdOfLevel(level), level, seed);
        puzzle.PlayBot(200);
        return GameController::Instance().Flow().IsWon();
    }
};

TEST_F(LevelRunnerTest, ABatchPlaysEachRunOnTheBoardsOwnMovesAndWinsAsTheWinRateToolDoesOnTheSameSeeds) {
    const Ref<PuzzleEditorBehaviour> runner = PuzzleEditorBehaviour::Open();
    ASSERT_TRUE(runner);
    std::vector<bool> outcomes;
    // The handler is kept in a variable so that the same one can be removed later. It is added
    // before the batch starts, so the first game is counted too.
    const Action<bool> note = [&outcomes](bool won) { outcomes.push_back(won); };
    GameController::OnAutoPlayGameCompleted() += note;
    runner->RunActions(Concat(kLevel), kRuns);
    // Reaching the total is not enough: auto play must also have been switched off, which marks
    // the end of the batch.
    ASSERT_TRUE(driver.TryWaitUntil([&] { return runner->Total() == kRuns && !PuzzleConfig::IsAutoPlay(); }, 900));
    // The handler writes to a local vector by reference, so it must be gone before this test ends.
    GameController::OnAutoPlayGameCompleted() -= note;

    ASSERT_EQ(outcomes.size(), size_t(kRuns));
    EXPECT_EQ(runner->Won(), std::ranges::count(outcomes, true));
    EXPECT_EQ(runner->Actions()->front().completed, kRuns);
    EXPECT_TRUE(Driver::Find("LevelRunnerPanel/Status"));
    for (int seed = 1; seed <= kRuns; ++seed) {
        // Seeds start at 1 and outcomes at 0, so seed 1 is compared with the first outcome. Each
        // call starts another game, so the runner is not used from here on.
        EXPECT_EQ(WinRatesGame(kLevel, seed), outcomes[seed - 1]) << "seed " << seed;
    }
}

TEST_F(LevelRunnerTest, ABatchGoesOnThroughALevelWhoseTipWaitsForItsButtonAsTheWinRateToolDoes) {
    const Ref<PuzzleEditorBehaviour> runner = PuzzleEditorBehaviour::Open();
    ASSERT_TRUE(runner);
    std::vector<bool> outcomes;
    const Action<bool> note = [&outcomes](bool won) { outcomes.push_back(won); };
    GameController::OnAutoPlayGameCompleted() += note;
    // The lives are read before the batch, to compare with after it.
    const int lives = UserLives().Energy();
    runner->RunActions(Concat(kLevelWithATip), kRunsWithATip);
    ASSERT_TRUE(
        driver.TryWaitUntil([&] { return runner->Total() == kRunsWithATip && !PuzzleConfig::IsAutoPlay(); }, 300));
    GameController::OnAutoPlayGameCompleted() -= note;

    ASSERT_EQ(outcomes.size(), size_t(kRunsWithATip));
    // Home must be reached without a tap from the test, within ten seconds of the batch's end.
    EXPECT_TRUE(driver.TryWaitUntil(
        [] { return ApplicationController::Instance().State() == ApplicationControllerState::Home; }, 10))
        << "the finished level has no way out of its own";
    EXPECT_EQ(UserLives().Energy(), lives) << "the runner's games are not the player's";
    for (int seed = 1; seed <= kRunsWithATip; ++seed) {
        EXPECT_EQ(WinRatesGame(kLevelWithATip, seed), outcomes[seed - 1]) << "seed " << seed;
    }
}

TEST_F(LevelRunnerTest, ARunsGameIsNotKeptToComeBackAsThePlayersOwnAtTheNextLaunch) {
    const Ref<PuzzleEditorBehaviour> runner = PuzzleEditorBehaviour::Open();
    ASSERT_TRUE(runner);
    runner->RunActions(Concat(kLevel), 1);
    // Three moves put the game well under way, a point at which there is progress that could have
    // been saved.
    ASSERT_TRUE(driver.TryWaitUntil(
        [] { return GameController::IsInstantiated() && GameController::Instance().State().movesMade >= 3; }, 60));
    EXPECT_FALSE(PuzzleManager::Instance().LoadSavedPuzzleFromCache());
}

TEST_F(LevelRunnerTest, ThePanelStandsInTheHalfThatATipLeavesSoThatTheTipsButtonTakesThePlayersTap) {
    const Ref<PuzzleEditorBehaviour> runner = PuzzleEditorBehaviour::Open();
    ASSERT_TRUE(runner);
    // Without a tip the panel stands in the lower half, and it must return there once the tip is
    // closed.
    EXPECT_FALSE(StandsInTheUpperHalf(*runner));
    PuzzleDriver puzzle(driver);
    puzzle.EnterPuzzle(PuzzleIdOfLevel(kLevelWithATip), kLevelWithATip, 1);
    // The tip appears some time after the puzzle is entered, and the step and its dialog can be
    // read only once it is waiting.
    ASSERT_TRUE(driver.TryWaitUntil(&PuzzleDriver::WaitsForTutorialDialog, 30));
    const Ref<TutorialStep> step = GameController::Instance().Game().GetTutorial()->CurrentStep();
    ASSERT_TRUE(step && step->dialog && step->dialog->dialog);
    // The panel is given a moment to move out of the way after the tip has appeared.
    driver.Advance(0.1f);
    // The test asks for opposite halves and does not name one, so it would also hold for a tip
    // placed high on the screen.
    EXPECT_NE(StandsInTheUpperHalf(*runner), StandsInTheUpperHalf(*step->dialog->dialog));
    // Fails, naming what took the tap, if the panel lies over the button.
    puzzle.CloseTutorialDialog();
    driver.Advance(1);
    EXPECT_FALSE(StandsInTheUpperHalf(*runner));
}

/// Of the pixels of a picture, the share that is not black.
double LitShare(const Bitmap& picture) {
    int lit = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const uint8_t* pixel = picture.At(x, y);
            // The sum is taken before the comparison, and the comparison adds 1 or 0. Just the
            // first three bytes of a pixel count, so an opaque black pixel is still black.
            lit += pixel[0] + pixel[1] + pixel[2] > 0;
        }
    }
    return static_cast<double>(lit) / (picture.Width() * picture.Height());
}

TEST_F(LevelRunnerTest, APreviewWithoutAWindowPicturesTheBoardAndIsWrittenOnlyIntoAFolderThatIsThere) {
    const Ref<PuzzleEditorBehaviour> runner = PuzzleEditorBehaviour::Open();
    ASSERT_TRUE(runner);
    PuzzleDriver puzzle(driver);
    puzzle.EnterPuzzle(PuzzleIdOfLevel(kLevel), kLevel, 1);
    driver.Advance(3);
    const Files::Path folder = DefaultOptions().dataFolder / "runner";
    std::filesystem::create_directories(folder);
    const Files::Path workingFolder = std::filesystem::current_path();
    // The preview's name is a relative path, so the file lands under the working folder. The test
    // moves that to a folder of its own, which has no previewImages folder yet.
    std::filesystem::current_path(folder);
    const Files::Path preview =
        folder / PuzzleEditorBehaviour::PreviewFileName(*GameController::Instance().Puzzle(),
                                                        DeviceUtils::IsGamePortraitOrientation());

    runner->SavePreviewImage();
    // The picture is not expected right after the call, but two frames later.
    driver.Step(2);
    EXPECT_FALSE(Files::Exists(preview.parent_path())) << "a missing folder is not made";
    EXPECT_TRUE(Logged("could not be written"));

    // The same call is made again with the folder in place, so the folder is the one thing that
    // differs from the failed attempt.
    std::filesystem::create_directory(preview.parent_path());
    runner->SavePreviewImage();
    driver.Step(2);
    // The working folder belongs to the whole process. It is put back before the assertions below,
    // which could otherwise end the test and leave later tests in the wrong place.
    std::filesystem::current_path(workingFolder);
    const std::optional<Bytes> file = Files::Read(preview);
    ASSERT_TRUE(file);
    const std::optional<Bitmap> picture = Bitmap::Decode(*file);
    ASSERT_TRUE(picture);
    EXPECT_GT(LitShare(*picture), 0.5) << "the board, not a black picture";
}

TEST_F(LevelRunnerTest, SlowingDownTwiceReturnsToTheRulesetsOwnSpeed) {
    const Ref<PuzzleEditorBehaviour> runner = PuzzleEditorBehaviour::Open();
    ASSERT_TRUE(runner);
    // The first call slows the game and the second undoes it, going back to the configured speed
    // and not to a fixed 1.
    runner->SlowDown();
    EXPECT_FLOAT_EQ(Time::TimeScale(), PuzzleEditorBehaviour::kSlowTimeScale);
    runner->SlowDown();
    EXPECT_FLOAT_EQ(Time::TimeScale(), PuzzleConfig::GameplayTimeScale());
}

TEST_F(LevelRunnerTest, ABadNumberOfRunsOrALevelThatDoesNotExistIsReportedAndNothingStarts) {
    const Ref<PuzzleEditorBehaviour> runner = PuzzleEditorBehaviour::Open();
    ASSERT_TRUE(runner);
    // The text is a valid number, so it passes the parser and is refused because no such level
    // exists.
    runner->RunActions("100000", 3);
    EXPECT_FALSE(PuzzleConfig::IsAutoPlay());
    EXPECT_TRUE(Logged("There is no level 100000"));
    runner->RunActions("4,x", 3);
    EXPECT_FALSE(PuzzleConfig::IsAutoPlay());
    ASSERT_TRUE(runner->Actions());
    // Level 4 was read before the bad entry and stays in the list, but nothing is played while the
    // batch has a problem.
    EXPECT_EQ(runner->Actions()->size(), 1U);
    driver.Advance(1);
    EXPECT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Home);
}

} // namespace
} // namespace velmora::test
