/*
 * Maps a clamped share linearly onto an image's fill range, and does nothing without an image.
 */
#include "hud/views/PartialRadialImage.h"

#include "engine/canvas/Image.h"

namespace velmora {

void PartialRadialImage::SetFill(float normalizedPercentage) {
    if (partialRadial) {
        // With limits 0.2 and 0.8, a share of 0.5 fills 0.2 + 0.5 * 0.6 = 0.5.
        partialRadial->SetFillAmount(minimumPercentage + std::clamp(normalizedPercentage, 0.0f, 1.0f) *
                                                             (maximumPercentage - minimumPercentage));
    }
}

DESCRIBE(PartialRadialImage) {
    FIELD(partialRadial);
    OPTIONAL_FIELD(minimumPercentage);
    OPTIONAL_FIELD(maximumPercentage);
}

} // namespace velmora
