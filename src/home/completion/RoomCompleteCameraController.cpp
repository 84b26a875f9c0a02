/*
 * Runs the before-and-after fly-through of a completed room. Play starts a coroutine that takes
 * the home camera off its usual rig, obtains two compare textures, gives the animator its
 * controller and then polls once a frame for _isRequestingEndFlythrough. Meanwhile the registered
 * handlers switch cameras, masks and clip planes and render the snapshots. ClosingRoutine undoes
 * this: it restores the cameras, releases the textures and moves the quest on. Every reset relies
 * on the clip planes that Awake saved, and the textures are shared through RenderTextureManager by
 * key.
 */
#include "home/completion/RoomCompleteCameraController.h"

#include "app/backend/Tracker.h"
#include "config/player/PlayerExpansions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/events/Raycaster.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeHUDControl.h"
#include "home/RoomCompletionAnimation.h"
#include "home/camera/HomeCamera.h"
#include "render/pipeline/AOPostEffect.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderCamera.h"
#include "render/pipeline/RenderSystem.h"
#include "services/assets/BundleFixer.h"
#include "services/audio/AudioController.h"
#include "services/screen/RenderTextureManager.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

// These two assets serve the preview in PrepareComparisonScreen; the running sequence gets its
// textures from RenderTextureManager instead.
constexpr char kCompareTextureOld[] = "Effects/CompareTextureOld";
constexpr char kCompareTextureNew[] = "Effects/CompareTextureNew";
constexpr char kWipeSound[] = "sound/sfx/sfx_flythrough_wipe/sfx_flythrough_wipe.wav";
constexpr char kFastPCF[] = "_UseFastPCF";
constexpr char kWipe[] = "_Wipe";
constexpr char kBefore[] = "_MainTex";
constexpr char kAfter[] = "_TargetTex";
constexpr float kVolume = 0.75f;
constexpr int kAntiAliasing = 4;

// Both compare textures share this configuration, so the wipe works on two images of equal size
// and sampling.
RenderTexConfig CompareTextureConfig() {
    return RenderTexConfig(RoomCompleteCameraController::kCompareTextureWidth,
                           RoomCompleteCameraController::kCompareTextureHeight, DepthBufferPrecision::TwentyFour,
                           RenderTextureFormat::Default, kAntiAliasing, false);
}

void ConfigureAO(AOConfigurationStage stage) {
    if (const Ptr<AOPostEffect> ao = RenderSystem::Instance().GetPostEffect<AOPostEffect>()) {
        ao->ConfigureAOForStage(stage);
    }
}

// A null camera, or one without a RenderCamera, is left alone, so callers need no check of their
// own.
void SetPostEffects(const Ref<Camera>& camera, bool disabled) {
    if (const Ref<RenderCamera> render = camera ? camera->GetComponent<RenderCamera>() : nullptr) {
        render->disablePostEffects = disabled;
    }
}

} // namespace

// The asset cameras are kept disabled because TakeSnapshot draws them with explicit Render calls;
// left enabled, they would also draw by themselves every frame.
void RoomCompleteCameraController::Awake() {
    if (originalAssetsCamera) {
        originalAssetsCamera->SetEnabled(false);
    }
    if (newAssetsCamera) {
        newAssetsCamera->SetEnabled(false);
    }
    if (homeCamera) {
        homeCamera->GetGameObject()->SetTag("MainCamera");
        _homeCameraNearClip = homeCamera->nearClipPlane;
        _homeCameraFarClip = homeCamera->farClipPlane;
        // A far plane of 100 and an adjustment of 1.5 would give 150. The product is taken once,
        // so changing the adjustment later has no effect on this value.
        _homeCameraFarClipFlyThrough = _homeCameraFarClip * _flyThroughClipAdjustment;
    }
    Shader::Globals().SetFloat(kFastPCF, 0);
}

// Without a controller the animator plays nothing, so the sequence cannot begin before
// CompletionRoutine assigns completeAnimatorController.
void RoomCompleteCameraController::OnEnable() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetController(nullptr);
    }
}

void RoomCompleteCameraController::Play() {
    StartCoroutine(CompletionRoutine());
}

