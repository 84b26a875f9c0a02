/*
 * Drives the frame of the render cameras: culling updates the lighting maps, collects the image
 * effects and draws the depth-normals pass, the effects get a call before and after the drawing,
 * and the image then passes through them to the destination. The calls share one state, so the
 * effect list and the depth-normals texture belong to the camera culled last. Pausing takes the
 * command buffers off the cameras, and Shutdown ends the work for good.
 */
#include "render/pipeline/CoreRenderer.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/DepthReplacementObjectManager.h"
#include "render/pipeline/PostEffect.h"
#include "render/pipeline/RenderCamera.h"
#include "render/pipeline/RenderHooks.h"
#include "render/pipeline/RenderStats.h"
#include "render/pipeline/RenderSystem.h"
#include "render/pipeline/RoomMapCameras.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/device/DeviceUtils.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {
namespace {

constexpr int kSmallestEffectSide = 8;
constexpr std::string_view kVideoShowing = "Attempted to unpause CoreRenderer while we are showing a video";

struct State {
    bool suspendPostEffects = false;
    bool suspendLightAndShadowMap = false;
    bool dynamicResolutionEnabled = true;
    CommandBufferQueue commandBuffers;
    Ref<Camera> depthNormalsCamera;
    // Two separate causes of one pause, a requested one and a held one; Paused() is true while
    // either is set. The automatic pause below is kept apart and does not count in Paused().
    bool paused = false;
    bool pauseHeld = false;
    bool autoPaused = false;
    Ptr<RenderTexture> overridePauseTexture;
    bool delayedPausing = false;
    float delayedPauseTargetTime = 0;
    RenderStats renderStats;
    // Refilled at each culling and read by OnRenderImage of the same camera.
    std::vector<Ptr<PostEffect>> renderablePostEffects;
    Ptr<RenderTexture> depthNormalsTexture;
    DepthReplacementObjectManager depthObjectManager;
    bool isShuttingDown = false;
};

Global<State> state;

void SwitchDepthReplacement(bool on) {
    if (CoreRenderer::DepthObjectsEnabled()) {
        state->depthObjectManager.EnableReplacement(on);
    }
}

bool IsVideoShowing() {
    return RewardedVideoManager::Instance().IsShowingVideo() || InterstitialManager::Instance().IsShowingVideo();
}

// Turns an armed delay into the automatic pause once its time has come. The delay stays armed
// afterwards, so clearing the automatic pause without disarming it or moving the target time lets
// the next call set the pause again.
void ReachDelayedPause() {
    if (Time::RealTime() >= state->delayedPauseTargetTime && state->delayedPausing && !state->autoPaused) {
        state->autoPaused = true;
    }
}

/// Each frame's time, once a frame, for the frame rate that the performance mode follows.
void CountFrame() {
    RenderStats& stats = state->renderStats;
    // Several cameras, drawn or covered, can come here in one frame; the recorded frame number
    // lets only the first of them count.
    if (stats.LastRecordedFrame != Time::FrameCount()) {
        const float now = Time::RealTime();
        stats.EndFrame(now, CoreRenderer::IsPauseImageShowing(), DeviceUtils::Instance().GetCachedThermalState(),
                       static_cast<int>(RenderSystem::Instance().GetPerformanceMode()));
        // One time stamp ends the old frame and starts the next, so no time falls between the two.
        stats.StartFrame(now);
        stats.LastRecordedFrame = Time::FrameCount();
    }
}

void RenderLighting(RenderSystem& system) {
    IShadowMapCamera* shadow = system.GetShadowMapCamera();
    ILightMapCamera* light = system.GetLightMapCamera();
    if (shadow && light) {
        // The cameras are told of the suspension before the early return below, so they learn of
        // it when it starts as well as when it ends.
        shadow->SetDisabled(state->suspendLightAndShadowMap);
        light->SetDisabled(state->suspendLightAndShadowMap);
    }
    if (state->suspendLightAndShadowMap) {
        return;
    }
    SwitchDepthReplacement(true);
    system.UpdateShadowMap(nullptr);
    const int skip = system.PerformanceModeSettings().lightMapUpdateFrameSkip;
    // A skip of 2 updates the light map on frames 0, 3, 6 and so on, while the shadow map is
    // updated on every call.
    if (skip == 0 || Time::FrameCount() % (skip + 1) == 0) {
        system.UpdateLightmap(nullptr);
    }
    SwitchDepthReplacement(false);
}

void CollectPostEffects(RenderSystem& system) {
    // Emptied before the test, so switching the effects off leaves no old list behind and
    // OnRenderImage falls back to a plain copy.
    state->renderablePostEffects.clear();
    if (!system.IsPostEffectsEnabled) {
        return;
    }
    for (const RenderSettings::PostEffectReference& entry : system.GetRenderSettings()->postEffects) {
        const Ptr<PostEffect>& effect = entry.postEffect;
        if (entry.isEnabled && effect && effect->IsSupported() && effect->IsEnabled() &&
            effect->GetRenderType() == PostEffect::RenderType::OnRenderImage) {
            state->renderablePostEffects.push_back(effect);
        }
    }
}

void RenderDepthNormals(RenderCamera& renderCamera, RenderSystem& system) {
    Camera& camera = *renderCamera.GetCamera();
    const Ref<Camera>& pass = CoreRenderer::DepthNormalsCamera();
    // The copy comes first, since the lines after it replace the copied clearing, target, viewport
    // and aspect with the pass's own.
    pass->CopyFrom(camera);
    pass->clear = CameraClear::Color;
    pass->backgroundColor = Color::Clear();
    pass->SetEnabled(false);
    const glm::ivec2 size =
        glm::ivec2(Vec2(renderCamera.PixelSize()) * system.PerformanceModeSettings().depthNormalsScaling);
    // A mode that scales the pass to nothing leaves it out: the lowest mode has no screen-space effects to feed.
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    Ptr<RenderTexture>& texture = state->depthNormalsTexture;
    // The texture is kept between calls and made anew only when the size changes, as after a
    // change of performance mode or between cameras of different sizes.
    if (!texture || texture->Width() != size.x || texture->Height() != size.y) {
        texture = New<RenderTexture>(size.x, size.y, RenderTexture::kUsualDepthBits);
        texture->SetName("DepthNormalsTexture");
    }
    pass->targetTexture = texture;
    pass->viewport = {0, 0, 1, 1};
    // Taken from the camera and not from the texture, whose cut-off sides can have a slightly
    // different ratio.
    pass->SetAspect(camera.Aspect());
    SwitchDepthReplacement(true);
    pass->RenderWithShader(CoreRenderer::DepthNormalsReplacementShader());
    SwitchDepthReplacement(false);
    Shader::Globals().SetTexture(CoreRenderer::kDepthNormalsTexture, texture);
}

} // namespace

