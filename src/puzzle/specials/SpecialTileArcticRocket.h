#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/specials/Rockets.h"

namespace velmora {

/// The rocket of the Arctic ruleset. It blasts its neighbours as it starts, and may change its target in flight.
class SpecialTileArcticRocket : public SpecialTileRocket {
public:
    static constexpr float kLaunchBlastDelay = 0.4f;
    /// How long the cells that were hit stay empty.
    static constexpr float kLaunchBlastRefillDelay = 1.25f;
    static constexpr float kImpactRefillDelay = 0.5f;

    /// Set by a combination: the way of the swap, and whether the rocket had to cross to the swap's end.
    IntVector2 SwapDirection;
    bool ReverseSwap = false;

    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;

private:
    void QueueLaunchBlast(const Ref<Slot>& origin) const;
};

} // namespace velmora
