/*
 * Turns two swapped tiles into the object that carries out their combination, in two steps joined
 * only by a SpecialSwapType value. The first reads both special types, orders them by strength,
 * applies the ruleset's limits and looks the pair up in `kPairs`. The second maps the value to a
 * class. A new combination therefore needs a table row and, unless the blaster class handles it, a
 * case in the switch.
 */
#include "puzzle/swaps/SpecialSwapFactory.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/swaps/BlasterSwaps.h"
#include "puzzle/swaps/BombSwaps.h"
#include "puzzle/swaps/PainterSwaps.h"
#include "puzzle/swaps/RainbowSwaps.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

namespace {

using enum SpecialTileType;
using Swap = SpecialSwapType;

// The two types must stand in the order that MatchFinder::IsWeakerThan gives them, because the
// lookup compares them field by field. A row written the other way round is never found, so a
// change to that ranking has to be carried over to the table.
struct Pair {
    SpecialTileType weaker;
    SpecialTileType stronger;
    Swap result;
};

/// A weaker type of None is a plain piece.
constexpr Pair kPairs[] = {
    {None, TypeDestroyer, Swap::TypeDestroyer},
    {None, TypePainter, Swap::TypePainter},
    {Rocket, Rocket, Swap::TwoRockets},
    {Rocket, RowBlaster, Swap::BombOrBlasterPlusRocket},
    {Rocket, ColumnBlaster, Swap::BombOrBlasterPlusRocket},
    {Rocket, Bomb, Swap::BombOrBlasterPlusRocket},
    {Rocket, SquareBomb, Swap::BombOrBlasterPlusRocket},
    {Rocket, LargeBomb, Swap::BombOrBlasterPlusRocket},
    {Rocket, TypeDestroyer, Swap::RocketPlusTypeDestroyer},
    {Rocket, TypePainter, Swap::SpecialPlusTypePainter},
    {RowBlaster, RowBlaster, Swap::TwoLineBlasters},
    {RowBlaster, ColumnBlaster, Swap::TwoLineBlasters},
    {RowBlaster, CrossBlaster, Swap::RowBlasterPlusCrossBlaster},
    {RowBlaster, DiagonalBlaster, Swap::RowBlasterPlusDiagonalBlaster},
    {RowBlaster, Bomb, Swap::RowBlasterPlusBomb},
    {RowBlaster, LargeBomb, Swap::RowBlasterPlusBomb},
    {RowBlaster, SquareBomb, Swap::LineBlasterPlusSquareBomb},
    {RowBlaster, TypeDestroyer, Swap::BlasterPlusTypeDestroyer},
    {RowBlaster, TypePainter, Swap::SpecialPlusTypePainter},
    {ColumnBlaster, ColumnBlaster, Swap::TwoLineBlasters},
    {ColumnBlaster, CrossBlaster, Swap::ColumnBlasterPlusCrossBlaster},
    {ColumnBlaster, DiagonalBlaster, Swap::ColumnBlasterPlusDiagonalBlaster},
    {ColumnBlaster, Bomb, Swap::ColumnBlasterPlusBomb},
    {ColumnBlaster, LargeBomb, Swap::ColumnBlasterPlusBomb},
    {ColumnBlaster, SquareBomb, Swap::LineBlasterPlusSquareBomb},
    {ColumnBlaster, TypeDestroyer, Swap::BlasterPlusTypeDestroyer},
    {ColumnBlaster, TypePainter, Swap::SpecialPlusTypePainter},
    {CrossBlaster, CrossBlaster, Swap::TwoCrossBlasters},
    {CrossBlaster, TypeDestroyer, Swap::BlasterPlusTypeDestroyer},
    {DiagonalBlaster, DiagonalBlaster, Swap::TwoDiagonalBlasters},
    {DiagonalBlaster, Bomb, Swap::DiagonalBlasterPlusBomb},
    {DiagonalBlaster, TypeDestroyer, Swap::BlasterPlusTypeDestroyer},
    {Bomb, Bomb, Swap::TwoBombs},
    {Bomb, LargeBomb, Swap::TwoBombs},
    {Bomb, TypeDestroyer, Swap::BombPlusTypeDestroyer},
    {SquareBomb, SquareBomb, Swap::TwoSquareBombs},
    {SquareBomb, TypeDestroyer, Swap::BombPlusTypeDestroyer},
    {SquareBomb, TypePainter, Swap::SpecialPlusTypePainter},
    {TypeDestroyer, TypeDestroyer, Swap::TwoTypeDestroyers},
    {TypeDestroyer, TypePainter, Swap::TypeDestroyerPlusTypePainter},
    {TypeDestroyer, LargeBomb, Swap::BombPlusTypeDestroyer},
    {TypePainter, TypePainter, Swap::TwoTypePainters},
    {LargeBomb, LargeBomb, Swap::TwoBombs},
};

// A tile without a special property counts as None, which is how a plain piece enters the table.
SpecialTileType SpecialTypeOf(const Tile& tile) {
    const auto special = tile.PropertyForType<TilePropertySpecial>();
    return special ? special->specialTile->Type() : None;
}

} // namespace

