#include "home/HomeController.h"

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDView.h"
#include "puzzle/boosts/SuperRainbowHUDIconView.h"
#include "puzzle/boosts/SuperRainbowManager.h"
#include "services/time/TimeUtils.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

Global<Ref<HomeController>> instance;

/// Lets the HUD come in before the super rainbow's icon moves.
constexpr float kSuperRainbowIconDelay = 1;
constexpr int64_t kHUDPatienceSeconds = 10;

} // namespace

Ref<HomeController> HomeController::Instance() {
    return *instance;
}

void HomeController::Awake() {
    *instance = this;
}

void HomeController::SetActive(bool active) {
    _root->SetActive(active);
    if (active && !_loaded) {
        Setup(false, false);
    }
    if (active) {
        Refresh(true, true);
    }
}

// TODO(home): hide or show the HUD as the events and the room's conversations allow, and refresh the cells, the
// player's phase and the next room's bundle.
void HomeController::Refresh(bool showHUD, bool refreshCells) {
    Log::Info("HomeController.Refresh({0}, {1})", showHUD, refreshCells);
    HideAllCTA();
    if (showHUD) {
        ShowHUD();
        EnableHUD();
    } else if (const Ref<HUDView> hud = HUD()) {
        hud->UpdateEventHUD();
    }
    if (_loaded) {
        PresentRewardsQueueIfNeeded();
    }
}

// TODO(home): the pickups fly from here, once the HUD is in place when the home shows; until then the HUD flies them
// itself as it appears.
void HomeController::PresentRewardsQueueIfNeeded() {
    StartCoroutine(AnimateSuperRainbowIcon());
}

Routine HomeController::AnimateSuperRainbowIcon() {
    if (SuperRainbowManager::IsFeatureEnabled()) {
        co_yield WaitForSecondsRealtime(kSuperRainbowIconDelay);
    }
    const int64_t giveUp = TimeUtils::Now() + kHUDPatienceSeconds;
    while (!HUD() && TimeUtils::Now() < giveUp) {
        co_yield NextFrame();
    }
    if (const Ref<HUDView> hud = HUD()) {
        hud->SuperRainbowIcon()->Animate();
    }
}

Ref<HUDView> HomeController::HUD() const {
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views) {
        return nullptr;
    }
    const std::vector<Ref<HUDView>> huds = views->GetViewComponents<HUDView>();
    return huds.empty() ? nullptr : huds.front();
}

// TODO(home): waits for the camera to stop, once the home has one.
void HomeController::ShowHUD() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->ShowHUD();
    }
}

void HomeController::HideHUD() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->HideHUD(false, false);
    }
}

void HomeController::EnableHUD() {
    if (const Ref<HUDView> hud = HUD(); hud && !hud->TutorialActive()) {
        hud->EnableHUD();
    }
}

void HomeController::PlayButtonPressed() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->HandlePlayButtonPressed(false);
    }
}

Routine HomeController::LoadingCompleted() {
    while (!_loaded) {
        co_yield NextFrame();
    }
    co_yield WaitForEndOfFrame();
}

DESCRIBE(HomeController) {
    FIELD(_root);
}

// TODO(home): pass the app's pause (AppSteps) on to an IntroCinematicView in the scene.

} // namespace velmora
