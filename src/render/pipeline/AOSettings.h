/*
 * Holds the data that AOPostEffect draws from: the materials of its passes, the look of the
 * occlusion, and one Quality entry for each device quality, of which the effect copies the
 * matching one when it is configured.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Math.h"

namespace velmora {

class Material;

NAMED_ENUM(AOApplicationMethod, PostEffect, Deferred, Debug);
// The order counts: AOPostEffect turns the level into 4 + 4 * level samples, so Low gives 4 and
// VeryHigh 16.
NAMED_ENUM(AOSampleCountLevel, Low, Medium, High, VeryHigh);
/// Only the camera's own normals exist here.
NAMED_ENUM(AOPerPixelNormalSource, Camera = 1);
NAMED_ENUM(AOClipRegionMode, None = -1, Normal = 0, Reverse = 1);

/// How the rooms' ambient occlusion looks, and how good it is on each device quality.
class AOSettings : public DataAsset {
    DESCRIBED(AOSettings, DataAsset)

public:
    using ApplicationMethod = AOApplicationMethod;
    using SampleCountLevel = AOSampleCountLevel;
    using PerPixelNormalSource = AOPerPixelNormalSource;
    using ClipRegionMode = AOClipRegionMode;

    // Off by default, so a quality whose entry is not filled in leaves the effect paused.
    struct Quality {
        DESCRIBED_RECORD(Quality)
        bool isEnabled = false;
        SampleCountLevel SampleCount = SampleCountLevel::Medium;
        bool isDownsampled = true;
    };

    // AOPostEffect fills its command buffers only when both this and `applyOcclusionMaterial` are
    // set.
    Ptr<Material> occlusionMaterial;
    Ptr<Material> blurMaterial;
    Ptr<Material> applyOcclusionMaterial;
    Quality lowQuality;
    Quality mediumQuality;
    Quality highQuality;
    Quality ultraQuality;
    bool useAntiAliasing = false;
    ApplicationMethod applyMethod = ApplicationMethod::PostEffect;
    PerPixelNormalSource perPixelNormalsSource = PerPixelNormalSource::Camera;
    // AOPostEffect hands this, the tint, radius, exponent and bias to the shaders when it fills
    // its buffers, so without an image effect a later change waits for the next filling.
    float intensity = 1;
    Color tint{0, 0, 0, 1};
    float radius = 1;
    float powerExponent = 1.8f;
    float bias = 0.05f;
    float thickness = 1;
    bool isBlurEnabled = true;
    int blurRadius = 3;
    int blurPasses = 2;
    float blurSharpness = 15;
    bool isFadeEnabled = false;
    float fadeStart = 100;
    float fadeLength = 50;
    float fadeToIntensity = 0;
    Color fadeToTint{0, 0, 0, 1};
    float fadeToRadius = 2;
    float fadeToPowerExponent = 1;
    float fadeToThickness = 1;
};

} // namespace velmora