Routine RoomCompleteCameraController::CompletionRoutine() {
    Ref<HomeController> home = HomeController::Instance();
    if (home) {
        home->GetHomeCameraRig().EnableUniversalCamera(false);
    }
    const Ref<Animator> animator = GetComponent<Animator>();
    const Ref<PhysicsRaycaster> raycaster = GetComponent<PhysicsRaycaster>();
    if (!animator || !raycaster) {
        // The rail and the playing flag would otherwise stay as the sequence left them, and the room frozen.
        Log::Error("Animator was null for Flythrough!");
        // This exit comes before PrepareResources, so there are no textures to release; only the
        // rig, the playing flag and the quest step have to be settled.
        if (home) {
            home->GetHomeCameraRig().EnableUniversalCamera(true);
            home->CompletionAnimation().SetPlayingCompletionAnimation(false);
            home->Conversations().GotoQuestNextStep();
        }
        co_return;
    }
    // Cleared for each run, so that the first TakeSnapshot does its one-time setup again.
    _readyForSnapshot = false;
    PrepareResources();
    raycaster->SetEnabled(false);
    if (home) {
        home->RoomCells().HideAllCTA();
        home->HUDControl().HideHUD();
        home->HUDControl().ShowFlythroughSkipButton();
    }
    animator->SetController(completeAnimatorController);
    co_yield NextFrame();

    animator->SetTrigger("Completed");
    // Cleared before the loop reads it; a request left from an earlier run would otherwise end
    // this one on the first pass.
    _isRequestingEndFlythrough = false;
    const int64_t start = TimeUtils::Now();
    while (true) {
        if (_isRequestingEndFlythrough) {
            // Dropping the controller first stops the animation from driving the cameras while
            // ClosingRoutine restores them.
            animator->SetController(nullptr);
            co_yield ClosingRoutine();
            co_return;
        }
        // The timeout does not leave the loop itself: the sequence still closes only through the
        // flag check above.
        if (TimeUtils::Now() - start >= kTimeoutSeconds) {
            EndAnimation();
            Tracker::Instance().TrackClientError("flythroughAnimationTimeout", UserRooms().ActiveExpansionID());
        }
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
}

// Puts the room back over three frames: cameras and rig first, then the cells, then the screen.
// The quest step comes last, so that what it starts finds the cameras and the rig already
// restored.
Routine RoomCompleteCameraController::ClosingRoutine() {
    Ref<HomeController> home = HomeController::Instance();
    if (home) {
        home->Refresh(false, true);
        home->RoomCells().HideAllCTA();
        home->HUDControl().HideFlythroughSkipButton();
    }
    ResetCameraStates();
    if (home) {
        home->CompletionAnimation().SetPlayingCompletionAnimation(false);
        home->GetHomeCameraRig().EnableUniversalCamera(true);
    }
    co_yield NextFrame();
    if (home) {
        home->RoomCells().CellChanged();
    }
    co_yield NextFrame();
    // ResetCameraStates has already run HideScreen two frames earlier, so the release of both
    // texture keys has to stand being repeated.
    HideScreen();
    if (home) {
        home->Conversations().GotoQuestNextStep();
    }
    Shader::Globals().SetFloat(kFastPCF, 0);
}

// Called at the start of a run and again by TakeSnapshot. Each call points the cameras and the
// material at whatever the manager returns for the two keys, so they cannot keep an outdated
// texture.
void RoomCompleteCameraController::PrepareResources() {
    RenderTextureManager& textures = RenderTextureManager::Instance();
    AssignTextures(textures.GetRenderTexture(kCompleteCompareBeforeTextureKey, CompareTextureConfig()),
                   textures.GetRenderTexture(kCompleteCompareAfterTextureKey, CompareTextureConfig()));
}

// Each texture is both the target of one asset camera and an input of the wipe material, so the
// material shows what the cameras drew without a copy. Passing two nulls detaches everything.
void RoomCompleteCameraController::AssignTextures(const Ptr<RenderTexture>& before, const Ptr<RenderTexture>& after) {
    if (originalAssetsCamera) {
        originalAssetsCamera->targetTexture = before;
    }
    if (newAssetsCamera) {
        newAssetsCamera->targetTexture = after;
    }
    if (completeSequenceMaterial) {
        completeSequenceMaterial->SetTexture(kBefore, before);
        completeSequenceMaterial->SetTexture(kAfter, after);
        // Only a full detach puts the wipe back to 0. Assigning textures in the middle of a run
        // leaves the wipe where it stands.
        if (!before && !after) {
            completeSequenceMaterial->SetFloat(kWipe, 0);
        }
    }
}

void RoomCompleteCameraController::FreeResources() {
    // The references go before the textures do, so no camera or material still points at a texture
    // that the manager has taken back.
    AssignTextures(nullptr, nullptr);
    RenderTextureManager::Instance().ReleaseRenderTexture(kCompleteCompareAfterTextureKey);
    RenderTextureManager::Instance().ReleaseRenderTexture(kCompleteCompareBeforeTextureKey);
}

void RoomCompleteCameraController::HideScreen() {
    FreeResources();
    if (completeCameraScreen) {
        completeCameraScreen->SetActive(false);
    }
}

// Runs both when the animation enters its end state and in ClosingRoutine. It writes saved or
// configured values instead of toggling, so a second run gives the same camera settings.
void RoomCompleteCameraController::ResetCameraStates() {
    SetPostEffects(homeCamera, false);
    if (homeCamera) {
        homeCamera->nearClipPlane = _homeCameraNearClip;
        homeCamera->farClipPlane = _homeCameraFarClip;
        homeCamera->cullingMask = homeCameraDefaultLayer;
    }
    if (effectCamera) {
        effectCamera->cullingMask = effectCameraDefaultLayer;
        effectCamera->SetEnabled(true);
    }
    // Without a depth buffer the home camera draws the effect layers as well: masks 0b0011 and
    // 0b0100 join to 0b0111. This must follow the plain assignment above, which would otherwise
    // overwrite it.
    if (homeCamera && !RenderSystem::Instance().SupportsDepthBuffer()) {
        homeCamera->cullingMask = homeCameraDefaultLayer | effectCameraDefaultLayer;
    }
    HideScreen();
    if (homeCamera) {
        // CompletionRoutine switches off the raycaster on the controller's own object, while this
        // one is looked up on the home camera's object. The two steps form a pair only when both
        // components share that object.
        if (const Ref<PhysicsRaycaster> raycaster = homeCamera->GetComponent<PhysicsRaycaster>()) {
            raycaster->SetEnabled(true);
        }
    }
    ConfigureAO(AOConfigurationStage::NormalRendering);
}

// Resumes after PauseHomeCamera by enabling both the camera and the animator, and lets the home
// camera draw the same layers as the new-assets camera.
void RoomCompleteCameraController::PrepareCameraFreeMotion() {
    if (homeCamera) {
        homeCamera->SetEnabled(true);
    }
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetEnabled(true);
    }
    if (effectCamera) {
        effectCamera->cullingMask = effectCameraDefaultLayer;
    }
    if (homeCamera && newAssetsCamera) {
        homeCamera->cullingMask = newAssetsCamera->cullingMask;
    }
    // The fly-through clip planes apply only with a depth buffer; otherwise the camera keeps the
    // planes it has.
    if (homeCamera && RenderSystem::Instance().SupportsDepthBuffer()) {
        homeCamera->nearClipPlane = _homeCameraNearClipFlyThrough;
        homeCamera->farClipPlane = _homeCameraFarClipFlyThrough;
    }
}

