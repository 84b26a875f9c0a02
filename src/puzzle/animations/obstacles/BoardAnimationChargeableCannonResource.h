#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

class TilePropertyChargeableCannon;

/// A collected piece flying into the watering can of its colour. Each can shows one landing burst at a time.
class BoardAnimationChargeableCannonResource : public HudFlight {
public:
    static constexpr float kDuration = 0.8f;
    static constexpr const char* kLandingSound = "sound/sfx/sfx_lock_collected/sfx_lock_collected.wav";

    static Ptr<IBoardAnimation> Create(Vec3 start, const Ptr<TilePropertyChargeableCannon>& cannon, TileColor color,
                                       float delay, const Action<>& completion);

    float AnimationDuration() const;

private:
    Routine Run() override;
    std::string_view LandingGroup() const override { return _landingGroup; }
    bool HitsView() const override { return false; }

    std::string _landingGroup;
};

} // namespace velmora
