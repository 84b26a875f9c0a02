/*
 * Flies a rocket between two slots, with the overlay of a carried special on it. `Create` sets the
 * path, the colour and the overlay, and `Run` waits for `WaitTime` before flying. The creator has
 * to set `WaitTime` before `Run` begins, since it is read there first.
 */
#include "puzzle/animations/rockets/BoardAnimationEspressoRocket.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/CurvedFlights.h"
#include "puzzle/board/Slot.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

Ref<BoardAnimationEspressoRocket> BoardAnimationEspressoRocket::Create(const Ref<Slot>& activatingSlot,
                                                                       const Ref<Slot>& destinationSlot,
                                                                       SpecialTileType carriedType) {
    const auto rocket = CreateCarrier<BoardAnimationEspressoRocket>("FlyingRocket");
    const Ref<GameObject> object = rocket->GetGameObject();
    rocket->Aim(activatingSlot, destinationSlot, object->AddComponent<AnimationRocket>(), AnimationDuration);
    // Read now, because the slot may hold another tile, or none, once the wait is over. An empty
    // slot gives None.
    rocket->_rocketColor = activatingSlot->HasTile() ? activatingSlot->GetTile()->GetColor() : TileColor::None;
    // Placed on the rocket's own object, so the overlay travels with it.
    PrefabLoader::InstantiateOnObject(object, TilePropertySpecial::OverlayPath(carriedType));
    return rocket;
}

Routine BoardAnimationEspressoRocket::Run() {
    co_yield WaitForSeconds(WaitTime);
    co_yield FlyAsRocket(TilePropertySpecial::RocketTiles(_rocketColor));
    Done = true;
}

} // namespace velmora