// Stops the animator along with the camera, so the animation stands still until the animator is
// enabled again, as PrepareCameraFreeMotion does.
void RoomCompleteCameraController::PauseHomeCamera() {
    if (homeCamera) {
        homeCamera->SetEnabled(false);
    }
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetEnabled(false);
    }
}

// "Only" means without the animator: the effect camera is paused too, while the animation runs on.
void RoomCompleteCameraController::PauseHomeCameraOnly() {
    if (homeCamera) {
        homeCamera->SetEnabled(false);
    }
    PauseEffectCamera();
}

void RoomCompleteCameraController::PauseEffectCamera() {
    if (effectCamera) {
        effectCamera->SetEnabled(false);
    }
}

void RoomCompleteCameraController::ResumeEffectCamera() {
    if (effectCamera) {
        effectCamera->SetEnabled(true);
    }
    StartCoroutine(RefreshCellsNextFrame());
}

// The home is looked up after the wait and not before it, so one that went away during that frame
// is not called.
Routine RoomCompleteCameraController::RefreshCellsNextFrame() {
    co_yield NextFrame();
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().RefreshCells();
    }
}

// Freezes the animation and raises the flag that CompletionRoutine polls, so the closing starts on
// the loop's next pass.
void RoomCompleteCameraController::StopCameraBeforeSnapshot() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetSpeed(0);
    }
    _isRequestingEndFlythrough = true;
}

