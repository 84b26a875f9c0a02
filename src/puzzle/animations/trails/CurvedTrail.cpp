/*
 * Holds what the curved trails share: Aim adds the glow and the curve and stores the target, which
 * TileToChange and MakeSpecial use later. Aim must therefore come before the flight.
 */
#include "puzzle/animations/trails/CurvedTrail.h"

#include "engine/scene/GameObject.h"
#include "puzzle/animations/motion/AnimationBezierCurve.h"
#include "puzzle/board/Slot.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

void CurvedTrail::Aim(const Ref<Slot>& destinationSlot, SpecialTileType specialTileType) {
    PrefabLoader::InstantiateOnObject(GetGameObject(), kTrailPath);
    _animation = GetGameObject()->AddComponent<AnimationBezierCurve>();
    _endPosition = destinationSlot->WorldPosition();
    _destinationSlot = destinationSlot;
    _specialTileType = specialTileType;
}

Ptr<Tile> CurvedTrail::TileToChange() const {
    // Reads the slot at the time of the call, not the tile that was there during Aim.
    return _specialTileType != SpecialTileType::None && _destinationSlot ? _destinationSlot->GetTile() : nullptr;
}

Ptr<TilePropertySpecial> CurvedTrail::MakeSpecial(TileColor color) const {
    return TilePropertySpecial::Create(_specialTileType, color);
}

} // namespace velmora
