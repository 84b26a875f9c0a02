#pragma once

#include "engine/core/Signal.h"
#include "render/pipeline/RenderSettings.h"

namespace velmora {

class Camera;
class ILightMapCamera;
class IShadowMapCamera;
class PostEffect;
class RenderCamera;

/// The room renderer's entry point: its settings, the performance mode chosen from the device and the frame rate,
/// the auto-pause countdown, the shadow and light maps, its post effects and the cameras it draws with.
class RenderSystem {
public:
    using PerformanceMode = RenderSettings::PerformanceMode;

    static constexpr float kSecondsBetweenPeformanceModeChecks = 1;
    static constexpr float kSecondsBeforePerformanceModeIncrease = 10;
    /// OpenGL ES 3 with depth textures.
    static constexpr int kShaderLevel = 45;

    static RenderSystem& Instance();

    /// Loaded on first use; a fresh one with the defaults when content has none.
    const Ptr<RenderSettings>& GetRenderSettings();
    /// Whether the settings came from content rather than from the defaults.
    bool HasPackagedSettings();
    const RenderSettings::PerformanceModeSettings& PerformanceModeSettings();
    PerformanceMode GetPerformanceMode() const { return _performanceMode; }
    void SetPerformanceMode(PerformanceMode mode);

    bool IsPostEffectsEnabled = true;
    bool SuppressShadowmapAndLightingUpdates = false;
    bool IsInitialized() const { return _isInitialized; }

    bool Paused() const;
    void SetPaused(bool paused);
    bool SupportsDepthBuffer();
    /// The shader level of the drawing context, as screen-space effects reckon it.
    int ShaderLevel() const { return _shaderLevel; }
    void SetShaderLevel(int level) { _shaderLevel = level; }
    /// The depth texture format that maps are drawn in: 24 bits, the one that these textures offer.
    static std::string GetDepthFormat() { return "D24_UNorm"; }

    /// The first listed effect of that type, enabled or not.
    template <class T>
    Ptr<T> GetPostEffect() {
        const Ptr<PostEffect> effect =
            FindPostEffect([](const PostEffect& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; });
        return effect.template As<T>();
    }

    /// The room's map cameras, found in the scene on first use; null while it has none.
    IShadowMapCamera* GetShadowMapCamera();
    ILightMapCamera* GetLightMapCamera();

    void Initialize();
    void ReleaseResources();
    void Restart();
    void UpdatePerformanceMode();
    void ApplyPerformanceSettings();
    void RestartAutoPause();
    void UpdateShadowMap(Camera* overrideCamera);
    void UpdateLightmap(Camera* overrideCamera);
    /// Null for a null camera.
    RenderCamera* AttachCamera(Camera* camera);
    void DetachCamera(Camera* camera);
    /// Attaches every active camera whose name is on the settings' white list.
    static void ConvertSceneToRenderSystem();
    void GenerateDepthReplacementObjects(const std::vector<std::string>& gameObjectNamesIncludeList);

    /// Raised by each render camera before it culls.
    Signal<Camera*> onPreCull;

    int FpsDowngradeSteps() const { return _fpsDowngradeSteps; }

private:
    Ptr<PostEffect> FindPostEffect(const std::function<bool(const PostEffect&)>& matches);

    Ptr<RenderSettings> _renderSettings;
    bool _settingsArePackaged = false;
    Ref<Object> _shadowCameraController;
    Ref<Object> _lightMapCameraController;
    std::optional<bool> _supportsDepthBuffer;
    bool _isInitialized = false;
    float _nextTimeCanCheckPerformance = 0;
    float _nextTimeCanIncreasePerformanceMode = 0;
    int _fpsDowngradeSteps = 0;
    PerformanceMode _performanceMode = PerformanceMode::Undefined;
    int _shaderLevel = kShaderLevel;
};

} // namespace velmora
