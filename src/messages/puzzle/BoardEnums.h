#pragma once

#include "engine/core/NamedEnum.h"

// The vocabulary of the board. Levels and saves store these numbers, so none of them may change.

namespace velmora {

/// The kind of a tile. Doom, Gobbler and Bottle exist in the format only; the two fragments are goal items only.
NAMED_ENUM(TilePropertyType, None, Colored, Special, DropIngredient, Deadweight, Breakable, Chargeable, Pinata,
           Splitter, Spreadable, Control, FireworkPad, Burrow, SpreadablePlus, Spider, Doom, QuestionBox, Plastic,
           SpreadableSpawner, Wrapped, Gobbler, Copycat, Cannon, Bottle, RepairingBreakable, HugeBreakable,
           ChargeableCannon, Box = 28, SuperBreakable, Shell, TogglingBreakable, HugeDropIngredient, BreakableFragment,
           HugeBreakableFragment, Placeholder, LimitedTimeCurrency, BoardBomb, MulticolorBreakable, VIPTicket,
           PVPCurrency, GDTCurrency);

NAMED_ENUM(TileColor, None, Color1, Color2, Color3, Color4, Color5, Color6, Any, Color8, Color9, Color10, Color11);

/// The kind of a cell modifier. A wall belongs to the slot on its left, or to the slot below it.
NAMED_ENUM(SlotPropertyType, None, DropTarget, Glass, Trapped, WallRight, WallTop, Chain, PortalInlet, PortalOutlet,
           ColorChanger, Tray, BreakableTrap, Special, Paint, Grass, BreakableReward);

/// A blocked cell holds no tile; a hole is a gap that tiles fall through.
NAMED_ENUM(SlotType, Normal, Blocked, Hole);

NAMED_ENUM(TileState, Idle, Hint, Falling, FallingInterrupted, Swapping, SwappingBack, Shuffling, Touched,
           ConveyorBelt);

NAMED_ENUM(ChainDirection, None, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight);

/// A set of bits: the neighbours to which a chained cell is linked.
NAMED_ENUM(ChainNeighbor, None = 0, NorthWest = 2, North = 4, NorthEast = 8, East = 16, SouthEast = 32, South = 64,
           SouthWest = 128, West = 256, All = 510);

NAMED_ENUM(CannonDirection, None, Up, Down, Left, Right);
NAMED_ENUM(BurrowState, Destroyed, Available, Targeted, Occupied, Reinforced, Damaged);
NAMED_ENUM(GlassType, None, Blank, Square, Rectangle, Special, Break);
NAMED_ENUM(DropIngredientType, None, Type1, Type2, Type3, Type4, Type5, Type6);
NAMED_ENUM(ConveyorBeltType, None, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10, Type11,
           Type12);
NAMED_ENUM(ConveyorBeltDirection, None, Up, Right, Down, Left, UpRight, UpLeft, DownRight, DownLeft, LeftUp, LeftDown,
           RightUp, RightDown);

NAMED_ENUM(SpecialTileType, None, Firework, RowBlaster, ColumnBlaster, CrossBlaster, TypeDestroyer, LineBlaster,
           DiagonalBlaster, Bomb, SmallDiagonalBlaster, SquareBomb, Rocket, TypePainter, LargeBomb = 14, TileRemover,
           BoardBomb, Jumbo, ChargingBomb);

NAMED_ENUM(SpecialSlotType, None, Plus, Cross, Rainbow, Square, Row, Column, Rocket, Bomb);

/// What swapping a special with another tile sets off.
NAMED_ENUM(SpecialSwapType, None, TwoLineBlasters, RowBlasterPlusCrossBlaster, ColumnBlasterPlusCrossBlaster,
           TwoCrossBlasters, TypeDestroyer, TwoTypeDestroyers, BombOrBlasterPlusTypeDestroyer, BombPlusTypeDestroyer,
           BlasterPlusTypeDestroyer, RowBlasterPlusDiagonalBlaster, ColumnBlasterPlusDiagonalBlaster,
           TwoDiagonalBlasters, RowBlasterPlusBomb, ColumnBlasterPlusBomb, TwoBombs, DiagonalBlasterPlusBomb,
           LineBlasterPlusSquareBomb, TwoSquareBombs, BombOrBlasterPlusRocket, TwoRockets, RocketPlusTypeDestroyer,
           TypePainter, TwoTypePainters, TypeDestroyerPlusTypePainter, SpecialPlusTypePainter);

/// The number that stands for a colour in asset paths.
constexpr int ColorNumber(TileColor color) {
    return static_cast<int>(color);
}

} // namespace velmora
