/*
 * Looks for three coloured tiles that can be given one colour so that a single swap lines them up.
 * Each slot in random order serves as the anchor on which the shapes are laid, and the first shape
 * that fits and finds a colour ends the search. Colours are tried out on the board itself, so a
 * trial that creates a match puts the old tiles back before the next one begins.
 */
#include "puzzle/states/falling/BoardRepair.h"

#include "core/extensions/ListExtensions.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/picker/ColorPicker.h"

#include <ranges>

namespace velmora {

namespace {

/// Offsets from an anchor. Swapping the third into the fourth completes a line with the first two.
struct Shape {
    IntVector2 slot1;
    IntVector2 slot2;
    IntVector2 slot1ToSwap;
    IntVector2 slot2ToSwap;
};

/// The ways in which one figure can be turned and mirrored.
using Pattern = std::vector<Shape>;

std::vector<Pattern> MakePatterns() {
    constexpr IntVector2 kAnchor{0, 0};
    Pattern pairThenSide, sideOfRow, sideOfColumn, gapInRow, pairThenGap, gapThenPair;
    for (const int i : {-1, 1}) {
        for (const int j : {-1, 1}) {
            // With i and j both 1, the tiles at (0,0) and (1,0) wait for the one at (2,1), which
            // completes the row when swapped into (2,0).
            pairThenSide.push_back({kAnchor, {i, 0}, {2 * i, j}, {2 * i, 0}});
            sideOfRow.push_back({{i, j}, {2 * i, j}, kAnchor, {0, j}});
            sideOfColumn.push_back({{i, j}, {i, 2 * j}, kAnchor, {i, 0}});
            gapInRow.push_back({kAnchor, {2 * i, 0}, {i, j}, {i, 0}});
        }
    }
    for (const int side : {-1, 1}) {
        pairThenSide.push_back({kAnchor, {0, 1}, {side, 2}, {0, 2}});
    }
    for (const auto& [x, y] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        // All on one line: for (1,0), the tiles at 0 and 1 wait for the one at 3 to move to 2. The
        // next pattern is its mirror image, with the single tile on the anchor.
        pairThenGap.push_back({kAnchor, {x, y}, {3 * x, 3 * y}, {2 * x, 2 * y}});
        gapThenPair.push_back({{2 * x, 2 * y}, {3 * x, 3 * y}, kAnchor, {x, y}});
    }
    return {pairThenSide, sideOfRow, sideOfColumn, gapInRow, pairThenGap, gapThenPair};
}

OrderedSet<TileColor> FallingColors(const PuzzleBoard& board) {
    OrderedSet<TileColor> colors;
    for (const auto& [tile, weight] : board.TilePicker().FallingProbabilities().Entries()) {
        if (tile->property->type == TilePropertyType::Colored && tile->property->colored) {
            colors.insert(tile->property->colored->color);
        }
    }
    return colors;
}

/// Gives the slots that colour, unless a match would come of it.
bool TryColor(const SlotList& slots, TileColor color, PuzzleBoard& board) {
    OrderedMap<Ref<Slot>, Ptr<Tile>> tilesToRemove;
    for (const Ref<Slot>& slot : slots) {
        // A tile that has the colour already is left in place. The others are remembered by slot,
        // since the old tile is needed again if the trial fails.
        if (slot->GetTile()->GetColor() != color) {
            tilesToRemove[slot] = slot->GetTile();
            board.AddTileAtSlot(slot, TileMessage::Colored(color));
        }
        // Checked after each slot, so a match with tiles outside the shape stops the trial before
        // the rest are changed.
        if (!board.GetMatchFinder().FindMatchForSlot(slot)->Slots.empty()) {
            for (const auto& [home, oldTile] : tilesToRemove) {
                oldTile->AssignSlot(home);
            }
            return false;
        }
    }
    // Only now is the colour final, so the new tiles are set up and the old ones' objects
    // destroyed. Doing this any earlier would leave nothing to restore.
    for (const auto& [slot, oldTile] : tilesToRemove) {
        slot->GetTile()->SetupTile(slot->WorldPosition(), slot);
        if (oldTile->tileBehaviour) {
            Destroy(oldTile->tileBehaviour->GetGameObject());
        }
    }
    return true;
}

/// The colours that the three tiles already have are tried first, which changes the fewest.
bool ValidateSlots(const Slot& anchor, const Shape& shape, const SlotList& candidates,
                   const OrderedSet<TileColor>& colorsToAssign, PuzzleBoard& board) {
    const auto at = [&](IntVector2 offset) { return board.SlotAt(anchor.X + offset.x, anchor.Y + offset.y); };
    const SlotList line{at(shape.slot1), at(shape.slot2), at(shape.slot1ToSwap)};
    const Ref<Slot> gap = at(shape.slot2ToSwap);
    const auto isCandidate = [&](const Ref<Slot>& slot) { return ContainsItem(candidates, slot); };
    // The three tiles to recolour must be candidates, but the gap need only exist and allow the
    // swap, as its own tile keeps its colour.
    if (!gap || !std::ranges::all_of(line, isCandidate) || !board.IsValidMove({line.back(), gap})) {
        return false;
    }
    OrderedSet<TileColor> colorsToCheck;
    for (const Ref<Slot>& slot : line) {
        // A colour that is on the board but does not fall at present is not offered.
        if (const TileColor color = slot->GetTile()->GetColor(); colorsToAssign.contains(color)) {
            colorsToCheck.insert(color);
        }
    }
    colorsToCheck.insert(colorsToAssign.begin(), colorsToAssign.end());
    return std::ranges::any_of(colorsToCheck, [&](TileColor color) { return TryColor(line, color, board); });
}

} // namespace

bool TryToAddMatch(SlotList slots, PuzzleBoard& board) {
    // The later steps read each candidate's tile without a check, so slots that have no coloured
    // tile must go first.
    std::erase_if(slots, [](const Ref<Slot>& slot) { return !slot->HasTileWithProperty(TilePropertyType::Colored); });
    const OrderedSet<TileColor> colors = FallingColors(board);
    Shuffle(slots);
    // Shuffles the kinds of figure, while the shapes within one kind keep their order.
    const std::vector<Pattern> patterns = Shuffled(MakePatterns());
    for (const Ref<Slot>& anchor : slots) {
        for (const Shape& shape : patterns | std::views::join) {
            if (ValidateSlots(*anchor, shape, slots, colors, board)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace velmora
