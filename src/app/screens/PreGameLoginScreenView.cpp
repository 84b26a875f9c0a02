#include "app/screens/PreGameLoginScreenView.h"

#include "app/control/ApplicationController.h"
#include "app/screens/TutorialIntroView.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/assets/DeferredUnload.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeHUDControl.h"
#include "hud/HUDViewController.h"
#include "puzzle/control/GameController.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/assets/AssetBundleManager.h"
#include "services/audio/AudioController.h"
#include "services/telemetry/TelemetrySpan.h"
#include "ui/behaviours/Fades.h"
#include "ui/splash/SplashScreen.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

/// In seconds: how long the home may take to load before a loading bar says that it is coming.
constexpr float kLoadingBarDelay = 0.5f;
constexpr int kFramesBeforeQuitting = 3;

Global<Ref<PreGameLoginScreenView>> instance;

/// While it is on the presentation stack, features hold their dialogs back.
void NoOp() {}

/// The title is not shown again once the introduction has taken over, so its pictures go then rather than with the
/// screen at the introduction's end: the cottage alone takes a texture of 16 MB.
void LetGoOfPictures(const GameObject& title) {
    for (const Ref<Image>& image : title.GetComponentsInChildren<Image>(true)) {
        image->SetSprite(nullptr);
    }
    ApplicationController::UnloadUnusedAssets();
}

/// A home that could build no room goes on without one, and says so, rather than hold the player here.
bool IsHomeLoaded() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && (home->Loaded() || home->BuildGaveUp());
}

} // namespace

Ref<PreGameLoginScreenView> PreGameLoginScreenView::Instance() {
    return *instance;
}

void PreGameLoginScreenView::SetParentActive(bool active) {
    if (Instance()) {
        Instance()->Parent()->SetActive(active);
    }
}

void PreGameLoginScreenView::DestroyParent() {
    if (const Ref<PreGameLoginScreenView> screen = std::exchange(*instance, nullptr)) {
        Destroy(screen->Parent());
    }
}

Ref<GameObject> PreGameLoginScreenView::Parent() const {
    return GetGameObject()->ParentObject();
}

void PreGameLoginScreenView::Awake() {
    *instance = this;
    if (!ApplicationController::InitialStateHandled()) {
        SetParentActive(false);
    }
}

void PreGameLoginScreenView::Start() {
    ViewPresentationManager::Instance().Push(&NoOp);
    StartCoroutine(ShowPlayButtonWhenLoaded());
}

void PreGameLoginScreenView::Update() {
    if (Input::IsKeyDown(Key::Escape) && !_quitRoutine) {
        _quitRoutine = CoroutineHelper::StartCoroutine(DelayedQuit());
    }
    CoreRenderer::SetPaused(!_enteringGame);
}

void PreGameLoginScreenView::OnDestroy() {
    if (ViewPresentationManager::IsInstantiated()) {
        ViewPresentationManager::Instance().Remove(&NoOp);
    }
    // The clean-ups on the way home ran while the title still showed; held by nothing else now, its pictures go once
    // the frame has freed it.
    Assets::UnloadUnusedAtEndOfFrame();
}

Routine PreGameLoginScreenView::ShowPlayButtonWhenLoaded() {
    _buttonContainer->SetActive(false);
    _loadingContainer->SetActive(false);
    // Built behind the splash's film, the title enters, with its chime, only once the film has ended.
    while (!SplashScreen::SplashComplete()) {
        co_yield NextFrame();
    }
    _animator->SetTrigger("Enter");
    co_yield WaitForHome();

    _buttonContainer->SetActive(true);
    _buttonAnimator->SetTrigger("Loaded");
    TelemetrySpan::EndSpanSuccess(TelemetrySpan::kAppStart);
    GameController::PlayMainMusic(0);
}

Routine PreGameLoginScreenView::WaitForHome() {
    // The home is usually ready as the logo lands; the bar shows only when it is not, so that it never flashes by.
    float waited = 0;
    float progress = 0;
    while (!IsHomeLoaded()) {
        waited += Time::DeltaTime();
        if (waited >= kLoadingBarDelay && !_loadingContainer->ActiveSelf()) {
            _loadingContainer->SetActive(true);
            _loadingContainer->AddComponent<FadeIn>();
            GetOrAddComponent<CanvasGroup>(_loadingContainer)->SetAlpha(0);
        }
        progress = std::max(progress, AssetBundleManager::Instance().AverageAsyncProgress());
        _loadingSlider->SetValue(progress);
        co_yield NextFrame();
    }
    if (_loadingContainer->ActiveSelf()) {
        _loadingSlider->SetValue(1);
        RemoveComponent<FadeIn>(_loadingContainer);
        _loadingContainer->AddComponent<FadeOutAndDeactivate>();
    }
}

void PreGameLoginScreenView::OnGoToGamePressed() {
    if (!IsHomeLoaded()) {
        StartCoroutine(ShowPlayButtonWhenLoaded());
    } else if (PlayerLevel() == 1 && UserRooms().CellCount() == 0 && !UserTutorials().IntroCompleted()) {
        Parent()->GetComponentInChildren<TutorialIntroView>()->Refresh();
        _login->SetActive(false);
        LetGoOfPictures(*_login);
        HomeController::Instance()->HUDControl().HideHUD();
    } else {
        PlayExitAnimationThenExit();
    }
}

void PreGameLoginScreenView::OnGoToGamePressedDirectly() {
    // Read through once, the welcome is not shown again, even while no cell has been completed yet.
    UserTutorials().SetIntroCompleted(true);
    HomeController::Instance()->Conversations().QueueCellPreConversation(UserRooms().ActiveExpansionID());
    HomeController::Instance()->RoomCells().HideAllCTA();
    PlayExitAnimationThenExit();
}

void PreGameLoginScreenView::PlayExitAnimationThenExit() {
    _buttonAnimator->SetTrigger("Exit");
    _animator->SetTrigger("Exit");
    TelemetrySpan::AddSpanEvent(TelemetrySpan::kFTUE, "StartButtonTap");
}

void PreGameLoginScreenView::GoToGameNow() {
    _enteringGame = true;
    if (PlayerLevel() < 2) {
        // The home comes in under the title as it fades, as for a returning player, rather than after a cut.
        Parent()->AddComponent<FadeOutAndSelfDestruct>();
        ApplicationController::Instance().TransitionToHome(0);
    } else {
        // The home is under the title already; its HUD comes in as the title fades.
        New<HUDViewController>()->ShowView();
        Parent()->AddComponent<FadeOutAndSelfDestruct>();
    }
}

void PreGameLoginScreenView::PlaySplashSound() {
    AudioController::Instance().PlaySFX("sound/sfx/sfx_login_splash/sfx_login_splash.wav");
}

Routine PreGameLoginScreenView::DelayedQuit() {
    CoreRenderer::Shutdown();
    for (int frame = 0; frame < kFramesBeforeQuitting; ++frame) {
        co_yield NextFrame();
    }
    Application::Quit();
}

DESCRIBE(PreGameLoginScreenView) {
    FIELD(_animator);
    FIELD(_login);
    FIELD(_buttonContainer);
    FIELD(_buttonAnimator);
    FIELD(_loadingContainer);
    FIELD(_loadingSlider);
    HANDLER(OnGoToGamePressed);
    HANDLER(OnGoToGamePressedDirectly);
    HANDLER(GoToGameNow);
    HANDLER(PlaySplashSound);
}

} // namespace velmora