// Draws the old and the new state of the room into the compare textures, then turns the home
// camera to the fly-through layers. The block under _readyForSnapshot runs once per sequence, the
// rest on every call. The cells are refreshed in that block, ahead of the renders, because the
// snapshots record whatever the cells show at that moment.
void RoomCompleteCameraController::TakeSnapshot() {
    RenderSystem& render = RenderSystem::Instance();
    if (!_readyForSnapshot) {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->RoomCells().RefreshCellsForCompletionAnimation();
        }
        if (effectCamera) {
            effectCamera->cullingMask = effectCameraFlyThroughLayer;
        }
        Shader::Globals().SetFloat(kFastPCF, 0);
        ConfigureAO(AOConfigurationStage::Snapshot);
        _readyForSnapshot = true;
    }
    // Without a depth buffer the cameras draw into the textures assigned at the start of the run,
    // and post effects, dynamic resolution and the light and shadow updates are left as they are.
    if (!render.SupportsDepthBuffer()) {
        for (const Ref<Camera>& camera : {originalAssetsCamera, newAssetsCamera}) {
            if (camera) {
                camera->Render();
            }
        }
        if (homeCamera) {
            homeCamera->cullingMask = homeCameraFlyThroughLayer;
        }
        return;
    }
    // Post effects on the home camera stay off from here until ResetCameraStates turns them on
    // again.
    SetPostEffects(homeCamera, true);
    PrepareResources();
    // The setting is saved and put back at the end, so a device that had dynamic resolution off
    // does not come out with it on. It is off during the renders because the compare textures have
    // a fixed size.
    const bool dynamicResolution = CoreRenderer::DynamicResolutionEnabled();
    CoreRenderer::SetDynamicResolutionEnabled(false);
    for (const Ref<Camera>& camera : {originalAssetsCamera, newAssetsCamera}) {
        if (!camera) {
            continue;
        }
        // Each camera gets its own lightmap and shadow map update first, and the flag then keeps
        // Render from doing that work again. It has to be cleared straight after, or later frames
        // would go without those updates.
        render.UpdateLightmap(camera.Get());
        render.UpdateShadowMap(camera.Get());
        render.SuppressShadowmapAndLightingUpdates = true;
        camera->Render();
        render.SuppressShadowmapAndLightingUpdates = false;
    }
    if (homeCamera) {
        homeCamera->cullingMask = homeCameraFlyThroughLayer;
    }
    CoreRenderer::SetDynamicResolutionEnabled(dynamicResolution);
}

void RoomCompleteCameraController::StopTimeForOneFrame() {
    StartCoroutine(StopTime());
}

// The wait counts frames, so it ends even though time stands still; a wait in scaled seconds would
// never finish at scale 0.
Routine RoomCompleteCameraController::StopTime() {
    Time::SetTimeScale(0);
    co_yield NextFrame();
    Time::SetTimeScale(1);
}

void RoomCompleteCameraController::PlaySound() {
    AudioController::Instance().PlaySFX(kWipeSound, kVolume);
}

void RoomCompleteCameraController::RefreshShaders() {
    BundleFixer::RefreshMaterial(completeSequenceMaterial);
}

// The two booleans act as buttons. The exchange reads and clears the value in one step, so one
// tick runs its action once. With both ticked, the view is set up and then removed again.
void RoomCompleteCameraController::OnValidate() {
    if (std::exchange(SetUpComparisonView, false)) {
        PrepareComparisonScreen();
    }
    if (std::exchange(RemoveComparisonView, false)) {
        CleanUpComparisonScreen(false);
    }
}

void RoomCompleteCameraController::SetAssetCamerasEnabled(bool enabled) {
    for (const Ref<Camera>& camera : {originalAssetsCamera, newAssetsCamera}) {
        if (camera) {
            camera->SetEnabled(enabled);
        }
    }
}

// Sets up a standing preview: unlike in the running sequence, the asset cameras are enabled and
// draw continuously into texture assets. Clearing the home camera's target sends its picture to
// the display.
void RoomCompleteCameraController::PrepareComparisonScreen() {
    SetAssetCamerasEnabled(true);
    AssignTextures(Assets::Load<RenderTexture>(kCompareTextureOld), Assets::Load<RenderTexture>(kCompareTextureNew));
    if (homeCamera) {
        homeCamera->cullingMask = homeCameraFlyThroughLayer;
        homeCamera->targetTexture = nullptr;
    }
    if (completeCameraScreen) {
        completeCameraScreen->SetActive(true);
    }
    for (const Ref<GameObject>& old : OldObjects()) {
        old->SetActive(true);
    }
}

