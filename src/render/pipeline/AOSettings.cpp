/*
 * Lists the fields of the ambient occlusion settings and of their quality entries for the engine's
 * type description, each as optional.
 */
#include "render/pipeline/AOSettings.h"

#include "engine/graphics/Material.h"

namespace velmora {

// The macros take the members' own identifiers, `SampleCount` with its capital included, so a
// member renamed in the header must be renamed here.
DESCRIBE(AOSettings::Quality) {
    OPTIONAL_FIELD(isEnabled);
    OPTIONAL_FIELD(SampleCount);
    OPTIONAL_FIELD(isDownsampled);
}

// The four quality entries are fields of the record type described above, so a new member of
// Quality belongs in that list, not in this one.
DESCRIBE(AOSettings) {
    OPTIONAL_FIELD(occlusionMaterial);
    OPTIONAL_FIELD(blurMaterial);
    OPTIONAL_FIELD(applyOcclusionMaterial);
    OPTIONAL_FIELD(lowQuality);
    OPTIONAL_FIELD(mediumQuality);
    OPTIONAL_FIELD(highQuality);
    OPTIONAL_FIELD(ultraQuality);
    OPTIONAL_FIELD(useAntiAliasing);
    OPTIONAL_FIELD(applyMethod);
    OPTIONAL_FIELD(perPixelNormalsSource);
    OPTIONAL_FIELD(intensity);
    OPTIONAL_FIELD(tint);
    OPTIONAL_FIELD(radius);
    OPTIONAL_FIELD(powerExponent);
    OPTIONAL_FIELD(bias);
    OPTIONAL_FIELD(thickness);
    OPTIONAL_FIELD(isBlurEnabled);
    OPTIONAL_FIELD(blurRadius);
    OPTIONAL_FIELD(blurPasses);
    OPTIONAL_FIELD(blurSharpness);
    OPTIONAL_FIELD(isFadeEnabled);
    OPTIONAL_FIELD(fadeStart);
    OPTIONAL_FIELD(fadeLength);
    OPTIONAL_FIELD(fadeToIntensity);
    OPTIONAL_FIELD(fadeToTint);
    OPTIONAL_FIELD(fadeToRadius);
    OPTIONAL_FIELD(fadeToPowerExponent);
    OPTIONAL_FIELD(fadeToThickness);
}

} // namespace velmora
