#include "puzzle/control/GameController.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "config/game/AppConfig.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {

namespace {

constexpr float kMovesCountdownDelay = 1.5f;
constexpr float kMovesCountdownTime = 1;

LevelOutcome OutcomeOf(const BoardLevelState& state, bool won, bool earlyExit) {
    if (won) {
        return LevelOutcome::Win;
    }
    if (state.movesMade < 1) {
        return LevelOutcome::EarlyExit;
    }
    return earlyExit || state.earlyExit ? LevelOutcome::Quit : LevelOutcome::Loss;
}

} // namespace

void GameController::WinGame() {
    if (_game->GameWon) {
        return;
    }
    State().movesLeftAtWin = _moves->MovesLeft();
    TriggerPuzzleGameUpdated();
    _game->GameWon = true;
    if (PuzzleConfig::IsAvalanche() && _puzzleViewController && _puzzleViewController->GetPuzzleView()) {
        _puzzleViewController->GetPuzzleView()->AnimateMovesToZero(kMovesCountdownDelay, kMovesCountdownTime);
    }
    LevelFlow::Current().DeleteSavedPuzzleFromCache();
}

void GameController::UpdateUserAfterGame(bool won, bool earlyExit) {
    const Ptr<PuzzleMessage> puzzle = _game->puzzle;
    // A game that the level runner plays is a tool's, not the player's: booking it would change the next one.
    if (!puzzle || PuzzleConfig::IsAutoPlay()) {
        return;
    }
    const BoardLevelState& state = State();
    const LevelOutcome outcome = OutcomeOf(state, won, earlyExit);
    const int movesRemaining = won ? state.movesLeftAtWin : state.movesLeft;
    // The attempt is counted as the level finishes, so it is read before.
    const int attemptNumber = LevelFlow::Current().Attempts(puzzle);
    LevelFlow::Current().FinishGame(puzzle, outcome, state.allItemsUsed, movesRemaining);

    LevelHooks::Ended({puzzle, state, attemptNumber, IsHardLevel(*puzzle), movesRemaining}, outcome);
    BoostController::Instance().ClearAllBoosts();
    AppController::Instance().SaveNow();
}

void GameController::ShowLevelCompletion() {
    Log::Info("GameController: ShowLevelCompletion()");
    if (PuzzleConfig::IsAutoPlay()) {
        // The runner starts the next game at once.
        OnAutoPlayGameCompleted().Invoke(_flow->IsWon());
        return;
    }
    LevelScreens::Current().CompleteLevel(*_game);
    OnLevelComplete().Invoke(_goals->ReachedGoal());
}

void GameController::EndGameImmediately() {
    // A game with no goal has nothing to end: its level never got under way, and goes home by itself, or is being
    // taken down.
    if (!_game->GetGoal()) {
        return;
    }
    SetGameIsImpossible(true);
    ShowLevelCompletion();
}

} // namespace velmora
