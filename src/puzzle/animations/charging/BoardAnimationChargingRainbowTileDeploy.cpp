#include "puzzle/animations/charging/BoardAnimationChargingRainbowTileDeploy.h"

#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelPickups.h"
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
    GameController& game = GameController::Instance();
    const Ref<Slot> slot = _destinationSlot;
    if (slot) {
        if (slot->HasTile() && game.Pickups().CollectTickets() && slot->GetTile()->Tickets() > 0) {
            game.Pickups().AddCollectionItems(slot->WorldPosition(), 0, slot->GetTile()->Tickets(), true);
        }
        slot->DestroyTile(0, true, false, game.GetBoardController());
        game.Board().AddTileAtSlot(slot, TileMessage::Special(SpecialTileType::TypeDestroyer));
        if (const auto special = slot->TileProperty<TilePropertySpecial>()) {
            special->TriggerPreGameEnterAnimation();
        }
    }
    _flyComplete = true;
}

void BoardAnimationChargingRainbowTileDeploy::Destroy() {
    velmora::Destroy(GetGameObject());
}

DESCRIBE(BoardAnimationChargingRainbowTileDeploy) {}

} // namespace velmora
