/*
 * Swaps the piece in a cell for a type destroyer in a single call. StartAnimation pays out the
 * tickets, destroys the old tile, adds the new one and starts its entrance, and it then marks the
 * animation as ready to be destroyed.
 */
#include "puzzle/animations/charging/BoardAnimationChargingRainbowTileDeploy.h"

#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/LevelPickups.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

Ref<BoardAnimationChargingRainbowTileDeploy>
BoardAnimationChargingRainbowTileDeploy::Create(Vec3 startPositionUI, const Ref<Slot>& destinationSlot) {
    const auto deploy = CreateCarrier<BoardAnimationChargingRainbowTileDeploy>(
        "RainbowRocketTileDeployAnchor", Vec3(startPositionUI.x, startPositionUI.y, 0));
    deploy->_destinationSlot = destinationSlot;
    deploy->_endPosition = destinationSlot->WorldPosition();
    return deploy;
}

void BoardAnimationChargingRainbowTileDeploy::StartAnimation() {
    const Ref<Slot> slot = _destinationSlot;
    if (slot) {
        // Tickets have to be read and paid out before DestroyTile, since they belong to the piece
        // that is about to go.
        if (slot->HasTile() && LevelPickups::OfLevel().CollectTickets() && slot->GetTile()->Tickets() > 0) {
            LevelPickups::OfLevel().AddCollectionItems(slot->WorldPosition(), 0, slot->GetTile()->Tickets(), true);
        }
        slot->DestroyTile(0, true, false, LevelBoardController());
        LevelBoard().AddTileAtSlot(slot, TileMessage::Special(SpecialTileType::TypeDestroyer));
        if (const auto special = slot->TileProperty<TilePropertySpecial>()) {
            special->TriggerPreGameEnterAnimation();
        }
    }
    // Set even when there is no slot, or ShouldDestroy would never turn true.
    _flyComplete = true;
}

void BoardAnimationChargingRainbowTileDeploy::Destroy() {
    // The qualified name reaches the engine's function; a bare Destroy would find this method
    // instead.
    velmora::Destroy(GetGameObject());
}

DESCRIBE(BoardAnimationChargingRainbowTileDeploy) {}

} // namespace velmora
