/*
 * Plays small hand-written levels in the running game and checks moves, goals, endings, reshuffles
 * and touch handling. A test wraps a grid in level text with Level(), enters it through the puzzle
 * driver, moves by bot, swap or raw pointer input, and reads the outcome back through Game().
 * Input needs frames to take effect, so tests step, advance or settle before they check. The
 * parameterized suite at the end repeats one bot game for a range of rulesets.
 */
#include "driver/PuzzleDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/TestGrids.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/TargetPriorities.h"
#include "services/Hooks.h"
#include "support/BotGame.h"
#include "support/TestEngine.h"

#include "app/control/ApplicationController.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertyGlass.h"
#include "tools/levels/LevelFormat.h"
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// No swap lines up three here. A colour recurs two cells down its column, but the cells beside the
// gap hold other colours: between the two 1s of the first column stands a 3, with a 4 next to it.
constexpr std::string_view kNoMove = R"(
    1 2 3 4 1
    3 4 1 2 3
    1 2 3 4 1
    3 4 1 2 3
    1 2 3 4 1
    3 4 1 2 3)";

// Seven by seven, less the two # corners and the _, leaves 49 - 3 = 46 tiles, the number the
// wild-touch test expects. The dots fix no colour, so the fill can differ from one game to the
// next.
constexpr std::string_view kOpen = R"(
    # . . . . . #
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . _ . . .
    . . . . . . .)";

// The goal is passed as the attributes of the Goal element, so a caller can ask for a tile instead
// of a colour. The default of 500 pieces is out of reach in a few moves, which lets short games
// end for want of moves.
std::string Level(std::string_view grid, int moves, std::string_view goal = R"(color="1" amount="500")",
                  std::string_view ruleset = "Arctic") {
    return Format(R"(<Level id="900" ruleset="{0}" moves="{1}" colors="1 2 3 4" endGameUpsellItemId="1025">
                         <Goal {2}/><Grid>{3}</Grid>
                     </Level>)",
                  ruleset, moves, goal, grid);
}

class PlayLevel : public PuzzleLevelTest {
protected:
    /// Checks the board at every rest, and that no animation ran into its deadline.
    void PlayToTheEnd() {
        // Held through a pointer because the hook copies its capture: both copies then count into
        // the same number.
        const auto timeouts = New<int>(0);
        // The exchange installs the counting hook and hands back the previous one, which is put
        // back after the loop. Until then client events reach just this counter.
        const auto track = std::exchange(Hooks().addClientEvent, [timeouts](const std::string& category, const auto&) {
            *timeouts += category == "animationTimeout";
        });
        // The move comes first and the end is tested after it, so the body checks the rests from
        // which the game goes on.
        while (puzzle.PlaySuggestedMove() && !PuzzleDriver::IsOver()) {
            ASSERT_EQ(PuzzleDriver::FindViewFault(), "") << PuzzleDriver::Describe();
        }
        Hooks().addClientEvent = track;
        EXPECT_EQ(*timeouts, 0);
    }
};

TEST_F(PlayLevel, OutOfMovesThePlayerMayGoOnOrGiveUp) {
    puzzle.EnterText(Level(kOpen, 1));
    EXPECT_EQ(puzzle.PlayBot(), 1);
    // Pausing after the last move must not disturb the offer: the state is still Upsell two frames
    // later.
    Game().Flow().SetPaused(true);
    driver.Step(2);
    ASSERT_EQ(Game().Flow().FlowState(), GameFlowState::Upsell);

    driver.Tap("LevelLoseUpsellDialog/Buy");
    driver.WaitGone("LevelLoseUpsellDialog");
    // The purchase is worth five moves. The bot uses them up, which brings the same dialog back
    // for the Close below.
    EXPECT_EQ(puzzle.PlayBot(), 5);
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.WaitGone("LevelLoseUpsellDialog");
    EXPECT_EQ(Game().Flow().FlowState(), GameFlowState::Lost);
}

