/*
 * Declares the data that tunes the room renderer, grouped in small records that nest inside one
 * asset. RenderSystem loads it, picks one of the performance blocks by the current mode, and walks
 * the effect list to start, stop and notify the effects. The initialisers double as the settings
 * used when no asset is found, so changing one also changes how the renderer runs without content.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/graphics/QualitySettings.h"

namespace velmora {

class PostEffect;
class Shader;

// The order counts: RenderSystem casts a mode to an integer and subtracts downgrade steps, so High
// less one step is Medium.
NAMED_ENUM(RenderPerformanceMode, Undefined, Low, Medium, High, VeryHigh);

/// The settings of the room renderer: its performance modes, post effects, the cameras it takes over, and how it
/// adapts to the screen. Content has one, at "RenderSystem/RenderSettings".
class RenderSettings : public DataAsset {
    DESCRIBED(RenderSettings, DataAsset)

public:
    static constexpr std::string_view kAssetPath = "RenderSystem/RenderSettings";

    using PerformanceMode = RenderPerformanceMode;

    struct AspectRatio {
        DESCRIBED_RECORD(AspectRatio)
        bool adjustCamerasForAspectRatio = false;
        /// 16:9.
        float referenceAspectRatio = 1.7777778f;
    };

    struct Lighting {
        DESCRIBED_RECORD(Lighting)
        /// Layers that the shadow-map and light-map cameras leave out of the masks they copy.
        std::vector<int> shadowMaskExclusions;
        // When false, UpdateLightmap renders no light map and only has the shader values set.
        bool enableWindowLight = true;
        int framesUpdatedAfterRefresh = 0;
    };

    struct PostEffectReference {
        DESCRIBED_RECORD(PostEffectReference)
        bool isEnabled = true;
        // May be null; RenderSystem skips such entries.
        Ptr<PostEffect> postEffect;
    };

    struct PerformanceModeSettings {
        DESCRIBED_RECORD(PerformanceModeSettings)
        int fpsCap = 60;
        float resolutionScaling = 1;
        float depthNormalsScaling = 1;
        int shadowMapSize = 2048;
        int lightMapUpdateFrameSkip = 0;
        int lightMapSize = 512;
        int antiAliasingSamples = 0;
        AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Disable;
        bool autoPause = false;
        // Both thresholds are inclusive. The gap between them keeps a rate such as 25 from moving
        // the mode either way.
        int fpsDowngradeThreshold = 20;
        int fpsUpgradeThreshold = 30;
    };

    struct Performance {
        DESCRIBED_RECORD(Performance)
        PerformanceModeSettings low;
        PerformanceModeSettings medium;
        PerformanceModeSettings high;
        PerformanceModeSettings veryHigh;
        PerformanceMode lowEffectDefaultPerformanceMode = PerformanceMode::Undefined;
        PerformanceMode mediumEffectDefaultPerformanceMode = PerformanceMode::Undefined;
        PerformanceMode highEffectDefaultPerformanceMode = PerformanceMode::Undefined;
        PerformanceMode ultraEffectDefaultPerformanceMode = PerformanceMode::Undefined;
    };

    struct AutoPause {
        DESCRIBED_RECORD(AutoPause)
        float secondsUntilAutoPause = 5;
    };

    struct AdvancedSettings {
        DESCRIBED_RECORD(AdvancedSettings)
        Performance performance;
        AutoPause autoPause;
    };

    Ptr<Shader> ReplacementDepthNormalsShader;
    AspectRatio aspectRatio;
    Lighting lighting;
    std::vector<PostEffectReference> postEffects;
    // Compared with whole game object names, case included.
    std::vector<std::string> cameraWhiteList;
    AdvancedSettings advancedSettings;
    bool showDebugNormals = false;
};

} // namespace velmora
