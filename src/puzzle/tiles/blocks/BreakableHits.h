#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Which specials and special swaps wear down the breakable blocks. A value that the blocks do not know is logged and
/// does not hit.
namespace BreakableHits {

/// Every special up to the board bomb, but the type destroyer and the type painter.
bool AffectedBySpecialTileType(SpecialTileType type);
/// Every special swap but those that only paint or only destroy a type.
bool AffectedBySpecialSwapType(SpecialSwapType type);
/// Whether the match came from the tile-remover boost.
bool IsTileRemover(const Match* match);
/// Whether the match's swap empties a block with one hit.
bool IsTypeDestroyerPlusTypePainter(const Match* match);

} // namespace BreakableHits

} // namespace velmora