// With autoCleanUp the objects from OldObjects stay as they are; without it, as OnValidate calls
// this, they are also hidden unless a name protects them.
void RoomCompleteCameraController::CleanUpComparisonScreen(bool autoCleanUp) {
    SetAssetCamerasEnabled(false);
    AssignTextures(nullptr, nullptr);
    if (homeCamera) {
        homeCamera->cullingMask = homeCameraDefaultLayer;
    }
    if (effectCamera) {
        effectCamera->cullingMask = effectCameraDefaultLayer;
        effectCamera->SetEnabled(true);
    }
    if (completeCameraScreen) {
        completeCameraScreen->SetActive(false);
    }
    if (autoCleanUp) {
        return;
    }
    // Matches a part anywhere in the name, with case: an entry "wall" would keep "old_wall2" but
    // not "Wall2".
    const auto kept = [](const std::string& name) {
        return std::ranges::any_of(noninteractNames,
                                   [&](std::string_view part) { return name.find(part) != std::string::npos; });
    };
    for (const Ref<GameObject>& old : OldObjects()) {
        const Ref<Transform> parent = old->GetTransform()->Parent();
        // OldObjects returns only objects named "Old", so in practice the parent's name tells one
        // from another.
        if (!kept(old->Name()) && !(parent && kept(parent->GetGameObject()->Name()))) {
            old->SetActive(false);
        }
    }
}

// Looks exactly two levels down from the parent, through the children of every sibling and of this
// object itself. The name must equal "Old", so "PhaseOld" and anything nested deeper are not
// found. Without a parent the result is empty.
std::vector<Ref<GameObject>> RoomCompleteCameraController::OldObjects() const {
    std::vector<Ref<GameObject>> found;
    const Ref<Transform> parent = GetTransform()->Parent();
    if (!parent) {
        return found;
    }
    for (const Ref<Transform>& sibling : parent->Children()) {
        for (const Ref<Transform>& child : sibling->Children()) {
            if (child->GetGameObject()->Name() == "Old") {
                found.emplace_back(child->GetGameObject());
            }
        }
    }
    return found;
}

/// Marks the first state of the completion animation.
class RoomCompleteSequenceStartStateBehaviour : public StateBehaviour {
    DESCRIBED(RoomCompleteSequenceStartStateBehaviour, StateBehaviour)
};

/// Keeps the renderer awake while the animation plays, and puts the room back when it ends.
class RoomCompleteSequenceAnimatingStateBehaviour : public StateBehaviour {
    DESCRIBED(RoomCompleteSequenceAnimatingStateBehaviour, StateBehaviour)

public:
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
        RenderSystem::Instance().RestartAutoPause();
    }

    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->Refresh(false, true);
            home->RoomCells().HideAllCTA();
        }
    }
};

/// The end of the animation ends the sequence.
class RoomCompleteSequenceEndStateBehaviour : public StateBehaviour {
    DESCRIBED(RoomCompleteSequenceEndStateBehaviour, StateBehaviour)

public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // The controller is looked up on the animator's own object and kept for OnStateExit, which
        // does nothing when none was found.
        _controller = animator.GetComponent<RoomCompleteCameraController>();
        if (_controller) {
            _controller->ResetCameraStates();
            // ResetCameraStates enables the effect camera, so the pause must come after it; in the
            // other order the camera would stay on.
            _controller->PauseEffectCamera();
        }
    }

    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
        if (_controller) {
            _controller->EndAnimation();
        }
    }

private:
    Ref<RoomCompleteCameraController> _controller;
};

DESCRIBE(RoomCompleteSequenceStartStateBehaviour) {}
DESCRIBE(RoomCompleteSequenceAnimatingStateBehaviour) {}
DESCRIBE(RoomCompleteSequenceEndStateBehaviour) {}

DESCRIBE(RoomCompleteCameraController) {
    FIELD(SetUpComparisonView);
    FIELD(RemoveComparisonView);
    FIELD(completeAnimatorController);
    FIELD(homeCamera);
    FIELD(effectCamera);
    FIELD(newAssetsCamera);
    FIELD(originalAssetsCamera);
    FIELD(homeCameraDefaultLayer);
    FIELD(homeCameraFlyThroughLayer);
    FIELD(effectCameraDefaultLayer);
    FIELD(effectCameraFlyThroughLayer);
    FIELD(completeSequenceMaterial);
    FIELD(completeCameraScreen);
    HANDLER(PrepareCameraFreeMotion);
    HANDLER(PauseHomeCamera);
    HANDLER(PauseHomeCameraOnly);
    HANDLER(PauseEffectCamera);
    HANDLER(ResumeEffectCamera);
    HANDLER(StopCameraBeforeSnapshot);
    HANDLER(TakeSnapshot);
    HANDLER(StopTimeForOneFrame);
    HANDLER(PlaySound);
    HANDLER(RefreshShaders);
    HANDLER(EndAnimation);
    HANDLER(RenderAndPresent);
    HANDLER(Reset);
    HANDLER(SoftReset);
}

} // namespace velmora
