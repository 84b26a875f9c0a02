/*
 * Brings a node with one shared angle variation and scale over to per-axis settings whenever it is
 * validated, guarded by a stored flag.
 */
#include "render/plants/PlantyScatterer.h"

namespace velmora {

void PlantyScatterer::Upgrade() {
    if (_isVersion2) {
        return;
    }
    angleVariationX = angleVariation;
    // The old variation tilted about x alone, so y and z get none, whereas a scale of 2 becomes 2
    // on all three axes.
    angleVariationY = angleVariationZ = 0;
    scaleX = scaleY = scaleZ = scale;
    scaleVariationX = scaleVariationY = scaleVariationZ = scaleVariation;
    // Keeps later calls from overwriting per-axis edits.
    _isVersion2 = true;
}

void PlantyScatterer::OnValidate() {
    Upgrade();
    PlantyNode::OnValidate();
}

DESCRIBE(PlantyScatterer) {
    OPTIONAL_FIELD(angleX);
    OPTIONAL_FIELD(angleY);
    OPTIONAL_FIELD(angleZ);
    OPTIONAL_FIELD(angleVariation);
    OPTIONAL_FIELD(angleVariationX);
    OPTIONAL_FIELD(angleVariationY);
    OPTIONAL_FIELD(angleVariationZ);
    OPTIONAL_FIELD(scale);
    OPTIONAL_FIELD(scaleX);
    OPTIONAL_FIELD(scaleY);
    OPTIONAL_FIELD(scaleZ);
    OPTIONAL_FIELD(scaleVariation);
    OPTIONAL_FIELD(scaleVariationX);
    OPTIONAL_FIELD(scaleVariationY);
    OPTIONAL_FIELD(scaleVariationZ);
    OPTIONAL_FIELD(seed);
    OPTIONAL_FIELD(_isVersion2);
}

} // namespace velmora
