/*
 * Gives the game-flow animator's states their effects on the level. The playing state polls the
 * board while it runs and asks GameFlow for Won or Upsell; the paused states switch the board off
 * on entry and on again on exit. Winning and losing update the user's record first and then lead
 * on to the screens that follow. The wait before play ends is kept in one field, which both the
 * falling and the idle checks share.
 */
#include "puzzle/control/GameStates.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/audio/AudioController.h"
#include "ui/dialogs/DialogUnderlay.h"

namespace velmora {

namespace {

constexpr float kFixedStep = 0.02f;
constexpr float kSettledExitDelay = 0.75f;
constexpr float kFallingExitDelay = 1.5f;
constexpr float kAvalancheFallingExitDelay = 0.75f;
constexpr float kMusicDelayAfterLoss = 2;

void SetPace(float timeScale) {
    Time::SetTimeScale(timeScale);
    // The fixed step grows with the time scale, so the number of fixed steps in a real second
    // stays the same: at a scale of 2 the step is 0.04 game seconds, which is still 50 steps a
    // second.
    Time::SetFixedDeltaTime(kFixedStep * timeScale);
}

} // namespace

void GameStatePaused::Enter() {
    Controller->SetBoardEnabled(false);
}

void GameStatePaused::Exit() {
    Controller->SetBoardEnabled(true);
}

void GameStateUpsell::Enter() {
    // The override replaces the paused entry, so it has to call it for the board to be switched
    // off. The exit is inherited and switches the board on again.
    GameStatePaused::Enter();
    Controller->ShowLevelCompletion();
}

void GameStatePlaying::Enter() {
    // A wait for the end belongs to one stretch of play; one begun before a pause would end the level at once after it.
    _exitDelayTime = 0;
    SetPace(PuzzleConfig::GameplayTimeScale());
    DialogUnderlay::HideImmediately();
    Controller->EnsureHomeCameraIsDisabled();
}

void GameStatePlaying::Exit() {
    // The time scale is global, so without this the dialogs and the states after play would run at
    // the ruleset's pace.
    SetPace(1);
}

void GameStatePlaying::Update() {
    if (Controller->Flow().IsInTransition()) {
        // A transition that is under way has already decided where the flow goes; checking the
        // board now could request another.
        return;
    }
    if (Controller->BoardIsFalling() && Controller->Goals().ReachedGoal()) {
        // A wait begun here carries over when the board comes to rest. With a delay of 1.5 s begun
        // at 10 s, play ends at 11.5 s even if the board settles at 10.2 s, as HasWaited ignores
        // its argument while a wait runs.
        if (HasWaited(PuzzleConfig::IsAvalanche() ? kAvalancheFallingExitDelay : kFallingExitDelay)) {
            Controller->Flow().TransitionToState(GameFlowState::Won);
        }
    } else if (Controller->BoardIsIdle()) {
        UpdateWhileIdle();
    } else {
        // The board is busy again, so the next wait has to start from the beginning.
        _exitDelayTime = 0;
    }
}

void GameStatePlaying::UpdateWhileIdle() {
    GameController& game = *Controller;
    if (game.GameIsImpossible()) {
        game.Flow().TransitionToState(GameFlowState::Upsell);
        return;
    }
    game.EnsureHomeCameraIsDisabled();
    const bool playGoesOn = !game.Goals().ReachedGoal() && game.Moves().CanStillMakeMoves();
    // A piece on its way to a lock may yet open it.
    if (playGoesOn || (!game.Board().ColorToChainLocksMap.empty() && game.Animations().BoardAnimating())) {
        return;
    }
    // Has to come before the goal is read below: the credit may complete it and turn an Upsell
    // into a win.
    game.Goals().FixBadRecipes();
    if (HasWaited(kSettledExitDelay)) {
        game.Flow().TransitionToState(game.Goals().ReachedGoal() ? GameFlowState::Won : GameFlowState::Upsell);
    }
}

bool GameStatePlaying::HasWaited(float seconds) {
    if (_exitDelayTime <= 0) {
        // The end is fixed once, on the first call; later calls merely compare the clock with it.
        _exitDelayTime = Time::Now() + seconds;
    }
    return Time::Now() >= _exitDelayTime;
}

void GameStateWon::Enter() {
    Controller->UpdateUserAfterGame(true, false);
    Controller->ShowLevelCompletion();
}

void GameStateLost::Enter() {
    Controller->UpdateUserAfterGame(false, false);
    AudioController::Instance().PlaySFX("sound/sfx/sfx_out_of_moves/sfx_out_of_moves.wav");
    AudioController::Instance().FadeInMusic(kMusicDelayAfterLoss);
    const Ptr<PuzzleMessage> puzzle = Controller->Puzzle();
    if (!LevelKinds::ApartFromCareer(*puzzle) && !puzzle->savedState) {
        // When no event takes the loss over, OfferLevelAgain runs within this call; otherwise the
        // event decides when it runs.
        LevelFeatures::AfterLoss(Bind(this, &GameStateLost::OfferLevelAgain));
    }
}

void GameStateLost::OfferLevelAgain() {
    LevelScreens::Current().QueueHomeQuestToaster();
    Controller->GetPuzzleViewController()->PlayExitAnimation();
    Controller->ShowLevelStart();
}

DESCRIBE(GameStateBehaviour) {}
DESCRIBE(GameStatePaused) {}
DESCRIBE(GameStateEarlyExit) {}
DESCRIBE(GameStateUpsell) {}
DESCRIBE(GameStatePlaying) {}
DESCRIBE(GameStateWon) {}
DESCRIBE(GameStateLost) {}

} // namespace velmora
