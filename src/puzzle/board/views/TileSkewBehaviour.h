#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Bends the quad of a tile's picture: a wobble of its top edge, a bounce, and the shudder of a hammer blow.
class TileSkewBehaviour : public Component {
    DESCRIBED(TileSkewBehaviour, Component)

public:
    void StartWobble(Vec3 initialTopWobble);
    void StartHammerDisplacement(Vec3 initialDisplacement, float delay);
    void StartBounce(float initialSpeed);

private:
    void Awake() override;
    void Update() override;

    void UpdateSkew();
    Vec3 StepWobble();
    Vec3 StepHammerDisplacement();
    Vec3 StepBounce();

    /// Game times, each absent while its effect is off.
    std::optional<float> _wobbleStart;
    std::optional<float> _hammerDisplacementStart;
    std::optional<float> _bounceStart;
    Vec3 _initialTopWobble{};
    Vec3 _initialHammerDisplacement{};
    float _initialBounceSpeed = 0;
};

} // namespace velmora
