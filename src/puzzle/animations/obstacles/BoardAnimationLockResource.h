#pragma once

#include "engine/core/Delegate.h"
#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

class ChainLock;

/// The flight of a collected piece to the lock of its colour, which shakes when it lands. The completion runs once:
/// at the end of the shake, at once when the lock cannot shake, and also when the flight has nowhere to go.
class BoardAnimationLockResource : public HudFlight {
public:
    static constexpr float kFlightTime = 1;
    static constexpr float kPictureSide = 64;

    static Ref<BoardAnimationLockResource> Create(Vec3 start, const Ref<ChainLock>& lock, float delay,
                                                  const Action<>& completion);

    float AnimationDuration() const;

private:
    Routine Run() override;
    std::string_view LandingGroup() const override { return "lock"; }
};

} // namespace velmora
