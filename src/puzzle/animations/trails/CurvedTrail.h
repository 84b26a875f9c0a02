#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class AnimationBezierCurve;
class TilePropertySpecial;

/// A glowing trail that curves to a slot, where it may turn the tile into a special.
class CurvedTrail : public BoardAnimationBasic {
public:
    static constexpr const char* kTrailPath = "puzzle/particles_new/pfx_prefabs/TrailTileRainbow";

protected:
    /// How long the board waits to let a new special be seen.
    static constexpr float kShowSpecialTime = 1;

    void Aim(const Ref<Slot>& destinationSlot, SpecialTileType specialTileType);
    /// The tile to turn into a special; absent when none is to be made, or the tile has gone.
    Ptr<Tile> TileToChange() const;
    Ptr<TilePropertySpecial> MakeSpecial(TileColor color) const;

    Ref<AnimationBezierCurve> _animation;
    Vec3 _endPosition{};

private:
    Ref<Slot> _destinationSlot;
    SpecialTileType _specialTileType = SpecialTileType::None;
};

} // namespace velmora
