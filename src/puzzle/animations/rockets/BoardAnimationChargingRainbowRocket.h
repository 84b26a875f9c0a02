#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

class BoardAnimationBlockRocketHit;

/// One small rainbow rocket: it rises, swings out toward the viewer and comes down on its target piece, which glows
/// until the rocket hits it. The charging rainbow and the rainbow of the tap rulesets fire them.
///
/// The flight keeps a depth of its own: it ends 25 units toward the viewer, which sets how long it takes and how large
/// the rocket looks, while the rocket itself stays on the board's plane.
class BoardAnimationChargingRainbowRocket : public Component, public IBoardAnimation {
    DESCRIBED(BoardAnimationChargingRainbowRocket, Component)

public:
    static constexpr float SpeedFactor = 12;
    static constexpr float kDepth = 25;
    static constexpr const char* kTemplate = "puzzle_ui/RainbowRocket";

    /// From a point of the board, or from the point of the board behind the meter when `startIsUiCoords`. Not yet
    /// registered; its target glows at once.
    static Ref<BoardAnimationChargingRainbowRocket> Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                                           bool startIsUiCoords);

    float AnimationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }
    float StartDelay() const { return _startDelay; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }

    bool ShouldDestroy() const override { return _flyComplete; }
    void StartAnimation() override;
    void Destroy() override;

private:
    Routine Fly();

    float _animationDuration = 0;
    float _startDelay = 0;
    bool _flyComplete = false;
    Vec3 _startPosition{0};
    Vec3 _endPosition{0};
    Ref<BoardAnimationBlockRocketHit> _targetAnimation;
};

} // namespace velmora
