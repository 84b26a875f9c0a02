/*
 * Keeps the level's course in the owner's Animator instead of a field of its own: FlowState reads
 * the animator's current state, and changes are asked for by trigger or forced by a CrossFade of
 * length 0. Triggers and states share the names of the GameFlowState values, so renaming one means
 * renaming it in the animator too. SetupForLevel calls JumpToEntryState first and StartGame last.
 */
#include "puzzle/control/GameFlow.h"

#include "app/control/ApplicationController.h"
#include "engine/animation/Animator.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/PuzzleGame.h"
#include "services/audio/AudioController.h"

namespace velmora {

GameFlowState GameFlow::FlowState() const {
    // A missing animator or a state name that is no GameFlowState value reads as Paused.
    return ParseEnum<GameFlowState>(Owner()._animator ? Owner()._animator->CurrentStateName() : "")
        .value_or(GameFlowState::Paused);
}

bool GameFlow::IsInTransition() const {
    return Owner()._animator->IsInTransition();
}

void GameFlow::CancelPendingTransition() {
    using enum GameFlowState;
    // A state requested by trigger has to be in this list, or an older request for it can outlive
    // a newer one.
    for (GameFlowState state : {Paused, Playing, Won, Lost, Upsell, EarlyExit}) {
        Owner()._animator->ResetTrigger(Concat(state));
    }
}

void GameFlow::TransitionToState(GameFlowState state) {
    CancelPendingTransition();
    Owner()._animator->SetTrigger(Concat(state));
}

void GameFlow::StartGame() {
    Log::Info("GameController: StartGame()");
    Owner()._animator->CrossFade(Concat(GameFlowState::Playing), 0);
}

void GameFlow::JumpToEntryState() {
    Log::Info("GameController: JumpToEntryState()");
    CancelPendingTransition();
    Owner()._animator->CrossFade(Concat(GameFlowState::Paused), 0);
    Owner()._animator->Advance(0);
}

void GameFlow::SetPaused(bool paused) {
    Log::Info("GameController: SetPaused({0})", paused);
    // While playing, SetPaused(true) sets the Paused trigger. If SetPaused(false) follows before
    // the animator moves, it withdraws that trigger and, as the state is still Playing, sets none,
    // so play goes on. In a won or lost level neither call sets a trigger.
    const GameFlowState from = paused ? GameFlowState::Playing : GameFlowState::Paused;
    const GameFlowState to = paused ? GameFlowState::Paused : GameFlowState::Playing;
    // Of two opposite requests in one frame, as when one dialog gives way to another, the later holds.
    Owner()._animator->ResetTrigger(Concat(from));
    if (FlowState() == from) {
        Owner()._animator->SetTrigger(Concat(to));
    }
}

void GameFlow::ContinuePlaying() {
    Log::Info("GameController: ContinuePlaying()");
    // The state changes just from these two, but the music and the signal below follow in any
    // state.
    if (FlowState() == GameFlowState::Upsell || FlowState() == GameFlowState::EarlyExit) {
        TransitionToState(GameFlowState::Playing);
    }
    AudioController::Instance().FadeInMusic(0);
    GameController::OnGameContinue().Invoke();
}

void GameFlow::LoseLevel() {
    Log::Info("GameController: LoseLevel()");
    TransitionToState(GameFlowState::Lost);
}

void GameFlow::ShowEarlyExit(bool showUpsell) {
    Log::Info("GameController: ShowEarlyExit({0})", showUpsell);
    TransitionToState(GameFlowState::EarlyExit);
    LevelScreens::Current().ShowEarlyExit(Owner().Puzzle(), Owner().Game().GetGoal(), !showUpsell);
    // A player asked to confirm may keep playing, so the level stays saved until they really leave.
    if (!showUpsell) {
        LevelFlow::Current().DeleteSavedPuzzleFromCache();
    }
}

void GameFlow::TransitionToHome() {
    Log::Info("GameController: TransitionToHome()");
    Owner().StartCoroutine(TransitionToHomeWhenReady());
}

Routine GameFlow::TransitionToHomeWhenReady() {
    // Asking to go home does not end the level: something else has to bring the flow to won or
    // lost, and until then this looks again each frame.
    while (!IsWonOrLost()) {
        co_yield NextFrame();
    }
    ApplicationController::Instance().TransitionToHome(0);
}

} // namespace velmora
