#pragma once

#include "puzzle/animations/trails/CurvedTrail.h"

namespace velmora {

/// A rainbow's trail to one tile of its colour.
class BoardAnimationSpecialSwapTypeDestroyer : public CurvedTrail {
public:
    static constexpr float animationDuration = 0.7f;

    /// None makes no special.
    static Ref<BoardAnimationSpecialSwapTypeDestroyer> Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                                              SpecialTileType specialTileType, float delay);

private:
    Routine Run() override;
    void ChangeTile(const Ptr<Tile>& tile);

    float _delay = 0;
};

} // namespace velmora
