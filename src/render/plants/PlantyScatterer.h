#pragma once

#include "render/plants/PlantyNode.h"

namespace velmora {

/// What the shape and tuft scatterers share: each copy's tilt and size about the node's own, varied at random by
/// axis, the seed of those draws, and the upgrade of a node saved before each axis had settings of its own.
class PlantyScatterer : public PlantyNode {
    DESCRIBED(PlantyScatterer, PlantyNode)

public:
    /// Copies the settings of a node saved before each axis had its own into the per-axis ones, once.
    virtual void Upgrade();
    void OnValidate() override;

    float angleX = 0, angleY = 0, angleZ = 0;
    float angleVariation = 0;
    float angleVariationX = 0, angleVariationY = 0, angleVariationZ = 0;
    float scale = 1;
    float scaleX = 1, scaleY = 1, scaleZ = 1;
    float scaleVariation = 0;
    float scaleVariationX = 0, scaleVariationY = 0, scaleVariationZ = 0;
    int seed = 0;
    bool _isVersion2 = false;
};

} // namespace velmora
