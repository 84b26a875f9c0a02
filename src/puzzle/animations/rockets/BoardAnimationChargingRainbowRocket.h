#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// The shot of a Collapse rainbow at one tile.
// TODO(ruleset-animations): the flight and its duration.
class BoardAnimationChargingRainbowRocket : public Object, public IBoardAnimation {
public:
    static Ptr<BoardAnimationChargingRainbowRocket> Create(Vec3 /*startPosition*/, const Ref<Slot>&, bool) {
        return New<BoardAnimationChargingRainbowRocket>();
    }

    float AnimationDuration() const { return 0; }
    bool ShouldDestroy() const override { return true; }
    void StartAnimation() override {}
    void Destroy() override {}
};

} // namespace velmora