bool CoreRenderer::Paused() {
    return state->paused || state->pauseHeld;
}

namespace {

// `flag` is one of the two pause flags in the state, so Paused() already sees the new value on its
// second call. Only a change of the combined result has effects: with the hold set, clearing the
// requested pause logs nothing and leaves the command buffers off until the hold is released too.
void ChangePause(bool& flag, bool value) {
    const bool was = CoreRenderer::Paused();
    flag = value;
    const bool paused = CoreRenderer::Paused();
    if (paused == was) {
        return;
    }
    Log::Info(Concat("CoreRenderer ", paused ? "Paused" : "Unpaused"));
    Breadcrumbs::AddMetadata("user", "CoreRenderer State", paused ? "Paused" : "Unpaused");
    if (paused) {
        // This empties the cameras but not the queue, which is how unpausing can put the same
        // buffers back.
        state->commandBuffers.RemoveFromCameras();
    } else {
        state->commandBuffers.ApplyToCameras();
    }
}

} // namespace

// Refuses to unpause while a video shows and leaves the flag as it was, so the caller has to ask
// again later. Pausing is accepted at any time.
void CoreRenderer::SetPaused(bool paused) {
    if (!paused && IsVideoShowing()) {
        Log::Error(std::string(kVideoShowing));
        Breadcrumbs::ReportWarning(std::string(kVideoShowing));
        return;
    }
    ChangePause(state->paused, paused);
}

