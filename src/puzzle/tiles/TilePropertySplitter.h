#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A piece that splits into smaller ones when it is hit.
// TODO(obstacles): splitting, the look, and REGISTER_TILE_KIND.
class TilePropertySplitter : public TilePropertyWithMessage<TilePropertySplitterMessage> {
public:
    TilePropertySplitter() : TilePropertyWithMessage(TilePropertyType::Splitter) {}

    /// How many of the smallest pieces a splitter of that size yields.
    static int PotentialChildrenForSize(int size);
    /// The same for a tile: a splitter, or the largest one that a question box may hold.
    static int PotentialPiecesOf(const Tile& tile);
    static int GetPotentialSplittersOnBoard(const PuzzleBoard& board);
    int PotentialPieces() const { return PotentialChildrenForSize(message->level); }

    /// The goal items that it counts for when it is collected whole.
    int CollectionAmount = 0;
};

} // namespace velmora
