#pragma once

#include "engine/core/Curve.h"
#include "render/plants/PlantyNode.h"

namespace velmora {

/// How a tuft's blades are tilted: by their distance from the centre, or at random.
NAMED_ENUM(TuftDistribution, Ordered = 0, Chaotic = 1);

/// A tuft: a ring of blades round the node's origin, each facing its own slot of the ring, tilted, lifted and scaled
/// by how near the centre it stands.
class PlantyTuft : public PlantyNode {
    DESCRIBED(PlantyTuft, PlantyNode)

public:
    using Distribution = TuftDistribution;

    ColliderType DefaultColliderType() const override { return ColliderType::Sphere; }
    /// Copies the settings of a node saved before each axis had its own into the per-axis ones, once.
    void Upgrade();
    void OnValidate() override;

    int count = 10;
    float baseRadius = 0;
    float height = 0;
    Distribution distribution = Distribution::Ordered;
    float angle = 0;
    float angleX = 0, angleY = 0, angleZ = 0;
    float angleVariation = 0;
    float angleVariationX = 0, angleVariationY = 0, angleVariationZ = 0;
    float scale = 1;
    float scaleX = 1, scaleY = 1, scaleZ = 1;
    float scaleVariation = 0;
    float scaleVariationX = 0, scaleVariationY = 0, scaleVariationZ = 0;
    /// The scale factor by closeness to the centre, 1 at the centre and 0 at the rim.
    Curve distanceToScaleCurve = Curve::Linear(0, 1, 1, 1);
    int seed = 0;
    bool _isVersion2 = false;

protected:
    void OnReconstruct() override;
};

} // namespace velmora