// Sets its own flag without the video test; releasing it does not lift a pause made by SetPaused.
void CoreRenderer::HoldPaused(bool held) {
    ChangePause(state->pauseHeld, held);
}

bool CoreRenderer::AutoPaused() {
    return state->autoPaused;
}

void CoreRenderer::SetAutoPaused(bool paused) {
    state->autoPaused = paused;
    // Ending the automatic pause also stops the holding of frames; starting it here only sets the
    // flag.
    if (!paused) {
        Graphics::HoldFrames(false);
    }
}

const Ptr<RenderTexture>& CoreRenderer::OverridePauseTexture() {
    return state->overridePauseTexture;
}

void CoreRenderer::SetOverridePauseTexture(Ptr<RenderTexture> texture) {
    state->overridePauseTexture = std::move(texture);
}

bool CoreRenderer::DelayedPausing() {
    return state->delayedPausing;
}

void CoreRenderer::SetDelayedPausing(bool armed) {
    state->delayedPausing = armed;
}

float CoreRenderer::DelayedPauseTargetTime() {
    return state->delayedPauseTargetTime;
}

void CoreRenderer::SetDelayedPauseTargetTime(float time) {
    state->delayedPauseTargetTime = time;
}

bool CoreRenderer::SuspendPostEffects() {
    return state->suspendPostEffects;
}

void CoreRenderer::SetSuspendPostEffects(bool suspend) {
    state->suspendPostEffects = suspend;
}

bool CoreRenderer::SuspendLightAndShadowMap() {
    return state->suspendLightAndShadowMap;
}

void CoreRenderer::SetSuspendLightAndShadowMap(bool suspend) {
    state->suspendLightAndShadowMap = suspend;
}

bool CoreRenderer::DynamicResolutionEnabled() {
    return state->dynamicResolutionEnabled;
}

void CoreRenderer::SetDynamicResolutionEnabled(bool enabled) {
    state->dynamicResolutionEnabled = enabled;
}

bool CoreRenderer::DepthObjectsEnabled() {
    return InstalledRenderHooks().depthRenderingObjects();
}

bool CoreRenderer::IsShuttingDown() {
    return state->isShuttingDown;
}

CommandBufferQueue& CoreRenderer::CommandBuffers() {
    return state->commandBuffers;
}

// Made on first use and kept across scenes. Its object is inactive, as the pass is drawn by an
// explicit call in RenderDepthNormals.
const Ref<Camera>& CoreRenderer::DepthNormalsCamera() {
    if (!state->depthNormalsCamera) {
        const Ref<GameObject> object = GameObject::Create("CoreRenderer_DepthNormalsCamera");
        object->SetActive(false);
        KeepAcrossScenes(object);
        state->depthNormalsCamera = object->AddComponent<Camera>();
    }
    return state->depthNormalsCamera;
}

Ptr<Shader> CoreRenderer::DepthNormalsReplacementShader() {
    const Ptr<Shader>& shader = RenderSystem::Instance().GetRenderSettings()->ReplacementDepthNormalsShader;
    if (!shader) {
        Log::Exception(std::runtime_error("No replacement depth normals shader set in RenderSettings!"));
    }
    return shader;
}

const Ptr<RenderTexture>& CoreRenderer::DepthNormalsTexture() {
    return state->depthNormalsTexture;
}

RenderStats& CoreRenderer::GetRenderStats() {
    return state->renderStats;
}

