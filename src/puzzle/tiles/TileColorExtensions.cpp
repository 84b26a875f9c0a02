/*
 * Picks the colour that a changer gives next: from fixed pairs, from the level's own colours, or
 * the same colour again, as the ruleset decides. The level's colours are read from the board's
 * picker once and kept in a global under the puzzle's id. Later changes in the picker stay unseen
 * until the id differs or ResetPuzzleColors runs.
 */
#include "puzzle/tiles/TileColorExtensions.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/picker/ColorPicker.h"

namespace velmora {

namespace {

struct LevelColors {
    std::optional<int> puzzleId;
    std::vector<TileColor> colors;
};

Global<LevelColors> levelColors;

} // namespace

TileColor TileColorExtensions::Flip(TileColor color) {
    if (PuzzleConfig::IsCookie()) {
        return FlipCookie(color);
    }
    return PuzzleConfig::IsCandy() ? FlipSuperCandy(color) : color;
}

TileColor TileColorExtensions::FlipCookie(TileColor color) {
    using enum TileColor;
    // Each pair works both ways, so Color6 gives Color1 and Color1 gives Color6. A colour in no
    // pair comes back unchanged.
    for (const auto& [first, second] : {std::pair{Color1, Color6}, {Color2, Color3}, {Color4, Color5}}) {
        if (color == first || color == second) {
            return color == first ? second : first;
        }
    }
    return color;
}

TileColor TileColorExtensions::FlipSuperCandy(TileColor color) {
    const std::vector<TileColor> colors = PuzzleColors();
    if (colors.empty()) {
        return color;
    }
    // With Color1, Color3 and Color4 in the level, Color3 is 2 from the end and gives Color4,
    // while Color4 is 1 from the end and wraps to Color1. A colour that the level lacks is 0 from
    // the end and also gives the first.
    const auto found = std::ranges::find(colors, color);
    return colors.end() - found > 1 ? *std::next(found) : colors.front();
}

std::vector<TileColor> TileColorExtensions::PuzzleColors() {
    const PuzzleBoard& board = LevelBoard();
    if (levelColors->puzzleId != board.Puzzle()->id) {
        const auto& colors = board.TilePicker().GetColors();
        levelColors->puzzleId = board.Puzzle()->id;
        levelColors->colors.assign(colors.begin(), colors.end());
        std::ranges::sort(levelColors->colors);
    }
    return levelColors->colors;
}

// Clearing the id is enough, as an empty one equals no puzzle's id and the next request refills
// the list. Without this, playing the same puzzle again would reuse the earlier colours.
void TileColorExtensions::ResetPuzzleColors() {
    levelColors->puzzleId.reset();
}

} // namespace velmora
