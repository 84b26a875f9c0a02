#pragma once

#include "core/maths/IntVector2.h"
#include "driver/Driver.h"
#include "puzzle/PuzzleFwd.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// Plays a level of the real game by touch. Cells count from the top left.
///
///     Driver driver;
///     PuzzleDriver puzzle(driver);
///     puzzle.EnterText(R"(<Level ruleset="Arctic" moves="5" colors="1 2 3"> ... </Level>)");
///     puzzle.Swap({2, 3}, {3, 3});
///     EXPECT_EQ(puzzle.Rows()[3], "12-31");
class PuzzleDriver {
public:
    explicit PuzzleDriver(Driver& driver) : _driver(driver) {}

    /// Each launches the game if need be, and returns once the board takes moves. Without a seed the game picks one.
    void Enter(const Ptr<PuzzleMessage>& level, std::optional<int> seed = {});
    void EnterText(std::string_view levelXml, std::optional<int> seed = {});
    /// Makes it the player's level and goes in from the home through the start dialog, which takes a life.
    void EnterLevel(int number, std::optional<int> seed = {});
    /// A packaged level by its id, played as the player's level of that number.
    void EnterPuzzle(int id, int levelNumber, std::optional<int> seed = {});
    /// Launches the game if need be, and returns once it is at home or in a level.
    void WaitForApplication();

    /// Both wait for the board to settle afterwards.
    void Swap(IntVector2 from, IntVector2 to);
    void Tap(IntVector2 cell);
    /// Only the touch.
    void Drag(IntVector2 from, IntVector2 to);
    /// Every drag that this driver made on the board, in order; a tap is a drag from a cell to itself.
    const std::vector<std::pair<IntVector2, IntVector2>>& Drags() const { return _drags; }
    /// After the start dialog's play button: waits for the slider to come and go, or, in a level that teaches (which
    /// comes in without one), for its tutorial to begin.
    void WaitForLevelStart();
    /// Waits until everything is at rest and the board takes moves, or the level is over.
    void Settle();

    /// Plays the move that the game would hint at, and settles. False when the level is over.
    bool PlaySuggestedMove();
    /// Answers how many moves it played.
    int PlayBot(int maxMoves = std::numeric_limits<int>::max());

    /// Gives the level moves enough for the bot to win it, plays it out, and waits until the win dialog has counted its
    /// coins (2.5 s). `lastMoveMade` is told once the level is over, before the dialog comes.
    void WinWithBot(const std::function<void()>& lastMoveMade = {});
    /// Wins the level with moves to spare, as a keen player has them, answers what the win dialog's events show over
    /// it, closed or taken, and leaves by its Next towards home, past the next level's start of the upright layout.
    void WinAndLeave(const std::function<void()>& lastMoveMade = {});

    /// The dialogs and popups that a won level put before the player, in order, as `DialogWatch` notes them.
    struct DialogsOfAWin {
        /// From the last move until the home or the next level's start came.
        std::vector<std::string> levelsEnd;
        /// Those of the home's visit that followed, until it was quiet.
        std::vector<std::string> home;
    };
    /// The same, then the home's popups of the visit answered as a player would.
    DialogsOfAWin WinAndLeaveCountingDialogs();

    /// Won, lost, or out of moves.
    static bool IsOver();
    /// A tutorial's dialog waits for its okay button.
    static bool WaitsForTutorialDialog();
    /// Presses the okay button of the tutorial's dialog, and settles.
    void CloseTutorialDialog();
    /// The note on the first VIP ticket collected holds the board until its okay button is pressed.
    static bool WaitsForVIPNote();
    /// Presses the okay button of the VIP ticket's note, and settles.
    void CloseVIPNote();
    static bool IsSettled();
    static Vec2 ScreenPoint(IntVector2 cell);
    /// A character for each cell, as in a level's grid; "S" is any other special and "?" an obstacle.
    static std::vector<std::string> Rows();
    /// The states, moves, goals and rows, as one line of JSON.
    static std::string Describe();
    /// Empty when every tile has exactly one view, on its cell; else what is wrong. For a settled board.
    static std::string FindViewFault();

private:
    Driver& _driver;
    std::vector<std::pair<IntVector2, IntVector2>> _drags;
};

} // namespace velmora
