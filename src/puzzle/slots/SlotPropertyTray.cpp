#include "puzzle/slots/SlotPropertyTray.h"

#include "puzzle/board/Tile.h"

namespace velmora {

bool SlotPropertyTray::CanContainTile(const Ptr<Tile>& tile) const {
    const bool isPiece =
        tile && (tile->Type() == TilePropertyType::Colored || tile->Type() == TilePropertyType::Special);
    return isPiece && tile->GetColor() == GetColor();
}

DESCRIBE(SlotPropertyTray) {}

} // namespace velmora