DepthReplacementObjectManager& CoreRenderer::DepthObjectManager() {
    return state->depthObjectManager;
}

const std::vector<Ptr<PostEffect>>& CoreRenderer::RenderablePostEffects() {
    return state->renderablePostEffects;
}

void CoreRenderer::OnPreCull(RenderCamera& camera) {
    RenderSystem& system = RenderSystem::Instance();
    if (!system.IsInitialized()) {
        system.Initialize();
        // Tested again because initializing may not succeed; this culling is then left out and the
        // next one tries once more.
        if (!system.IsInitialized()) {
            return;
        }
    }
    ReachDelayedPause();
    // Lighting is left out only when the pause image is showing and there is a picture for it,
    // either the override or the camera's own. A camera without either still gets fresh maps.
    if (!IsPauseImageShowing() || (!state->overridePauseTexture && !camera.PauseTexture())) {
        RenderLighting(system);
    }
    CollectPostEffects(system);
    RenderDepthNormals(camera, system);
}

void CoreRenderer::OnPreRender(RenderCamera& camera) {
    CountFrame();
    // Goes through the settings and not the collected list, so effects of other render types get
    // their call too.
    for (const RenderSettings::PostEffectReference& entry : RenderSystem::Instance().GetRenderSettings()->postEffects) {
        if (entry.isEnabled && entry.postEffect && entry.postEffect->IsSupported() && entry.postEffect->IsEnabled()) {
            entry.postEffect->PreRender(*camera.GetCamera());
        }
    }
    camera._dynamicScalingTexture = nullptr;
}

void CoreRenderer::OnCovered(RenderCamera&) {
    // The screen still shows frames, and the idle pause still comes, while a screen over the room hides it.
    if (state->isShuttingDown || !RenderSystem::Instance().IsInitialized()) {
        return;
    }
    ReachDelayedPause();
    CountFrame();
}

void CoreRenderer::OnPostRender(RenderCamera& camera) {
    if (state->isShuttingDown || !RenderSystem::Instance().IsInitialized()) {
        return;
    }
    for (const RenderSettings::PostEffectReference& entry : RenderSystem::Instance().GetRenderSettings()->postEffects) {
        const Ptr<PostEffect>& effect = entry.postEffect;
        if (!effect) {
            continue;
        }
        // The settings entry decides: an effect whose own switch differs is brought into line
        // here, after the drawing. The test below uses the new state, so an effect just switched
        // off gets no PostRender, and one just switched on can be collected at the next culling.
        if (effect->IsEnabled() != entry.isEnabled) {
            entry.isEnabled ? effect->Enable() : effect->Disable();
        }
        if (effect->IsSupported() && effect->IsEnabled()) {
            effect->PostRender(*camera.GetCamera());
        }
    }
}

void CoreRenderer::OnRenderImage(RenderCamera& camera, RenderTexture& source, RenderTexture* destination) {
    // A copy that shares ownership, so refilling the collected list while an effect runs cannot
    // break the loop below.
    const std::vector<Ptr<PostEffect>> effects = state->renderablePostEffects;
    if (state->suspendPostEffects || effects.empty()) {
        Graphics::Blit(source, destination);
        return;
    }
    // A single effect writes straight to the destination and needs no texture in between.
    if (effects.size() == 1) {
        effects.front()->RenderImage(source, destination);
        return;
    }
    const float scaling = RenderSystem::Instance().PerformanceModeSettings().resolutionScaling;
    // At a scaling of 0.75 a camera of 1080 by 1920 pixels works at 810 by 1440; no side goes
    // below 8.
    const glm::ivec2 size = glm::max(glm::ivec2(kSmallestEffectSide), glm::ivec2(Vec2(camera.PixelSize()) * scaling));
    std::vector<Ptr<RenderTexture>> held;
    RenderTexture* from = &source;
    for (const Ptr<PostEffect>& effect : effects) {
        held.push_back(RenderTexture::GetTemporary(size.x, size.y));
        effect->RenderImage(*from, held.back().Get());
        // The front texture was the input of the effect that has just run, so it can go. With
        // three effects the source goes to the first texture, that to the second, and that to the
        // third, with at most two held at once.
        if (held.size() > 1) {
            RenderTexture::ReleaseTemporary(held.front());
            held.erase(held.begin());
        }
        from = held.back().Get();
    }
    Graphics::Blit(*from, destination);
    // The last output is released only after the copy above has read it.
    for (const Ptr<RenderTexture>& texture : held) {
        RenderTexture::ReleaseTemporary(texture);
    }
}

