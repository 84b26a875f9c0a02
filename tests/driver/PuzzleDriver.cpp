/*
 * Plays puzzle levels through the running game's own screens: it brings a level in, turns board
 * cells into drags on the screen, waits for the board to rest and answers the dialogs in the way.
 * The commands build a short-lived PuzzleDriver around the Driver, while the state of play is read
 * afresh from the GameController singleton. A level has to be entered before it can be played or
 * described, as Game() throws without one. Swaps end in Settle, so the next step finds a board
 * that takes input or a level that is over.
 */
#include "driver/PuzzleDriver.h"

#include "app/control/ApplicationController.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "driver/DialogWatch.h"
#include "driver/HomeDriver.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "game/levels/PuzzleManager.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/matching/Match.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tutorial/Tutorial.h"
#include "puzzle/tutorial/TutorialComponentDialog.h"
#include "puzzle/tutorial/TutorialStep.h"
#include "tools/debug/DebugLevels.h"
#include "tools/levels/LevelFormat.h"
#include "ui/dialogs/Dialog.h"

#include <ostream>

namespace velmora {

namespace {

constexpr int kDragFrames = 4;
// The longest Settle waits before it reports the board as stuck.
constexpr double kLongestMove = 90;
/// The board takes moves a little before it is fully in view.
constexpr double kRestOfFadeIn = 0.3;
/// Some rulesets fire a special only at a second tap.
constexpr int kTriesPerMove = 3;
// In world units, so that float rounding in a tile's position does not count as a fault.
constexpr float kViewTolerance = 0.01f;

// The goal is the sign that a level is loaded. Methods that go through here fail with a clear
// message instead of reading a board that is not there.
GameController& Game() {
    if (!GameController::IsInstantiated() || !GameController::Instance().Game().GetGoal()) {
        throw DriverError("no level is being played");
    }
    return GameController::Instance();
}

// Gives one character per slot, so that the rows of a board line up. A special is looked for
// before a colour: a coloured row blaster shows as '-', not as its digit, and a special outside
// the table as 'S'.
char SymbolOf(const Slot& slot) {
    static const std::map<SpecialTileType, char> kSpecials{
        {SpecialTileType::RowBlaster, '-'}, {SpecialTileType::ColumnBlaster, '|'}, {SpecialTileType::Bomb, '*'},
        {SpecialTileType::Rocket, '^'},     {SpecialTileType::TypeDestroyer, 'R'},
    };
    if (!slot.HasTile()) {
        return slot.Type() == SlotType::Blocked ? '#' : slot.Type() == SlotType::Hole ? '_' : 'o';
    }
    if (const auto special = slot.TileProperty<TilePropertySpecial>()) {
        return GetValueOrDefault(kSpecials, special->SpecialType(), 'S');
    }
    // Colour number 3 becomes '3'; the sum is a digit only for numbers 0 to 9.
    return slot.HasTileWithProperty(TilePropertyType::Colored)
               ? static_cast<char>('0' + ColorNumber(slot.GetTile()->GetColor()))
               : '?';
}

// Takes two words from `first` on, X before Y: for "swap 1 2 3 4", first = 2 gives the cell (3,
// 4). The words must be there, as the index is not checked.
IntVector2 CellFrom(const Driver::Words& words, size_t first) {
    return {RoundToInt(Driver::Number(words[first])), RoundToInt(Driver::Number(words[first + 1]))};
}

/// The VIP wheel that a won level's tickets bring has no close button: its free spins are taken, then its prizes
/// collected.
Ref<GameObject> WheelButtonToPress() {
    const Ref<GameObject> wheel = Driver::Find("VIPWheelView");
    if (!wheel) {
        return nullptr;
    }
    const auto buttons = wheel->GetComponentsInChildren<Button>();
    // The names are the outer loop, so a spin still to be had goes before Collect, whatever the
    // order of the buttons in the view.
    for (const std::string_view name : {"FreeSpin", "FreeExtraSpin", "Collect"}) {
        for (const Ref<Button>& button : buttons) {
            const Ref<GameObject> object = button->GetGameObject();
            if (object->Name() == name && object->ActiveInHierarchy() && button->IsInteractable()) {
                return object;
            }
        }
    }
    return nullptr;
}

// A first word that parses as a number is taken as a level of the game and entered by way of the
// home. Other words are read as a file, whose level is entered directly.
void LevelCommand(Driver& driver, const Driver::Words& words) {
    const std::optional<int> seed =
        words.size() > 1 ? std::optional(RoundToInt(Driver::Number(words[1]))) : std::nullopt;
    if (const std::optional<float> number = ParseFloat(words[0])) {
        PuzzleDriver(driver).EnterLevel(RoundToInt(*number), seed);
    } else if (const std::optional<std::string> text = Files::ReadText(words[0])) {
        PuzzleDriver(driver).Enter(LevelFormat::Parse(*text, words[0]), seed);
    } else {
        throw DriverError(Concat(words[0], " cannot be read"));
    }
}

// Without a count the limit is the largest int, so the bot plays until the level is over.
void BotCommand(Driver& driver, const Driver::Words& words) {
    PuzzleDriver(driver).PlayBot(words.empty() ? std::numeric_limits<int>::max()
                                               : RoundToInt(Driver::Number(words[0])));
}

/// Wins the level on the board's suggested moves, with moves to spare as a keen player has them, and leaves by the win
/// dialog's Next, towards home. With `dialogs`, it then answers the home's popups of the visit too, and prints the
/// dialogs that came up from the last move on, in order: those of the level's end on one line and the home's on the
/// next, each with their count.
void WinCommand(Driver& driver, const Driver::Words& words) {
    const bool reports = !words.empty() && words[0] == "dialogs";
    // An unknown word is refused before the first move, not after a whole level has been played.
    if (!words.empty() && !reports) {
        throw DriverError(Concat("win knows no ", words[0]));
    }
    PuzzleDriver puzzle(driver);
    if (!reports) {
        puzzle.WinAndLeave();
        return;
    }
    const PuzzleDriver::DialogsOfAWin dialogs = puzzle.WinAndLeaveCountingDialogs();
    driver.Out() << "level's end (" << dialogs.levelsEnd.size() << "): " << Join(dialogs.levelsEnd, ", ") << '\n';
    driver.Out() << "home (" << dialogs.home.size() << "): " << Join(dialogs.home, ", ") << '\n';
}

DRIVER_COMMAND("level NUMBER|FILE [SEED]", LevelCommand);
DRIVER_COMMAND("win [dialogs]", WinCommand);
DRIVER_COMMAND("board", [](Driver& driver, const Driver::Words&) { driver.Out() << PuzzleDriver::Describe() << '\n'; });
DRIVER_COMMAND("swap X1 Y1 X2 Y2", [](Driver& driver, const Driver::Words& words) {
    PuzzleDriver(driver).Swap(CellFrom(words, 0), CellFrom(words, 2));
});
// Unlike "swap", this returns without waiting for the board to rest, so the next command can reach
// it while pieces still move.
DRIVER_COMMAND("flick X1 Y1 X2 Y2", [](Driver& driver, const Driver::Words& words) {
    PuzzleDriver(driver).Drag(CellFrom(words, 0), CellFrom(words, 2));
});
DRIVER_COMMAND("bot [MOVES]", BotCommand);
// Leaves the level N moves, as a player near its end has them: with few left, the bot plays the level to its loss.
DRIVER_COMMAND("moves N", [](Driver&, const Driver::Words& words) {
    // AddMovesToGame takes a difference: with 20 moves left, "moves 3" adds -17.
    Game().Moves().AddMovesToGame(RoundToInt(Driver::Number(words[0])) - Game().Moves().MovesLeft());
});
DRIVER_COMMAND("okay", [](Driver& driver, const Driver::Words&) { PuzzleDriver(driver).CloseTutorialDialog(); });

} // namespace

void PuzzleDriver::WaitForApplication() {
    _driver.Launch();
    // The application is ready once it has left Init and handled its initial state. A loading flag
    // that is still set does not matter if a game is already active.
    _driver.WaitUntil(
        [] {
            return ApplicationController::IsInstantiated() && ApplicationController::InitialStateHandled() &&
                   ApplicationController::Instance().State() != ApplicationControllerState::Init &&
                   (!ApplicationController::Instance().isGameLoading() ||
                    ApplicationController::Instance().IsGameActive());
        },
        "the game to load");
    if (PreGameLoginScreenView::Instance()) {
        GoHome(_driver);
    }
}

void PuzzleDriver::Enter(const Ptr<PuzzleMessage>& level, std::optional<int> seed) {
    WaitForApplication();
    GameController& game = GameController::Instance();
    // The seed has to be set before the transition that brings the level in.
    if (seed) {
        game.Game().SetLevelSeed(*seed);
    }
    // The state of the level before is kept for comparison. An idle board alone would end the wait
    // at once, on the old level.
    const Ptr<BoardLevelState> lastLevel = &game.State();
    ApplicationController::Instance().TransitionToGame(level);
    _driver.WaitUntil([&] { return lastLevel != &game.State() && game.BoardIsIdle(); }, "the board to come in");
    _driver.Advance(kRestOfFadeIn);
    Settle();
}

void PuzzleDriver::EnterText(std::string_view levelXml, std::optional<int> seed) {
    Enter(LevelFormat::Parse(levelXml), seed);
}

// Takes the player's way into a level, by the home, the Play button and the start dialog, where
// Enter goes straight to the board. It changes the player's own level if that is another one.
void PuzzleDriver::EnterLevel(int number, std::optional<int> seed) {
    WaitForApplication();
    if (ApplicationController::Instance().State() != ApplicationControllerState::Home) {
        ApplicationController::Instance().TransitionToHome();
    }
    GoHome(_driver);
    if (PlayerLevel() != number) {
        DebugLevels::SetLevel(number, false, true);
    }
    PassHomePopups(_driver);
    // The lookup goes by the player's current level, so it can only follow SetLevel. When it
    // fails, the player's level has already been changed.
    if (!PuzzleManager::Instance().GetPuzzleForCurrentLevel()) {
        throw DriverError(Concat("there is no level ", number));
    }
    GameController& game = GameController::Instance();
    if (seed) {
        game.Game().SetLevelSeed(*seed);
    }
    const Ptr<BoardLevelState> lastLevel = &game.State();
    SkipHomeIntroductions(_driver);
    PressPlay(_driver);
    PressStartDialogPlay(_driver);
    _driver.WaitUntil([&] { return lastLevel != &game.State() && game.BoardIsIdle(); }, "the board to come in");
    _driver.WaitGone("GameStartSlider");
    Settle();
}

// Plays a puzzle by its id under any level number, without the home and without changing the
// player's level. The number is written into the message that Enter then plays.
void PuzzleDriver::EnterPuzzle(int id, int levelNumber, std::optional<int> seed) {
    WaitForApplication();
    const Ptr<PuzzleMessage> level = PuzzleManager::Instance().GetPuzzleByPuzzleId(id, 0, 0, -1);
    if (!level) {
        throw DriverError(Concat("there is no puzzle ", id));
    }
    level->level = levelNumber;
    Enter(level, seed);
}

void PuzzleDriver::WaitForLevelStart() {
    // Either sign will do: the start slider, or a tutorial already running. The singleton is asked
    // for only once it exists.
    _driver.WaitUntil(
        [] {
            return Driver::Find("GameStartSlider") ||
                   (GameController::IsInstantiated() && GameController::Instance().Game().InTutorial());
        },
        "the level to begin");
    _driver.WaitGone("GameStartSlider");
}

// Upsell counts as over although the level is neither won nor lost there: the bot stops at it, and
// Settle does not wait for moves.
bool PuzzleDriver::IsOver() {
    return Game().Flow().IsWonOrLost() || Game().Flow().FlowState() == GameFlowState::Upsell;
}

bool PuzzleDriver::WaitsForTutorialDialog() {
    const Ref<Tutorial> tutorial = Game().Game().GetTutorial();
    const Ref<TutorialStep> step = tutorial ? tutorial->CurrentStep() : nullptr;
    return step && step->dialog && step->dialog->WaitsForOkay();
}

void PuzzleDriver::CloseTutorialDialog() {
    if (!WaitsForTutorialDialog()) {
        throw DriverError("no tutorial dialog waits to be closed");
    }
    // The step is remembered because the next one may bring a dialog of its own. Only the same
    // step still waiting after the tap means that the press failed; the raycast then names what
    // took it.
    const Ref<TutorialStep> step = Game().Game().GetTutorial()->CurrentStep();
    const Vec2 okay = Driver::ScreenCentre(*step->dialog->okayButton->GetGameObject());
    _driver.TapAt(okay);
    Settle();
    if (WaitsForTutorialDialog() && Game().Game().GetTutorial()->CurrentStep() == step) {
        const Ref<GameObject> cover = EventSystem::Current().RaycastFirst(okay).gameObject;
        throw DriverError(Concat("the tutorial's dialog did not close: ", cover ? cover->Name() : "nothing",
                                 " takes the press on its button"));
    }
}

bool PuzzleDriver::WaitsForVIPNote() {
    const auto screen = Game().GetPuzzleViewController();
    return screen && screen->IsVIPTutorialActive();
}

void PuzzleDriver::CloseVIPNote() {
    if (!WaitsForVIPNote()) {
        throw DriverError("no VIP note waits to be closed");
    }
    // The check above has also made sure that there is a view controller to ask.
    const Ref<GameObject> note = Game().GetPuzzleViewController()->VIPTutorialContainer();
    const Ref<Button> okay = note->GetComponentInChildren<Button>();
    if (!okay) {
        throw DriverError("the VIP note has no okay button");
    }
    const Vec2 point = Driver::ScreenCentre(*okay->GetGameObject());
    _driver.TapAt(point);
    Settle();
    if (WaitsForVIPNote()) {
        const Ref<GameObject> cover = EventSystem::Current().RaycastFirst(point).gameObject;
        throw DriverError(Concat("the VIP note did not close: ", cover ? cover->Name() : "nothing",
                                 " takes the press on its button"));
    }
}

// At rest means an idle board, a controller at rest and something that takes input. A waiting
// tutorial dialog or VIP note counts as input, or Settle would run out its time on a board they
// hold back.
bool PuzzleDriver::IsSettled() {
    GameController& game = Game();
    const bool takesInput = game.Moves().CanCurrentlyMakeMoves() || WaitsForTutorialDialog() || WaitsForVIPNote();
    return game.BoardIsIdle() && takesInput && game.GetBoardController().IsAtRest();
}

// Returns for a finished level as well, so a caller that wants to move next has to ask IsOver
// first, as PlaySuggestedMove does.
void PuzzleDriver::Settle() {
    if (!_driver.TryWaitUntil([] { return IsOver() || IsSettled(); }, kLongestMove)) {
        throw DriverError("the board is stuck: " + Describe());
    }
}

// Worked out at each call from the board's and camera's present positions, so a point should not
// be kept across a change of view.
Vec2 PuzzleDriver::ScreenPoint(IntVector2 cell) {
    return Game().MainCamera()->WorldToScreenPoint(Game().Board().WorldPositionFromGamePosition(cell.x, cell.y));
}

// Records the drag and does not wait for its effect. Equal cells give zero frames, which makes the
// drag a tap in place.
void PuzzleDriver::Drag(IntVector2 from, IntVector2 to) {
    _drags.emplace_back(from, to);
    _driver.Drag(ScreenPoint(from), ScreenPoint(to), from == to ? 0 : kDragFrames);
}

void PuzzleDriver::Swap(IntVector2 from, IntVector2 to) {
    Drag(from, to);
    Settle();
}

void PuzzleDriver::Tap(IntVector2 cell) {
    Swap(cell, cell);
}

// Makes one move that the level counts and returns true, or returns false if the level is already
// over.
bool PuzzleDriver::PlaySuggestedMove() {
    Settle();
    if (IsOver()) {
        return false;
    }
    // A loop, as closing one dialog may lead to a step with another.
    while (WaitsForTutorialDialog()) {
        CloseTutorialDialog();
    }
    if (WaitsForVIPNote()) {
        CloseVIPNote();
    }
    // The counter shows whether a move was taken: a tap that only selects a piece leaves it as it
    // was, and the loop tries again.
    const int movesMade = Game().State().movesMade;
    for (int tries = 0; Game().State().movesMade == movesMade && !IsOver(); ++tries) {
        const SlotList move = Game().GetBoardController().SuggestedMove();
        // Tries 0, 1 and 2 each make a swap; if none was counted, the pass with tries == 3 throws.
        if (move.empty() || tries == kTriesPerMove) {
            throw DriverError("the board takes no move: " + Describe());
        }
        // A suggestion of a single slot has the same front and back, and so becomes a tap.
        Swap(move.front()->Position(), move.back()->Position());
    }
    return true;
}

void PuzzleDriver::WinWithBot(const std::function<void()>& lastMoveMade) {
    // These come on top of the 60 that WinAndLeave adds, so a win by that way has 80 moves to
    // spare.
    GameController::Instance().Moves().AddMovesToGame(20);
    PlayBot();
    // Called between the last move and the wait for the win dialog, so a watch started here is in
    // place before that wait.
    if (lastMoveMade) {
        lastMoveMade();
    }
    _driver.WaitFor("LevelWinDialogLandscape");
    _driver.Advance(2.5);
}

void PuzzleDriver::WinAndLeave(const std::function<void()>& lastMoveMade) {
    // The board's suggested move is no plan: levels that bring pieces down need moves to spare.
    constexpr int kSpareMoves = 60;
    Game().Moves().AddMovesToGame(kSpareMoves);
    WinWithBot(lastMoveMade);
    // The dialog's events may show their prizes and introductions over it before it goes; each is closed or taken.
    constexpr int kPressesAtMost = 20;
    constexpr double kPressGap = 1;
    for (int press = 0; press < kPressesAtMost && Driver::Find("LevelWinDialogLandscape"); ++press) {
        Ref<GameObject> button = WheelButtonToPress();
        // The first button found is kept: the wheel's, then the topmost close button, then the
        // named ones. The win dialog's own Next comes last, after whatever may lie over it.
        button = button ? button : CloseButtonOnTop();
        for (const char* name :
             {"EventRewardView/Next", "LevelWinDooberView_Portrait/Continue", "LevelWinDialogLandscape/Next"}) {
            button = button ? button : Driver::Find(name);
        }
        if (button) {
            _driver.TapAt(Driver::ScreenCentre(*button));
        }
        _driver.Advance(kPressGap);
    }
    _driver.WaitGone("LevelWinDialogLandscape");
    // With the board upright the next level's start dialog follows at once; the player goes home instead.
    constexpr double kNextLevelPatience = 3;
    // The start dialog need not come, so running out of patience here is no error.
    if (_driver.TryWaitUntil([] { return static_cast<bool>(Driver::Find("LevelStartDialogLandscape/Close")); },
                             kNextLevelPatience)) {
        _driver.Tap("LevelStartDialogLandscape/Close");
        _driver.WaitGone("LevelStartDialogLandscape");
    }
}

PuzzleDriver::DialogsOfAWin PuzzleDriver::WinAndLeaveCountingDialogs() {
    // Empty until the last move is made, which keeps dialogs met during play out of the lists.
    // WinAndLeave fills it before it returns.
    std::optional<DialogWatch> watch;
    WinAndLeave([&] { watch.emplace(_driver); });
    DialogsOfAWin dialogs;
    // The level's end is over once the home or, in the upright layout, the next level's start comes.
    dialogs.levelsEnd = watch->Take({"world_map/WorldMapRootView", "puzzle_ui/Dialogs/LevelStartDialogLandscape"});
    // The home is let come in first: a back key pressed at the loading screen would ask to leave the game.
    GoHome(_driver);
    PassThisVisitsHomePopups(_driver);
    dialogs.home = watch->Take();
    return dialogs;
}

// Returns the moves made, fewer than maxMoves if the level ends first: a level won on its third
// move gives 3 for a limit of 5. With a limit of 0 the board is not even waited for.
int PuzzleDriver::PlayBot(int maxMoves) {
    int played = 0;
    while (played < maxMoves && PlaySuggestedMove()) {
        ++played;
    }
    return played;
}

std::vector<std::string> PuzzleDriver::Rows() {
    const PuzzleBoard& board = Game().Board();
    std::vector<std::string> rows(board.Height());
    // Rows are indexed by Y, row 0 first. Characters are appended in the order of AllSlots, so the
    // columns are right only if it yields each row's slots by rising X.
    for (const Ref<Slot>& slot : board.AllSlots()) {
        rows[slot->Y] += SymbolOf(*slot);
    }
    return rows;
}

// Builds one line of JSON by hand, for the "board" command and for error messages. Doubled braces
// in the formats stand for single ones.
std::string PuzzleDriver::Describe() {
    GameController& game = Game();
    std::vector<std::string> goals;
    for (const Ptr<RecipeItemMessage>& item : game.Puzzle()->RecipeItems()) {
        goals.push_back(Format(R"({{"item":"{0}","left":{1}}})", item, game.Goals().RecipeCount(item)));
    }
    // The separator of the rows closes one string and opens the next: rows 12 and 3- come out as
    // ["12","3-"].
    return Format(R"({{"state":"{0}","flow":"{1}","moves":{2},"goals":[{3}],"rows":["{4}"]}})",
                  game.GetBoardController().GetCurrentStateName(), game.Flow().FlowState(), game.Moves().MovesLeft(),
                  Join(goals, ","), Join(Rows(), R"(",")"));
}

// Returns the first mismatch between the tiles and their views, or an empty string. It is meant
// for a board at rest, as a tile still falling is off its cell.
std::string PuzzleDriver::FindViewFault() {
    for (const Ref<Slot>& slot : Game().Board().AllSlots()) {
        const Ptr<Tile> tile = slot->GetTile();
        const size_t views = slot->GetComponentsInChildren<TileBehaviour>().size();
        if (views != (tile ? 1 : 0)) {
            return Concat(slot->ObjectName(), " has ", views, " views");
        }
        // The links must agree both ways: the tile's view points back to the tile, and the tile
        // names this slot as its own.
        if (tile && (!tile->tileBehaviour || tile->tileBehaviour->tile != tile || tile->GetSlot() != slot)) {
            return Concat(slot->ObjectName(), " holds a tile that belongs elsewhere");
        }
        // Only x and y are compared, so a view drawn at another depth passes.
        if (tile && glm::distance(Vec2(tile->WorldPosition()), Vec2(slot->WorldPosition())) > kViewTolerance) {
            return Concat(slot->ObjectName(), " has its view off the cell");
        }
    }
    return {};
}

} // namespace velmora
