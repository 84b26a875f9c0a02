#pragma once

#include "engine/core/Curve.h"
#include "render/plants/PlantyScatterer.h"

namespace velmora {

/// How a tuft's blades are tilted: by their distance from the centre, or at random.
NAMED_ENUM(TuftDistribution, Ordered = 0, Chaotic = 1);

/// A tuft: a ring of blades round the node's origin, each facing its own slot of the ring, tilted, lifted and scaled
/// by how near the centre it stands.
class PlantyTuft : public PlantyScatterer {
    DESCRIBED(PlantyTuft, PlantyScatterer)

public:
    using Distribution = TuftDistribution;

    ColliderType DefaultColliderType() const override { return ColliderType::Sphere; }
    void Upgrade() override;

    int count = 10;
    float baseRadius = 0;
    float height = 0;
    Distribution distribution = Distribution::Ordered;
    float angle = 0;
    /// The scale factor by closeness to the centre, 1 at the centre and 0 at the rim.
    Curve distanceToScaleCurve = Curve::Linear(0, 1, 1, 1);

protected:
    void OnReconstruct() override;
};

} // namespace velmora
