#include "game/dialogs/LevelStartViewController.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/EnergyRefilledView.h"
#include "app/dialogs/EnergyStoreViewController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Registry.h"
#include "core/routines/CallbackAdapter.h"
#include "core/routines/CoroutineHelper.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelStartView.h"
#include "game/levels/PuzzleManager.h"
#include "home/HomeController.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/telemetry/Breadcrumbs.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestManager.h"
#include "ui/dialogs/DialogBehaviours.h"

namespace velmora {

namespace {

constexpr float kHideDelayOnPlay = 0.3f;
constexpr int kContestStartTimeout = 10;
constexpr float kContestErrorToastDelay = 2;
constexpr int kVersionPosition = 29;

/// Announces a contest level's start before the puzzle loads; a failure or a time-out sends the player back to the
/// contest, with a toast.
Routine TeamContestStartGame(Ptr<PuzzleMessage> puzzle) {
    const auto adapter = New<CallbackAdapter>(kContestStartTimeout);
    // TODO(team-contest): hide the team central view and dismiss the contest's game previews.
    TeamContestManager::Instance().UpdateNudgeDialogCount(false);
    TeamContestAPI::Update(
        puzzle->teamContestID, puzzle->teamContestIndex, "start", "", "", "", "", [adapter] { adapter->OnSuccess(); },
        [adapter](std::string error) { adapter->OnFailure(std::move(error)); });
    co_yield adapter;
    if (adapter->Success()) {
        co_return;
    }
    const std::string error = adapter->ErrorString();
    ApplicationController::Instance().AbortGameLoad();
    // TODO(team-contest): present the team central view on its contest tab, and the level's game preview.
    std::string toast = Localize("TEAM:NETWORK_ERROR");
    if (error.starts_with('-') || error.starts_with('1')) {
        toast += Concat(" (", error.substr(0, error.find(' ')), ")");
    }
    CoroutineHelper::DoAfterDelay(kContestErrorToastDelay, [toast](bool) { ToastManager::PresentWarning(toast); });
    ClientEventData event(error, puzzle->teamContestID, puzzle->teamContestIndex);
    Tracker::Instance().AddClientEvent("contest_error",
                                       event.Set(kVersionPosition, AppConfig::VERSION()).SetNotes("start"));
    Log::Error(error);
    Breadcrumbs::ReportError("TeamContestStartGame: " + error);
}

Global<Signal<Ptr<PuzzleMessage>>> onShow;
Global<Signal<>> onHide;

} // namespace

Signal<Ptr<PuzzleMessage>>& LevelStartViewController::OnLevelStartShow() {
    return *onShow;
}

Signal<>& LevelStartViewController::OnLevelStartHide() {
    return *onHide;
}

void LevelStartViewController::Present(bool allowDuplicate) {
    Log::Info("LevelStartViewController.Present()");
    ViewPresentationManager& views = ViewPresentationManager::Instance();
    allowDuplicate ? views.Push(ShowStep()) : views.PushUnique<LevelStartView>(ShowStep());
}

void LevelStartViewController::Configure(const Ref<GameObject>& root) {
    const Ref<LevelStartView> view = root->GetComponent<LevelStartView>();
    view->Configure(this);
    PuzzleConfig::OnLevelStartShow(*puzzle);
    OnLevelStartShow().Invoke(puzzle);
    Registry<LevelStartView>::Instance().Register(LevelStartView::RegistryKey, view);
    WireBackButton(root, view);
    TeamContestManager::Instance().Updated += Bind(this, &LevelStartViewController::OnTeamContestUpdated);
}

void LevelStartViewController::OnTeamContestUpdated() {
    if (puzzle->IsTeamContestLevel() && !TeamContestManager::Instance().CanPlayLevel(puzzle->teamContestIndex)) {
        HideDialog();
    }
}

void LevelStartViewController::OnViewHideBegin(Ref<GameObject> root) {
    Registry<LevelStartView>::Instance().Unregister(LevelStartView::RegistryKey, root->GetComponent<LevelStartView>());
    TeamContestManager::Instance().Updated -= Bind(this, &LevelStartViewController::OnTeamContestUpdated);
    PuzzleConfig::OnLevelStartHide();
    OnLevelStartHide().Invoke();
}

void LevelStartViewController::SetupGoals(const Ref<GameObject>& goalsHolder) {
    PuzzleManager::Patch(puzzle);
    ShowLevelGoals(goalsHolder, *puzzle);
}

bool LevelStartViewController::FirstWinCoinBonusLevel() const {
    return PuzzleManager::Instance().IsFirstWinCoinBonusLevel(puzzle, false);
}

// TODO(boosts): the boost tutorial's spotlight.
bool LevelStartViewController::HasTutorial() const {
    return false;
}

// TODO(boosts): the boosts' info view.
void LevelStartViewController::ShowBoostInfo() {}

bool LevelStartViewController::CanPlayLevel() const {
    return puzzle->IsTeamContestLevel() || App::User().IsInfiniteEnergy() || App::User().Energy() > 0;
}

// TODO(boosts): true once the boost controller stages pre-game boosts; until then the video would give nothing.
bool LevelStartViewController::CanStageExtraMoves() const {
    return false;
}

// TODO(boosts): stage the chosen, streak and infinite boosts, and the one that `extraMovesID` names.
void LevelStartViewController::PlayLevel(int) {
    if (std::exchange(_playedOrClosed, true)) {
        return;
    }
    _role->GetGameObject()->AddComponent<DialogHideWithoutAnimation>()->destructionDelay = kHideDelayOnPlay;
    if (puzzle->IsTeamContestLevel()) {
        ApplicationController::Instance().GameLoadRoutine = TeamContestStartGame(puzzle);
    }
    ApplicationController::Instance().TransitionToGame(puzzle);
}

void LevelStartViewController::ShowOutOfEnergyDialog(Action<> handler) {
    if (puzzle->IsTeamContestLevel()) {
        return;
    }
    const auto store = New<EnergyStoreViewController>();
    store->Origin = "levelStartOutOfEnergy";
    store->PostPurchaseSuccessAction = [handler] { EnergyRefilledView::Present(handler); };
    store->Present();
}

void LevelStartViewController::HideDialog() {
    if (std::exchange(_playedOrClosed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(_role);
    if (puzzle->IsTeamContestLevel()) {
        return;
    }
    if (ApplicationController::Instance().State() == ApplicationControllerState::Game) {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->QueuedQuestToaster = true;
        }
        ApplicationController::Instance().TransitionToHome();
    } else {
        HomeController::Instance()->SetActive(true);
    }
}

} // namespace velmora
