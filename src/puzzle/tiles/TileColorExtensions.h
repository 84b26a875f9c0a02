#pragma once

#include "messages/puzzle/BoardEnums.h"

namespace velmora {

/// The colours of the level being played, and the order in which a colour changer goes through them.
namespace TileColorExtensions {

/// The colour that a changer gives a tile of this colour under the current ruleset.
TileColor Flip(TileColor color);
/// The colour's fixed partner.
TileColor FlipCookie(TileColor color);
/// The level's next colour, going round.
TileColor FlipSuperCandy(TileColor color);

/// In ascending order, as they were when first asked for in this level.
std::vector<TileColor> PuzzleColors();
/// For the set-up of a level.
void ResetPuzzleColors();

} // namespace TileColorExtensions

} // namespace velmora
