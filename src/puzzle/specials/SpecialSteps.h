#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

// The steps that the effects of specials and their combinations are put together from.

class Transform;

using ColorGroups = OrderedMap<TileColor, SlotList>;

/// Both are None for an empty slot.
TileColor ColorAt(const Ref<Slot>& slot);
SpecialTileType SpecialTypeAt(const Ref<Slot>& slot);
/// Absent unless the slot holds a special.
Ptr<SpecialTile> SpecialAt(const Ref<Slot>& slot);
bool IsLineBlaster(SpecialTileType type);
/// The Arctic ruleset has one size of bomb, which stands in for the others.
SpecialTileType AsArcticSpecial(SpecialTileType type);

/// A match without slots, whose activation names these.
Ptr<Match> NewBlastMatch(const Ref<Slot>& origin, SpecialTileType type, TileColor color = TileColor::None);
/// The activation of a match that may be absent.
Ptr<SpecialTileActivation> ActivationOf(const Ptr<Match>& match);
/// Adds those of the slots in which a special of that type hits something.
void AddHits(Match& match, const SlotList& slots, SpecialTileType type);
/// Adds the walls on the slot's left and bottom edges, which belong to its neighbours.
void HitAdjacentWall(const Ref<Slot>& slot, Match& match);

/// The visible slots whose tile passes the test, by its colour, in the order of the board.
ColorGroups GroupByColor(const PuzzleBoard& board, const std::function<bool(const Ref<Slot>&)>& accepts);
/// Both are empty when there is no such group.
SlotList GroupOf(const ColorGroups& groups, TileColor color);
SlotList RandomGroup(const ColorGroups& groups);
/// The colour of the largest group but one colour's; of equals, the first. None without such a group.
TileColor CommonestColorExcept(const ColorGroups& groups, TileColor excluded);

/// Whether a rainbow's shot reaches the slot's tile, rather than a cover over it.
bool IsExposedToRainbow(const Slot& slot);
/// The tiles under a cover as a rainbow starts, which it leaves alone even when a shot beside one breaks its cover.
std::vector<Ptr<Tile>> TilesCoveredFromRainbow();
/// What a rainbow that carries a special makes of a tile it hits: what it carries, but a line blaster is turned either
/// way, anew at each call.
SpecialTileType MadeByCarryingRainbow(SpecialTileType carried);

/// Counts used rainbows, and scores the tiles that they cleared for the race that collects them.
void CountRainbowUse(int rainbows, const Ref<Transform>& place, int tilesCleared);
void ChargeRainbow(const Ref<Slot>& slot, int chargeAmount, int bonusAmount = 0, float delay = 0);
void PlayRainbowSound();

} // namespace velmora
