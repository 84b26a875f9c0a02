/*
 * Lists the fields of the settings records so that an asset's content can be matched to them by
 * name. Fields listed as optional may be left out by content, and the initialisers in the class
 * then supply the values. The nested records are described first and the settings that hold them
 * last; a member added to one of them needs its own entry here to be read from content.
 */
#include "render/pipeline/RenderSettings.h"

#include "engine/graphics/Shader.h"
#include "render/pipeline/PostEffect.h"

namespace velmora {

DESCRIBE(RenderSettings::AspectRatio) {
    OPTIONAL_FIELD(adjustCamerasForAspectRatio);
    OPTIONAL_FIELD(referenceAspectRatio);
}

DESCRIBE(RenderSettings::Lighting) {
    OPTIONAL_FIELD(shadowMaskExclusions);
    OPTIONAL_FIELD(enableWindowLight);
    OPTIONAL_FIELD(framesUpdatedAfterRefresh);
}

DESCRIBE(RenderSettings::PostEffectReference) {
    OPTIONAL_FIELD(isEnabled);
    // Not optional, unlike the other fields here: an entry of the list means nothing without its
    // effect.
    FIELD(postEffect);
}

DESCRIBE(RenderSettings::PerformanceModeSettings) {
    OPTIONAL_FIELD(fpsCap);
    OPTIONAL_FIELD(resolutionScaling);
    OPTIONAL_FIELD(depthNormalsScaling);
    OPTIONAL_FIELD(shadowMapSize);
    OPTIONAL_FIELD(lightMapUpdateFrameSkip);
    OPTIONAL_FIELD(lightMapSize);
    OPTIONAL_FIELD(antiAliasingSamples);
    OPTIONAL_FIELD(anisotropicFiltering);
    OPTIONAL_FIELD(autoPause);
    OPTIONAL_FIELD(fpsDowngradeThreshold);
    OPTIONAL_FIELD(fpsUpgradeThreshold);
}

DESCRIBE(RenderSettings::Performance) {
    OPTIONAL_FIELD(low);
    OPTIONAL_FIELD(medium);
    OPTIONAL_FIELD(high);
    OPTIONAL_FIELD(veryHigh);
    OPTIONAL_FIELD(lowEffectDefaultPerformanceMode);
    OPTIONAL_FIELD(mediumEffectDefaultPerformanceMode);
    OPTIONAL_FIELD(highEffectDefaultPerformanceMode);
    OPTIONAL_FIELD(ultraEffectDefaultPerformanceMode);
}

DESCRIBE(RenderSettings::AutoPause) {
    OPTIONAL_FIELD(secondsUntilAutoPause);
}

DESCRIBE(RenderSettings::AdvancedSettings) {
    OPTIONAL_FIELD(performance);
    OPTIONAL_FIELD(autoPause);
}

DESCRIBE(RenderSettings) {
    OPTIONAL_FIELD(ReplacementDepthNormalsShader);
    OPTIONAL_FIELD(aspectRatio);
    OPTIONAL_FIELD(lighting);
    OPTIONAL_FIELD(postEffects);
    OPTIONAL_FIELD(cameraWhiteList);
    OPTIONAL_FIELD(advancedSettings);
    OPTIONAL_FIELD(showDebugNormals);
}

} // namespace velmora