void CoreRenderer::RenderToTexture(Camera& camera, const Ptr<RenderTexture>& target) {
    if (state->isShuttingDown || !target) {
        return;
    }
    const Ref<RenderCamera> renderCamera = camera.GetGameObject()->GetComponent<RenderCamera>();
    // While paused the camera draws only depth and hands on the picture it took: for this one drawing the pause, the
    // paused camera and the pause that idling would start are set aside, and then put back with the picture.
    const bool paused = std::exchange(state->paused, false);
    const bool pauseHeld = std::exchange(state->pauseHeld, false);
    const bool autoPaused = std::exchange(state->autoPaused, false);
    // Left armed, a delay whose time has come could set the automatic pause during the culling of
    // this drawing.
    const bool delayedPausing = std::exchange(state->delayedPausing, false);
    const Ptr<RenderTexture> pauseTexture = renderCamera ? renderCamera->PauseTexture() : nullptr;
    const bool pausedMode = renderCamera && renderCamera->IsInPausedMode();
    if (pausedMode) {
        renderCamera->LeavePausedMode();
    }
    const Ptr<RenderTexture> own = std::exchange(camera.targetTexture, target);
    camera.Render();
    // The camera gets its own target back, which may be none, before anything else is restored.
    camera.targetTexture = own;
    if (renderCamera) {
        // The picture goes back before paused mode is entered again, so the camera has it from the
        // start.
        renderCamera->SetPauseTexture(pauseTexture);
        if (pausedMode) {
            renderCamera->EnterPausedMode();
        }
    }
    state->paused = paused;
    state->pauseHeld = pauseHeld;
    state->autoPaused = autoPaused;
    state->delayedPausing = delayedPausing;
}

void CoreRenderer::SendRenderStats() {
    state->renderStats.SendAnalytics();
}

void CoreRenderer::Shutdown() {
    // A second call does nothing, so the statistics are sent once. The flag is not cleared again,
    // and from here on OnCovered, OnPostRender and RenderToTexture return at once.
    if (state->isShuttingDown) {
        return;
    }
    Log::Info(Concat("CoreRenderer: Shutting down. IsPaused: ", Paused() ? "True" : "False"));
    state->isShuttingDown = true;
    // The frame rate stays: the game quits by itself, and what finishes the quit waits for frames.
    SendRenderStats();
    state->commandBuffers.Clear();
    state->commandBuffers.RemoveFromCameras();
    for (const Ref<Camera>& camera : Camera::AllCameras()) {
        Log::Info(Concat("Disabling camera ", camera->GetGameObject()->Name()));
        camera->SetEnabled(false);
        camera->GetGameObject()->SetActive(false);
    }
    // Takes the render cameras that are still active after the loop above, so none is switched off
    // or logged twice here.
    for (RenderCamera* camera : RenderCamera::All()) {
        if (camera->IsActiveAndEnabled()) {
            Log::Info(Concat("Disabling rendercamera ", camera->GetGameObject()->Name()));
            camera->SetEnabled(false);
            camera->GetGameObject()->SetActive(false);
        }
    }
    state->depthNormalsTexture = nullptr;
    Breadcrumbs::AddMetadata("user", "CoreRenderer State", Concat("Shut Down - ", Paused() ? "Paused" : "Unpaused"));
}

} // namespace velmora
