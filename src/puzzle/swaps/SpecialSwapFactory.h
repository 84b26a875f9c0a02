#pragma once

#include "puzzle/swaps/ISpecialSwap.h"

namespace velmora {

/// Decides what two swapped tiles combine into.
namespace SpecialSwapFactory {

// TODO(specials): the pair rule, and MakeSpecialSwap.
inline SpecialSwapType SwapSpecialEffectForTiles(const Ptr<Tile>& /*specialTile1*/, const Ptr<Tile>& /*specialTile2*/) {
    return SpecialSwapType::None;
}
inline Ptr<ISpecialSwap> MakeSpecialSwap(SpecialSwapType) {
    return nullptr;
}

} // namespace SpecialSwapFactory

} // namespace velmora
