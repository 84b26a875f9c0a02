/*
 * Builds a tile in stages: adjust the message, create the kind, load its data, assign the slot,
 * then build the view and set the state. The public methods stop at different stages, and a
 * failure in the early ones passes through the later ones as an absent tile.
 */
#include "puzzle/board/TileFactory.h"

#include "messages/puzzle/TileMessage.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

// Alters the message it is given and returns that same one. Without a level, or without coloured
// data, it passes through unchanged.
Ptr<TileMessage> TileFactory::Fixup(const Ptr<TileMessage>& tile) const {
    const TilePropertyMessage& property = *tile->property;
    if (_puzzle && property.type == TilePropertyType::Colored && property.colored) {
        FixupColored(*_puzzle, *property.colored);
    }
    return tile;
}

Ptr<Tile> TileFactory::TileForTileMessage(const Ptr<TileMessage>& message) const {
    const auto tile = New<Tile>();
    // The kind must be set first, since the setup below is called on it.
    if (!SetTileProperty(message->property->type, *tile)) {
        return nullptr;
    }
    try {
        // Data that fails a checked lookup costs this one tile; other kinds of exception still
        // reach the caller.
        tile->Property()->SetupWithMessage(message->property->Property());
    } catch (const std::out_of_range& error) {
        Log::Error(error.what());
        return nullptr;
    }
    return tile;
}

bool TileFactory::SetTileProperty(TilePropertyType type, Tile& tile) {
    const TileKinds::Kind* kind = TileKinds::Find(type);
    if (!kind) {
        Log::Error(Concat("Unknown TilePropertyType: ", type));
        return false;
    }
    tile.SetProperty(kind->create());
    return true;
}

Ptr<Tile> TileFactory::MakeTileForSlot(const Ptr<TileMessage>& message, const Ref<Slot>& slot) const {
    const Ptr<Tile> tile = TileForTileMessage(Fixup(message));
    if (tile) {
        // Assigned only once the tile is complete, so a failed build does not disturb the slot.
        tile->AssignSlot(slot);
    }
    return tile;
}

Ptr<Tile> TileFactory::Create(const Ptr<TileMessage>& message, const Ref<Slot>& slot) const {
    const Ptr<Tile> tile = MakeTileForSlot(message, slot);
    if (tile) {
        tile->SetupTile(slot->WorldPosition(), slot);
        tile->SetState(TileState::Idle);
    }
    return tile;
}

Ptr<Tile> TileFactory::MakeFallingTileForSlot(const Ptr<TileMessage>& message, const Ref<Slot>& slot,
                                              Vec3 position) const {
    const Ptr<Tile> tile = MakeTileForSlot(message, slot);
    if (tile) {
        // Tickets are drawn before the view is built, so their number is settled by then. Create
        // draws none.
        tile->AddTickets();
        tile->SetupTile(position, slot);
        tile->MakeFall();
    }
    return tile;
}

} // namespace velmora
