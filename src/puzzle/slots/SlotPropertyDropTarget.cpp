/*
 * Stops ingredient tiles from falling out of the cell and, in Collapse rulesets, hides the target
 * while its column holds no ingredient.
 */
#include "puzzle/slots/SlotPropertyDropTarget.h"

#include "engine/scene/GameObject.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"

namespace velmora {

bool SlotPropertyDropTarget::TileCanFall(const Ptr<Tile>& tile) const {
    return !tile->HasDropIngredientPropertyType();
}

void SlotPropertyDropTarget::UpdateForCollapse(const Ref<Slot>& targetSlot) {
    if (!PuzzleConfig::IsCollapse()) {
        return;
    }
    // Both ingredient kinds count, so a column with only a huge one keeps its target visible.
    const SlotList column = LevelBoard().SlotsInColumn(targetSlot->X, true);
    const bool awaitsIngredient = std::ranges::any_of(column, [](const Ref<Slot>& slot) {
        return slot->HasTileWithProperty(TilePropertyType::DropIngredient) ||
               slot->HasTileWithProperty(TilePropertyType::HugeDropIngredient);
    });
    // Other rulesets have returned by now, their object left as it was.
    GetGameObject()->SetActive(awaitsIngredient);
}

DESCRIBE(SlotPropertyDropTarget) {}

} // namespace velmora