SpecialSwapType SpecialSwapFactory::SwapSpecialEffectForTiles(const Ptr<Tile>& specialTile1,
                                                              const Ptr<Tile>& specialTile2) {
    // Both pointers are dereferenced untested, so the caller must pass two existing tiles.
    return SwapSpecialEffectForSpecialTileType(SpecialTypeOf(*specialTile1), SpecialTypeOf(*specialTile2));
}

SpecialSwapType SpecialSwapFactory::SwapSpecialEffectForSpecialTileType(SpecialTileType type1, SpecialTileType type2) {
    // Sorting the types lets one row serve both directions of a swap. With the row blaster ranked
    // below the bomb, (Bomb, RowBlaster) and (RowBlaster, Bomb) both become weaker RowBlaster and
    // stronger Bomb, giving RowBlasterPlusBomb. Two equal types form the same pair whichever way
    // the test answers.
    const auto [weaker, stronger] =
        MatchFinder::IsWeakerThan(type1, type2) ? std::pair(type1, type2) : std::pair(type2, type1);
    // This ruleset never reaches the table. A rainbow with a plain piece, a line blaster or a Bomb
    // gives the plain TypeDestroyer, so a row blaster does not lead to BlasterPlusTypeDestroyer
    // here. Every other pair gives None, two rainbows included.
    if (PuzzleConfig::IsGarden()) {
        const bool clearsColor =
            stronger == TypeDestroyer && ContainsItem(std::array{None, RowBlaster, ColumnBlaster, Bomb}, weaker);
        return clearsColor ? Swap::TypeDestroyer : Swap::None;
    }
    // Only pairs with a plain piece are turned away here, so a rainbow or painter does nothing
    // with one. Two specials still go on to the table.
    if (weaker == None && PuzzleConfig::IsArctic()) {
        return Swap::None;
    }
    // A pair without a row does not combine: CrossBlaster with TypePainter, for example, falls
    // through to None, as do two plain pieces.
    for (const Pair& pair : kPairs) {
        if (pair.weaker == weaker && pair.stronger == stronger) {
            return pair.result;
        }
    }
    return Swap::None;
}

Ptr<ISpecialSwap> SpecialSwapFactory::MakeSpecialSwap(SpecialSwapType type) {
    switch (type) {
    case Swap::None: return nullptr;
    case Swap::TypeDestroyer: return New<SpecialSwapTypeDestroyer>();
    case Swap::TwoTypeDestroyers: return New<SpecialSwapTwoTypeDestroyers>();
    // The table yields the second and third of these values. The object built for them is
    // constructed with BombOrBlasterPlusTypeDestroyer, so its Type() answers that and not the
    // value asked for here.
    case Swap::BombOrBlasterPlusTypeDestroyer:
    case Swap::BombPlusTypeDestroyer:
    case Swap::BlasterPlusTypeDestroyer: return New<SpecialSwapBombOrBlasterPlusTypeDestroyer>();
    case Swap::RocketPlusTypeDestroyer: return New<SpecialSwapRocketPlusTypeDestroyer>();
    case Swap::TwoBombs: return New<SpecialSwapTwoBombs>();
    case Swap::TwoSquareBombs: return New<SpecialSwapTwoSquareBombs>();
    case Swap::BombOrBlasterPlusRocket: return New<SpecialSwapBombOrBlasterPlusRocket>();
    case Swap::TwoRockets: return New<SpecialSwapTwoRockets>();
    case Swap::TypePainter: return New<SpecialSwapTypePainter>();
    case Swap::TwoTypePainters: return New<SpecialSwapTwoTypePainters>();
    case Swap::TypeDestroyerPlusTypePainter: return New<SpecialSwapTypeDestroyerPlusTypePainter>();
    case Swap::SpecialPlusTypePainter: return New<SpecialSwapSpecialPlusTypePainter>();
    // The remaining table results, such as TwoLineBlasters or DiagonalBlasterPlusBomb, share one
    // class that is told which one it plays. A value added to the enum without a case of its own
    // also lands here.
    default: return New<SpecialSwapBlasters>(type);
    }
}

} // namespace velmora
