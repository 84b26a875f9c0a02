#include "game/dialogs/LevelStartViewController.h"

#include "app/App.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/EnergyRefilledView.h"
#include "app/dialogs/EnergyStoreViewController.h"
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
    WireBackButton(root, view);
}

void LevelStartViewController::OnViewHideBegin(Ref<GameObject>) {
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

bool LevelStartViewController::CanPlayLevel() const {
    return puzzle->IsTeamContestLevel() || App::User().IsInfiniteEnergy() || App::User().Energy() > 0;
}

void LevelStartViewController::PlayLevel() {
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
    store->PostPurchaseSuccessAction = [handler](auto purchase) { EnergyRefilledView::Present(handler, purchase); };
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
        ApplicationController::Instance().TransitionToHome();
    } else {
        HomeController::Instance()->SetActive(true);
    }
}

} // namespace velmora
