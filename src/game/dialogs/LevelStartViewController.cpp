#include "game/dialogs/LevelStartViewController.h"

#include "app/App.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/EnergyRefilledView.h"
#include "app/dialogs/EnergyStoreViewController.h"
#include "core/collections/Registry.h"
#include "config/player/AppUser.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelStartView.h"
#include "game/levels/PuzzleManager.h"
#include "home/HomeController.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/PuzzleConfig.h"
#include "ui/dialogs/DialogBehaviours.h"

namespace velmora {

namespace {

constexpr float kHideDelayOnPlay = 0.3f;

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
    // TODO(team-contest): close the dialog when a contest update no longer allows the level.
}

void LevelStartViewController::OnViewHideBegin(Ref<GameObject> root) {
    Registry<LevelStartView>::Instance().Unregister(LevelStartView::RegistryKey, root->GetComponent<LevelStartView>());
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

// TODO(boosts): stage the chosen, streak and infinite boosts, and the one that `extraMovesID` names.
void LevelStartViewController::PlayLevel(int) {
    if (std::exchange(_playedOrClosed, true)) {
        return;
    }
    _role->GetGameObject()->AddComponent<DialogHideWithoutAnimation>()->destructionDelay = kHideDelayOnPlay;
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
