#pragma once

#include "engine/core/Math.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Turns tile messages into tiles. For a kind that cannot be built, each method logs an error, leaves the slot as it
/// is and answers no tile.
class TileFactory : public Object {
public:
    void SetupForLevel(const Ptr<PuzzleMessage>& puzzle) { _puzzle = puzzle; }

    /// Brings a coloured tile's count in line with the level's goal, in place.
    Ptr<TileMessage> Fixup(const Ptr<TileMessage>& tile) const;
    /// A tile without a slot or a view.
    Ptr<Tile> TileForTileMessage(const Ptr<TileMessage>& message) const;
    /// A tile in the slot, without a view yet.
    Ptr<Tile> MakeTileForSlot(const Ptr<TileMessage>& message, const Ref<Slot>& slot) const;
    /// A finished tile, at rest in the slot.
    Ptr<Tile> Create(const Ptr<TileMessage>& message, const Ref<Slot>& slot) const;
    /// A tile that falls into the slot from a world position.
    Ptr<Tile> MakeFallingTileForSlot(const Ptr<TileMessage>& message, const Ref<Slot>& slot, Vec3 position) const;

private:
    static bool SetTileProperty(TilePropertyType type, Tile& tile);

    Ptr<PuzzleMessage> _puzzle;
};

} // namespace velmora
