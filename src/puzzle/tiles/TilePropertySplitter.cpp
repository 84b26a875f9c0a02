/*
 * Estimates how many smallest pieces the splitters on a board can yield, by adding up an estimate
 * for each tile.
 */
#include "puzzle/tiles/TilePropertySplitter.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/tiles/TilePropertyQuestionBox.h"

namespace velmora {

int TilePropertySplitter::PotentialChildrenForSize(int size) {
    // Sizes other than 2 and 3 count as one piece.
    return size == 3 ? 4 : size == 2 ? 2 : 1;
}

int TilePropertySplitter::PotentialPiecesOf(const Tile& tile) {
    if (const auto splitter = tile.PropertyForType<TilePropertySplitter>()) {
        return splitter->PotentialPieces();
    }
    // A box yields one of its contents, so the largest counts, not the sum: levels 2 and 3 give 4.
    // Without a splitter inside it gives 0.
    int most = 0;
    if (const auto box = tile.PropertyForType<TilePropertyQuestionBox>()) {
        for (const Ptr<TileMessage>& content : box->Tiles()) {
            if (content->property->type == TilePropertyType::Splitter) {
                most = std::max(most, PotentialChildrenForSize(content->property->splitter->level));
            }
        }
    }
    return most;
}

int TilePropertySplitter::GetPotentialSplittersOnBoard(const PuzzleBoard& board) {
    int pieces = 0;
    for (const Ptr<Tile>& tile : board.Tiles()) {
        pieces += PotentialPiecesOf(*tile);
    }
    return pieces;
}

} // namespace velmora
