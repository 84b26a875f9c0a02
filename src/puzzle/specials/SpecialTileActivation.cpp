/*
 * Classifies a removal as travelling or not from its activation, by the special's type or by the
 * kind of swap.
 */
#include "puzzle/specials/SpecialTileActivation.h"

#include "core/extensions/ListExtensions.h"

namespace velmora {

bool SpecialTileActivation::ActivatedByBlaster() const {
    using enum SpecialTileType;
    const auto isSwapWithin = [this](SpecialSwapType first, SpecialSwapType last) {
        // Both ends are included, and the ranges rest on the numeric order of SpecialSwapType, so
        // reordering it or inserting a value changes the answer.
        return specialSwapType >= first && specialSwapType <= last;
    };
    return ContainsItem(std::array{RowBlaster, ColumnBlaster, CrossBlaster, DiagonalBlaster, Bomb, SmallDiagonalBlaster,
                                   SquareBomb},
                        specialTileType) ||
           isSwapWithin(SpecialSwapType::TwoLineBlasters, SpecialSwapType::TwoCrossBlasters) ||
           isSwapWithin(SpecialSwapType::RowBlasterPlusDiagonalBlaster, SpecialSwapType::TwoSquareBombs);
}

} // namespace velmora
