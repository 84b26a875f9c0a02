#pragma once

#include "puzzle/animations/trails/CurvedTrail.h"

namespace velmora {

/// A painter's trail to one tile.
class BoardAnimationSpecialSwapTypePainter : public CurvedTrail {
public:
    static constexpr float animationDuration = 1;

    /// None makes no special.
    static Ref<BoardAnimationSpecialSwapTypePainter> Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                                            SpecialTileType specialTileType);

private:
    Routine Run() override;
};

} // namespace velmora