TEST_F(PlayLevel, APausedLevelTakesNoMovesAndCanBeLeft) {
    puzzle.EnterText(Level(kOneMoveGrid, 5));
    // Both calls come before any frame is stepped, so a pause taken back at once must leave the
    // level playing.
    Game().Flow().SetPaused(true);
    Game().Flow().SetPaused(false);
    driver.Step(2);
    ASSERT_TRUE(Game().Flow().IsPlaying());

    Game().Flow().SetPaused(true);
    driver.Step(2);
    // This is the swap that costs a move in the next test, so the count staying at 5 is due to the
    // pause and not to a swap without a match.
    puzzle.Drag({2, 1}, {2, 0});
    driver.Advance(1);
    EXPECT_EQ(Game().Moves().MovesLeft(), 5);
    Game().Flow().ShowEarlyExit(false);
    driver.Step(5);
    EXPECT_EQ(Game().Flow().FlowState(), GameFlowState::Lost);
}

TEST_F(PlayLevel, OnlyASwapThatMatchesCostsAMove) {
    puzzle.EnterText(Level(kOneMoveGrid, 5, R"(color="1" amount="3")"));
    const std::vector<std::string> before = PuzzleDriver::Rows();
    // Without a match the pieces go back, so the rows, the views and the move count must be as
    // before.
    puzzle.Swap({0, 4}, {1, 4});
    EXPECT_EQ(PuzzleDriver::Rows(), before);
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    EXPECT_EQ(Game().Moves().MovesLeft(), 5);

    // One match of three meets the whole goal, so the level is won with 5 - 1 = 4 moves left.
    puzzle.Swap({2, 1}, {2, 0});
    EXPECT_TRUE(Game().Flow().IsWon());
    EXPECT_EQ(Game().Moves().MovesLeftAtWin(), 4);
}

TEST_F(PlayLevel, ABoardWithoutMovesIsReshuffledForFree) {
    puzzle.EnterText(Level(kNoMove, 5));
    // The reshuffle has happened by the time the level is entered, before any move. The bot's one
    // move at the end shows that the new board can be played.
    EXPECT_GE(Game().State().reshuffleCount, 1);
    EXPECT_EQ(Game().Moves().MovesLeft(), 5);
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    EXPECT_EQ(puzzle.PlayBot(1), 1);
}

TEST_F(PlayLevel, ALevelKeepsItsBoardUntilAMoveIsMade) {
    puzzle.EnterText(Level(kOpen, 5));
    const std::vector<std::string> first = PuzzleDriver::Rows();
    puzzle.EnterText(Level(kOpen, 5));
    EXPECT_EQ(PuzzleDriver::Rows(), first);
    // A single move is enough to give up the kept board; the next entry of the same text must then
    // deal another.
    puzzle.PlayBot(1);
    puzzle.EnterText(Level(kOpen, 5));
    EXPECT_NE(PuzzleDriver::Rows(), first);
}

TEST_F(PlayLevel, AGoalThatTheBoardCannotYieldIsCreditedOnlyInArctic) {
    // The grid holds no Breakable tile, so the goal of two cannot be met by play. With the one
    // move spent, Arctic counts it as won while Candy offers more moves.
    for (const auto& [ruleset, end] : {std::pair("Arctic", GameFlowState::Won), {"Candy", GameFlowState::Upsell}}) {
        puzzle.EnterText(Level(kOpen, 1, R"(tile="Breakable" amount="2")", ruleset));
        puzzle.PlayBot();
        EXPECT_EQ(Game().Flow().FlowState(), end) << ruleset;
    }
}

TEST_F(PlayLevel, AKeepsakeIsCollectedOnceAllItsGlassIsGone) {
    puzzle.EnterText(R"(
        <Level id="900" ruleset="Arctic" goal="Glass" moves="5" colors="1 2 3 4 5">
          <Goal slot="Glass" glassType="Rectangle" amount="1"/>
          <goal><glass><collectiblesToAdd values="1"><keys width="1" height="2"/></collectiblesToAdd></glass></goal>
          <Key is="g" slot="Glass count=1"/>
          <Grid>
            . . . . .
            . g g . .
            . . . . .
            . . . . .
            . . . . .
            . . . . .
          </Grid>
        </Level>)");
    ASSERT_TRUE(Driver::Find("Glass Collectible"));
    for (int x : {1, 2}) {
        // On the second pass one of the two glass slots is already cleared, and the goal must
        // still be open.
        EXPECT_FALSE(Game().Goals().ReachedGoal());
        const Ref<Slot> slot = Game().Board().SlotAt(x, 1);
        // Clears the glass by hand instead of by a match. The count goes to zero before the goals
        // are told, so the update finds the slot already empty.
        slot->Property<SlotPropertyGlass>(SlotPropertyType::Glass)->message->count = 0;
        Game().Goals().UpdateGoalWithMatchAtSlot(slot, New<Match>());
    }
    puzzle.Settle();
    EXPECT_TRUE(Game().Flow().IsWon());
    EXPECT_FALSE(Driver::Find("Glass Collectible"));
}

