#pragma once

#include "puzzle/swaps/ISpecialSwap.h"

namespace velmora {

/// Decides what two swapped tiles combine into.
namespace SpecialSwapFactory {

/// Neither depends on the order of its arguments.
SpecialSwapType SwapSpecialEffectForTiles(const Ptr<Tile>& specialTile1, const Ptr<Tile>& specialTile2);
SpecialSwapType SwapSpecialEffectForSpecialTileType(SpecialTileType type1, SpecialTileType type2);
/// Absent for None. Throws std::out_of_range for a value that names no combination.
Ptr<ISpecialSwap> MakeSpecialSwap(SpecialSwapType type);

} // namespace SpecialSwapFactory

} // namespace velmora
