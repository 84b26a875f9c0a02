#include "puzzle/slots/SlotPropertyDropTarget.h"

#include "puzzle/board/Tile.h"

namespace velmora {

bool SlotPropertyDropTarget::TileCanFall(const Ptr<Tile>& tile) const {
    return !tile->HasDropIngredientPropertyType();
}

DESCRIBE(SlotPropertyDropTarget) {}

} // namespace velmora
