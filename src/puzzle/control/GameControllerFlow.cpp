#include "puzzle/control/GameController.h"

#include "app/backend/Tracker.h"
#include "app/control/ApplicationController.h"
#include "config/game/AppConfig.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/audio/AudioController.h"
#include "services/telemetry/Breadcrumbs.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

void PlayMusic(const std::string& path, float delay, bool resume) {
    if (delay > 0) {
        AudioController::Instance().PlayDelayedBGMusic(path, delay, resume);
    } else {
        AudioController::Instance().PlayBGMusic(path, false, true, resume);
    }
}

void ShowPopup(const std::string& templateName, const Ref<Popup>& popup) {
    popup->GetGameObject()->AddComponent<AndroidBackNoOpBehavior>();
    const Ref<Animator> animator = popup->GetComponent<Animator>();
    if (animator && PuzzleConfig::IsCandy() && templateName.find("EndGameTextFiveMoves") != std::string::npos) {
        animator->LoadController("home/ui/EndGameTextFiveMovesFast");
    }
    popup->Show();
}

} // namespace

GameFlowState GameController::FlowState() const {
    return ParseEnum<GameFlowState>(_animator ? _animator->CurrentStateName() : "").value_or(GameFlowState::Paused);
}

bool GameController::IsInTransition() const {
    return _animator->IsInTransition();
}

/// A trigger stays set until it is used, and a stale one would move the flow much later.
void GameController::CancelPendingTransition() {
    using enum GameFlowState;
    for (GameFlowState state : {Paused, Playing, Won, Lost, Upsell, EarlyExit}) {
        _animator->ResetTrigger(Concat(state));
    }
}

void GameController::TransitionToState(GameFlowState state) {
    CancelPendingTransition();
    _animator->SetTrigger(Concat(state));
}

void GameController::StartGame() {
    Log::Info("GameController: StartGame()");
    _animator->CrossFade(Concat(GameFlowState::Playing), 0);
}

void GameController::JumpToEntryState() {
    Log::Info("GameController: JumpToEntryState()");
    CancelPendingTransition();
    _animator->CrossFade(Concat(GameFlowState::Paused), 0);
    _animator->Advance(0);
}

void GameController::SetPaused(bool paused) {
    Log::Info("GameController: SetPaused({0})", paused);
    const GameFlowState from = paused ? GameFlowState::Playing : GameFlowState::Paused;
    const GameFlowState to = paused ? GameFlowState::Paused : GameFlowState::Playing;
    // Of two opposite requests in one frame, as when one dialog gives way to another, the later holds.
    _animator->ResetTrigger(Concat(from));
    if (FlowState() == from) {
        _animator->SetTrigger(Concat(to));
    }
}

void GameController::ContinuePlaying() {
    Log::Info("GameController: ContinuePlaying()");
    if (FlowState() == GameFlowState::Upsell || FlowState() == GameFlowState::EarlyExit) {
        TransitionToState(GameFlowState::Playing);
    }
    AudioController::Instance().FadeInMusic(0);
    OnGameContinue().Invoke();
}

void GameController::LoseLevel() {
    Log::Info("GameController: LoseLevel()");
    TransitionToState(GameFlowState::Lost);
}

void GameController::ShowEarlyExit(bool showUpsell) {
    Log::Info("GameController: ShowEarlyExit({0})", showUpsell);
    TransitionToState(GameFlowState::EarlyExit);
    LevelScreens::Current().ShowEarlyExit(Puzzle(), _game->GetGoal(), !showUpsell);
    // A player asked to confirm may keep playing, so the level stays saved until they really leave.
    if (!showUpsell) {
        LevelFlow::Current().DeleteSavedPuzzleFromCache();
    }
}

void GameController::ShowLevelStart(const Ptr<PuzzleMessage>& puzzle) {
    LevelScreens::Current().ShowLevelStart(puzzle ? puzzle : Puzzle());
}

void GameController::TransitionToHome() {
    Log::Info("GameController: TransitionToHome()");
    StartCoroutine(TransitionToHomeWhenReady());
}

Routine GameController::TransitionToHomeWhenReady() {
    while (!IsWonOrLost()) {
        co_yield NextFrame();
    }
    ApplicationController::Instance().TransitionToHome(0);
}

void GameController::EnsureHomeCameraIsDisabled() {
    const Ref<Camera> camera = LevelScreens::Current().HomeCamera();
    if (!camera || !camera->Enabled() || AppConfig::DEBUG_EDITOR_MODE()) {
        return;
    }
    if (std::vector<std::string> last = Breadcrumbs::BreadcrumbMessages();
        std::ssize(last) >= Breadcrumbs::kMaxBreadcrumbs) {
        std::ranges::reverse(last);
        Tracker::Instance().TrackClientError("home camera enabled in game", last[0], last[1], last[2], last[3], last[4],
                                             last[5], last[6], last[7], last[8]);
    }
    Breadcrumbs::ReportError("Home camera enabled during puzzle");
    camera->SetEnabled(false);
}

void GameController::ShowFlavorTextPopup(const std::string& templateName, bool showOnce) {
    if (_endGameTextShown.insert(templateName).second || !showOnce) {
        ViewManagerExtensions::Create<Popup>(ViewManager::Main(), templateName,
                                             [templateName](Ref<Popup> popup) { ShowPopup(templateName, popup); });
    }
}

void GameController::SetGrayScreenOverlayActive(bool active) {
    const Ptr<PuzzleViewController> screen = IsInstantiated() ? Instance()._puzzleViewController : nullptr;
    if (active || !screen || screen->NoSelectedBoosts()) {
        OnSetGrayScreenOverlayActive().Invoke(active);
    }
}

void GameController::PlayPuzzleMusic(float delay, bool resume) {
    PlayMusic("sound/bg_music/bg_mode_recipe/bg_mode_recipe.ogg", delay, resume);
}

void GameController::PlayMainMusic(float delay) {
    PlayMusic("sound/bg_music/bg_worldmap/bg_worldmap.ogg", delay, false);
}

} // namespace velmora
