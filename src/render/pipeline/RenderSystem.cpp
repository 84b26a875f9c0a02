/*
 * Runs the room renderer's policy on top of CoreRenderer, which holds the pause state, the command
 * buffers and the frame statistics. Initialize starts the listed effects, applies the command
 * buffers to the cameras, restarts the pause countdown and picks a performance mode; later calls
 * to UpdatePerformanceMode compare the measured frame rate with the mode's thresholds and apply a
 * new mode when it changes. Two frame systems push the pause back on input and when the attached
 * views change. Settings and map cameras are looked up on first use and then kept.
 */
#include "render/pipeline/RenderSystem.h"

#include "core/collections/Registry.h"
#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Shader.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/DepthReplacementObjectManager.h"
#include "render/pipeline/PostEffect.h"
#include "render/pipeline/RenderCamera.h"
#include "render/pipeline/RenderHooks.h"
#include "render/pipeline/RenderStats.h"
#include "render/pipeline/RoomMapCameras.h"
#include "services/Hooks.h"
#include "services/device/DeviceUtils.h"
#include "services/screen/CameraAspectRatioHelper.h"
#include "services/telemetry/Breadcrumbs.h"
#include "ui/views/ViewManager.h"

namespace velmora {
namespace {

using PerformanceMode = RenderSettings::PerformanceMode;

struct Holder {
    Holder() {
        DeviceUtils::DidReceiveMemoryWarning() += Action<>([] {
            Log::Info("CoreRenderer: Received memory warning. IsPaused: {0}",
                      CoreRenderer::Paused() ? "True" : "False");
        });
    }
    RenderSystem system;
};

Global<Holder> holder;

// An undefined quality, which the inert hook reports, is treated as low. A value outside the enum
// throws rather than picking a mode.
PerformanceMode DefaultModeFor(EffectQuality quality, const RenderSettings::Performance& performance) {
    switch (quality) {
    case EffectQuality::Undefined:
    case EffectQuality::Low: return performance.lowEffectDefaultPerformanceMode;
    case EffectQuality::Medium: return performance.mediumEffectDefaultPerformanceMode;
    case EffectQuality::High: return performance.highEffectDefaultPerformanceMode;
    case EffectQuality::Ultra: return performance.ultraEffectDefaultPerformanceMode;
    }
    throw std::out_of_range(Format("No effect quality {0}", static_cast<int>(quality)));
}

// Searches the scene only while the cache is empty, and calls Init when a controller is first
// cached, before the caller gets it. A failed search is not remembered, so the next call looks
// again.
template <class T>
T* FindController(Ref<Object>& cached) {
    if (!cached) {
        const Ref<T> found = FindObjectOfType<T>();
        if (!found) {
            return nullptr;
        }
        cached = found.template As<Object>();
        found->Init();
    }
    return cached.As<T>().Get();
}

/// A touch, a drag or the wheel is the player looking at the room: it is not idle.
void RestartAutoPauseOnInput() {
    // Holding counts as well as pressing, so the countdown keeps starting afresh until the pointer
    // is let go.
    if (Input::IsPointerDown() || Input::IsPointerHeld() || Input::TouchCount() > 0 || Input::WheelDelta() != Vec2()) {
        RenderSystem::Instance().RestartAutoPause();
    }
}

FRAME_SYSTEM(Events, RestartAutoPauseOnInput);

Global<std::vector<Ref<GameObject>>> viewsSeen;

/// A view that comes or goes changes what the screen shows, as a popup that opens by itself does while nothing is
/// touched: the held picture would go on showing the screen as it was, so the pause starts again.
void RestartAutoPauseWhenTheViewsChange() {
    // Screens made without the game's views (the engine's own benchmarks and tests) have no main view manager, and
    // that is no fault to warn of every frame.
    const Registry<ViewManager>& managers = Registry<ViewManager>::Instance();
    const Ref<ViewManager> main = managers.HasObject(ViewManager::MainViewManagerName)
                                      ? managers.NamedObject(ViewManager::MainViewManagerName)
                                      : nullptr;
    std::vector<Ref<GameObject>> views = main ? main->GetAttachedViews() : std::vector<Ref<GameObject>>();
    // The lists are compared in order, so views that merely change places restart the pause too.
    if (views != *viewsSeen) {
        *viewsSeen = std::move(views);
        RenderSystem::Instance().RestartAutoPause();
    }
}

FRAME_SYSTEM(Events, RestartAutoPauseWhenTheViewsChange);

} // namespace

RenderSystem& RenderSystem::Instance() {
    return holder->system;
}

const Ptr<RenderSettings>& RenderSystem::GetRenderSettings() {
    // The fallback is stored like a loaded asset, so a missing one is looked for only once; the
    // flag remembers which of the two it is.
    if (!_renderSettings) {
        _renderSettings = Assets::Load<RenderSettings>(RenderSettings::kAssetPath);
        _settingsArePackaged = _renderSettings != nullptr;
        if (!_renderSettings) {
            _renderSettings = New<RenderSettings>();
        }
    }
    return _renderSettings;
}

// Undefined shares the low block, so callers get usable values before a mode has been chosen.
const RenderSettings::PerformanceModeSettings& RenderSystem::PerformanceModeSettings() {
    const RenderSettings::Performance& performance = GetRenderSettings()->advancedSettings.performance;
    switch (_performanceMode) {
    case PerformanceMode::Medium: return performance.medium;
    case PerformanceMode::High: return performance.high;
    case PerformanceMode::VeryHigh: return performance.veryHigh;
    case PerformanceMode::Undefined:
    case PerformanceMode::Low: break;
    }
    return performance.low;
}

bool RenderSystem::HasPackagedSettings() {
    // The flag is only set by the load, so that has to happen first.
    GetRenderSettings();
    return _settingsArePackaged;
}

// Setting the current mode again does nothing. The choice is not pinned: UpdatePerformanceMode
// works out its own target at its next check.
void RenderSystem::SetPerformanceMode(PerformanceMode mode) {
    if (mode != _performanceMode) {
        _performanceMode = mode;
        ApplyPerformanceSettings();
    }
}

bool RenderSystem::Paused() const {
    return CoreRenderer::Paused();
}

void RenderSystem::SetPaused(bool paused) {
    CoreRenderer::SetPaused(paused);
}

bool RenderSystem::SupportsDepthBuffer() {
    if (!_supportsDepthBuffer) {
        // OpenGL ES 3 always has depth textures to draw into and sample.
        _supportsDepthBuffer = true;
    }
    return *_supportsDepthBuffer;
}

Ptr<PostEffect> RenderSystem::FindPostEffect(const std::function<bool(const PostEffect&)>& matches) {
    for (const RenderSettings::PostEffectReference& entry : GetRenderSettings()->postEffects) {
        if (entry.postEffect && matches(*entry.postEffect)) {
            return entry.postEffect;
        }
    }
    return nullptr;
}

IShadowMapCamera* RenderSystem::GetShadowMapCamera() {
    return FindController<IShadowMapCamera>(_shadowCameraController);
}

ILightMapCamera* RenderSystem::GetLightMapCamera() {
    // The live count spares a search of the scene on each call while no light-map camera exists.
    if (!_lightMapCameraController && ILightMapCamera::LiveCount() == 0) {
        return nullptr;
    }
    return FindController<ILightMapCamera>(_lightMapCameraController);
}

void RenderSystem::Initialize() {
    for (const RenderSettings::PostEffectReference& entry : GetRenderSettings()->postEffects) {
        if (!entry.postEffect) {
            continue;
        }
        // An effect that the settings switch off is still initialised first and then disabled.
        // Command buffers are applied once the loop has been through the whole list.
        entry.postEffect->Initialize();
        if (!entry.isEnabled) {
            entry.postEffect->Disable();
        }
    }
    CoreRenderer::CommandBuffers().ApplyToCameras();
    RestartAutoPause();
    UpdatePerformanceMode();
    _isInitialized = true;
}

void RenderSystem::ReleaseResources() {
    for (const RenderSettings::PostEffectReference& entry : GetRenderSettings()->postEffects) {
        if (entry.postEffect) {
            entry.postEffect->Disable();
        }
    }
    CoreRenderer::CommandBuffers().Clear();
}

void RenderSystem::Restart() {
    ReleaseResources();
    Initialize();
}

void RenderSystem::UpdatePerformanceMode() {
    const float now = Time::RealTime();
    // At most one check a second, however often this is called.
    if (now < _nextTimeCanCheckPerformance) {
        return;
    }
    _nextTimeCanCheckPerformance = now + kSecondsBetweenPeformanceModeChecks;
    const PerformanceMode defaultMode =
        DefaultModeFor(InstalledRenderHooks().effectQuality(), GetRenderSettings()->advancedSettings.performance);
    RenderStats& stats = CoreRenderer::GetRenderStats();
    // Until 90 frames have been measured, or while the hook says no, the steps stay as they are
    // and still count in the target below.
    if (stats.FPSAvailable() && InstalledRenderHooks().fpsPerformanceModes()) {
        const float fps = stats.FPS();
        const RenderSettings::PerformanceModeSettings& current = PerformanceModeSettings();
        // Downgrading stops at Low. With Undefined as 0, a default of High is 3: the test passes
        // at zero steps and at one, and at two steps 1 > 1 fails.
        if (static_cast<int>(defaultMode) - _fpsDowngradeSteps > 1 &&
            fps <= static_cast<float>(current.fpsDowngradeThreshold)) {
            ++_fpsDowngradeSteps;
            // Waiting 10 seconds after a step, down or up, keeps the mode from flicking back and
            // forth. It also keeps the test below from undoing this step in the same pass.
            _nextTimeCanIncreasePerformanceMode = now + kSecondsBeforePerformanceModeIncrease;
        }
        if (_fpsDowngradeSteps > 0 && now > _nextTimeCanIncreasePerformanceMode &&
            fps >= static_cast<float>(current.fpsUpgradeThreshold)) {
            --_fpsDowngradeSteps;
            _nextTimeCanIncreasePerformanceMode = now + kSecondsBeforePerformanceModeIncrease;
        }
    }
    // The partner demo and the rooms-only build, both off here, would ask for the very high mode.
    const auto target = static_cast<PerformanceMode>(static_cast<int>(defaultMode) - _fpsDowngradeSteps);
    if (target != _performanceMode) {
        _performanceMode = target;
        ApplyPerformanceSettings();
    }
}

void RenderSystem::ApplyPerformanceSettings() {
    // No mode has been chosen, so the engine's quality settings are left alone.
    if (_performanceMode == PerformanceMode::Undefined) {
        return;
    }
    Breadcrumbs::AddMetadata("User", "Performance Mode", EnumName(_performanceMode));
    const RenderSettings::PerformanceModeSettings& settings = PerformanceModeSettings();
    // The low-end flag overrides the mode's own sample count.
    QualitySettings::SetAntiAliasing(Hooks().config().isLowEndDevice ? 1 : settings.antiAliasingSamples);
    Shader::DisableKeyword("HIGH_SHADOW_QUALITY_ON");
    QualitySettings::SetAnisotropicFiltering(settings.anisotropicFiltering);
    // Compared before the new value is stored below; afterwards the two would be equal and the
    // countdown would not restart.
    if (CoreRenderer::DelayedPausing() != settings.autoPause) {
        Log::Info("Restarting Auto Pause");
        RestartAutoPause();
    }
    CoreRenderer::SetDelayedPausing(settings.autoPause);
    InstalledRenderHooks().setHomeFrameRate(settings.fpsCap);
    Log::Info("Changed performance mode: {0} FPS({1})", EnumName(_performanceMode), _fpsDowngradeSteps);
    CoreRenderer::SendRenderStats();
    // Frames measured in the old mode must not judge the new one. Emptying the window makes
    // FPSAvailable false until 90 new frames are in.
    CoreRenderer::GetRenderStats().ResetFps();
}

// Moves the target time ahead from now and lifts a pause already reached: at 100 seconds, with the
// default delay of 5, the target becomes 105.
void RenderSystem::RestartAutoPause() {
    CoreRenderer::SetDelayedPauseTargetTime(Time::RealTime() +
                                            GetRenderSettings()->advancedSettings.autoPause.secondsUntilAutoPause);
    CoreRenderer::SetAutoPaused(false);
}

void RenderSystem::UpdateShadowMap(Camera* overrideCamera) {
    if (SuppressShadowmapAndLightingUpdates) {
        return;
    }
    if (const Ref<Camera> main = Camera::Main()) {
        main->ResetReplacementShader();
    }
    if (IShadowMapCamera* controller = GetShadowMapCamera()) {
        controller->RenderShadowMap(overrideCamera, nullptr);
    }
}

void RenderSystem::UpdateLightmap(Camera* overrideCamera) {
    if (SuppressShadowmapAndLightingUpdates) {
        return;
    }
    if (ILightMapCamera* controller = GetLightMapCamera()) {
        if (GetRenderSettings()->lighting.enableWindowLight) {
            controller->RenderLightMap(overrideCamera);
        } else {
            // With window light off the map is not drawn, but the shader values are still set.
            controller->SetShaderValues(true);
        }
    }
    for (const RenderSettings::PostEffectReference& entry : GetRenderSettings()->postEffects) {
        // Effects hear of the change after the map is updated, and only if a camera was passed,
        // since they receive it by reference.
        if (entry.postEffect && entry.postEffect->IsSupported() && entry.postEffect->IsEnabled() && overrideCamera) {
            entry.postEffect->OnLightingChanged(*overrideCamera);
        }
    }
}

RenderCamera* RenderSystem::AttachCamera(Camera* camera) {
    if (!camera) {
        return nullptr;
    }
    // Attaching twice reuses the component already there. The buffers are applied again either
    // way, once the component exists.
    Ref<RenderCamera> renderCamera = camera->GetGameObject()->GetComponent<RenderCamera>();
    if (!renderCamera) {
        renderCamera = camera->GetGameObject()->AddComponent<RenderCamera>();
    }
    CoreRenderer::CommandBuffers().ApplyToCameras();
    return renderCamera.Get();
}

void RenderSystem::DetachCamera(Camera* camera) {
    if (!camera) {
        return;
    }
    const Ref<RenderCamera> renderCamera = camera->GetGameObject()->GetComponent<RenderCamera>();
    if (!renderCamera) {
        return;
    }
    // Removed at once rather than later, so that the component is gone before the buffers are
    // applied again.
    DestroyImmediate(renderCamera);
    CoreRenderer::CommandBuffers().ApplyToCameras();
}

void RenderSystem::ConvertSceneToRenderSystem() {
    // Loads the asset directly, since GetRenderSettings would put defaults in place of a missing
    // one and the error would go unreported.
    const Ptr<RenderSettings> settings = Assets::Load<RenderSettings>(RenderSettings::kAssetPath);
    if (!settings) {
        Log::Error("RenderSettings was not found!");
        return;
    }
    for (const Ref<Camera>& camera : FindObjectsOfType<Camera>()) {
        const std::vector<std::string>& list = settings->cameraWhiteList;
        if (std::ranges::find(list, camera->GetGameObject()->Name()) == list.end()) {
            continue;
        }
        Instance().AttachCamera(camera.Get());
        camera->GetGameObject()->AddComponent<CameraAspectRatioHelper>();
    }
}

void RenderSystem::GenerateDepthReplacementObjects(const std::vector<std::string>& gameObjectNamesIncludeList) {
    if (!CoreRenderer::DepthObjectsEnabled()) {
        return;
    }
    std::vector<Ref<GameObject>> objects;
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>(true)) {
        const Ref<GameObject> object = transform->GetGameObject();
        if (std::ranges::find(gameObjectNamesIncludeList, object->Name()) != gameObjectNamesIncludeList.end()) {
            objects.push_back(object);
        }
    }
    DepthReplacementObjectManager& manager = CoreRenderer::DepthObjectManager();
    manager.Clear();
    // The list was completed before this loop, so objects that the manager creates here cannot end
    // up in it.
    for (const Ref<GameObject>& object : objects) {
        manager.GenerateReplacementObject(object);
    }
    manager.EnableReplacement(false);
}

} // namespace velmora