TEST_F(PlayLevel, FireworksPreferNeededPiecesAndSpareSpecials) {
    puzzle.EnterText(Level(kOneMoveGrid, 5));
    PuzzleBoard& board = Game().Board();
    // Slot (2, 0) gets both the deprioritize mark and a bomb, and rates 303 for a firework against
    // 300 for (3, 0). The rocket rates the same slot 301.
    board.SlotAt(2, 0)->DeprioritizeFirework = true;
    board.GetTileFactory().Create(TileMessage::Special(SpecialTileType::Bomb), board.SlotAt(2, 0));
    EXPECT_EQ(Game().Priorities().PriorityForFirework(board.SlotAt(0, 0)), 200);
    EXPECT_EQ(Game().Priorities().PriorityForFirework(board.SlotAt(3, 0)), 300);
    EXPECT_EQ(Game().Priorities().PriorityForFirework(board.SlotAt(2, 0)), 303);
    EXPECT_EQ(Game().Priorities().PriorityForEspressoRocket(New<Match>(), board.SlotAt(2, 0)), 301);
}

TEST_F(PlayLevel, ALevelOfAKindThatHasNoGoalReturnsHome) {
    puzzle.EnterText(Level(kOpen, 5));
    const Ptr<PuzzleMessage> level = LevelFormat::Parse(Level(kOpen, 5));
    // The level type is changed on the parsed message, after which the level goes straight to the
    // application, not through the puzzle driver.
    level->goal->levelType = LevelType::Boss;
    ApplicationController& application = ApplicationController::Instance();
    application.TransitionToGame(level);
    driver.WaitUntil([&] { return application.State() == ApplicationControllerState::Home; }, "the home");
    driver.Advance(2);
    // The abandoned start must leave the clock running at normal speed.
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(PlayLevel, TheSameSeedAndTouchesGiveTheSameGame) {
    const auto record = [](const char* player) {
        LaunchOptions options = DefaultOptions();
        // Each run gets a data folder of its own, so nothing saved by the first can steer the
        // second.
        options.dataFolder /= player;
        Restart(options);
        Driver freshDriver;
        PuzzleDriver fresh(freshDriver);
        fresh.EnterText(Level(kOpen, 10), 21);
        std::vector<std::string> boards;
        while (fresh.PlaySuggestedMove()) {
            boards.push_back(PuzzleDriver::Describe());
        }
        return boards;
    };
    const std::vector<std::string> first = record("first");
    // Without this check two runs that made no move would compare equal as empty lists.
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(record("second"), first);
}

TEST_F(PlayLevel, WildTouchesDuringCascadesCorruptNothing) {
    // Eight bursts of 40 drags make 320 at most, so 400 moves cannot run out.
    puzzle.EnterText(Level(kOpen, 400, R"(color="1" amount="5000")"), 5);
    Random random(9);
    for (int burst = 0; burst < 8; ++burst) {
        for (int touch = 0; touch < 40; ++touch) {
            // The board's cells run from 0 to 6, so some drags start or end outside it. They
            // follow one another without settling, which lets them land in running cascades.
            const IntVector2 cell(random.Range(-1, 8), random.Range(-1, 8));
            puzzle.Drag(cell, cell + IntVector2(random.Range(-1, 2), random.Range(-1, 2)));
        }
        puzzle.Settle();
        ASSERT_EQ(PuzzleDriver::FindViewFault(), "") << PuzzleDriver::Describe();
        ASSERT_EQ(Game().Board().Tiles().ToList().size(), 46u) << PuzzleDriver::Describe();
    }
    EXPECT_GT(Game().State().movesMade, 8);
}

/// VELMORA_BOT_GAMES=200 makes this the long run.
TEST_F(PlayLevel, TheBotFinishesSeededGames) {
    // Unset, seeds 0 to 4 are played. Text that is not a number reads as 0, so no game runs and
    // the check for a win fails.
    const char* wanted = std::getenv("VELMORA_BOT_GAMES");
    int wins = 0;
    for (int seed = 0; seed < (wanted ? std::atoi(wanted) : 5) && !HasFailure(); ++seed) {
        SCOPED_TRACE(Concat("seed ", seed));
        wins += PlayBotGame(LevelFormat::Parse(Level(kOpen, 15, R"(color="1" amount="40")")), seed);
    }
    // Single games may be lost; one win among the seeds is enough.
    EXPECT_GT(wins, 0);
}

/// A quick swipe reaches the game in two frames: the press, then every move and the release at once.
TEST_F(PlayLevel, AQuickSwipeSwapsAlsoWhileTheHintShows) {
    for (const double idle : {0.0, 8.0}) {
        SCOPED_TRACE(Concat("idle for ", idle, " s"));
        puzzle.EnterText(Level(kOneMoveGrid, 5, R"(color="1" amount="30")"));
        driver.Advance(idle);
        const Vec2 from = PuzzleDriver::ScreenPoint({2, 1});
        const Vec2 to = PuzzleDriver::ScreenPoint({2, 0});
        Input::InjectPointerDown(from);
        driver.Step();
        // Goes the way in fifths with no frame between. The cast matters: whole-number division
        // would give 0 for the first four steps.
        for (int step = 1; step <= 5; ++step) {
            Input::InjectPointerMove(Lerp(from, to, static_cast<float>(step) / 5));
        }
        Input::InjectPointerUp(to);
        driver.Step(3);
        puzzle.Settle();
        EXPECT_EQ(Game().Moves().MovesLeft(), 4);
    }
}

/// Under load a quick swipe reaches the game as one long step that overshoots its neighbour, a little aslant.
TEST_F(PlayLevel, AQuickSwipeThatOvershootsSwapsWithTheSlotItCrossedFirst) {
    puzzle.EnterText(Level(kOneMoveGrid, 5, R"(color="1" amount="30")"));
    const Vec2 from = PuzzleDriver::ScreenPoint({2, 1});
    const Vec2 up = PuzzleDriver::ScreenPoint({2, 0}) - from;
    const Vec2 right = PuzzleDriver::ScreenPoint({3, 1}) - from;
    Input::InjectPointerDown(from);
    driver.Step();
    // Measured in cells, the path leaves its own slot at 0.5 up, where it is just 0.175 to the
    // right, so it enters (2, 0) first. It ends two rows up, above the board, so the end point
    // cannot name the slot.
    Input::InjectPointerMove(from + up * 2.0f + right * 0.7f);
    driver.Step();
    Input::InjectPointerUp(from + up * 2.2f + right * 0.8f);
    driver.Step(3);
    puzzle.Settle();
    EXPECT_EQ(Game().Moves().MovesLeft(), 4);
}

// The parameter is an int because testing::Range counts up by adding a step; it is cast back to
// Ruleset where it is used.
class PlayRuleset : public PlayLevel, public testing::WithParamInterface<int> {};

TEST_P(PlayRuleset, TheBotFinishesAGame) {
    puzzle.EnterText(Level(kOpen, 8, R"(color="1" amount="500")", Concat(static_cast<Ruleset>(GetParam()))), 2);
    PlayToTheEnd();
    EXPECT_EQ(Game().Flow().FlowState(), GameFlowState::Upsell);
    EXPECT_LT(Game().Goals().RemainingGoals(), Game().Goals().TotalGoals());
}

// Range leaves out its end, so the + 1 takes Avalanche in. The value 0 is skipped.
INSTANTIATE_TEST_SUITE_P(All, PlayRuleset, testing::Range(1, static_cast<int>(Ruleset::Avalanche) + 1),
                         [](const auto& test) { return Concat(static_cast<Ruleset>(test.param)); });

} // namespace
} // namespace velmora::test
