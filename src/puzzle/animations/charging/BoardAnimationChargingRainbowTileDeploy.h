#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// Turns a cell's piece into a rainbow at once, paying out the tickets it carried.
class BoardAnimationChargingRainbowTileDeploy : public Component, public IBoardAnimation {
    DESCRIBED(BoardAnimationChargingRainbowTileDeploy, Component)

public:
    static constexpr float SpeedFactor = 16;

    static Ref<BoardAnimationChargingRainbowTileDeploy> Create(Vec3 startPositionUI, const Ref<Slot>& destinationSlot);

    float AnimationDuration() const { return 0; }
    bool ShouldDestroy() const override { return _flyComplete; }
    void StartAnimation() override;
    void Destroy() override;

private:
    bool _flyComplete = false;
    Ref<Slot> _destinationSlot;
    Vec3 _endPosition{0};
};

} // namespace velmora
