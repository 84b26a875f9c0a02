#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// How tiles fall, land and shudder. The puzzle scene has one, which may change these values.
class TileEffects : public Component {
    DESCRIBED(TileEffects, Component)

public:
    /// The scene's, or the defaults when it has none.
    static const TileEffects& Instance();

    float TileFallCohesion = 0.4f;
    float Gravity = -25;
    /// How much a view at full speed is stretched.
    float FallSlimming = 0.05f;
    /// The share of its landing speed with which a tile bounces.
    float Bounce = 0.25f;
    float Squish = 0;
    float SquishFrequency = 4;
    float SquishDecay = 4;
    float HammerDisplacementMagnitude = 0.1f;
    float HammerDisplacementFrequency = 4;
    float HammerDisplacementDecay = 8;
    float HammerDisplacementRadius = 4;
    bool HammerDisplaceDownOnly = false;
    /// Seconds for each world unit from the blow.
    float HammerPropagationDelay = 0.1f;

private:
    void Awake() override;
};

} // namespace velmora
