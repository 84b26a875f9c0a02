/*
 * Answers the yes-or-no and scoring questions that the game asks of a slot: whether its tile may
 * fall, swap or match, what may target it, and how many hits a rocket needs. Most answers combine
 * the slot's properties with the tile's own view, and an exception for the current ruleset is
 * usually tested before the general rule. The order of those tests therefore decides the result.
 * The questions leave the board as it is, except that the adjacent match test in Collapse stores a
 * target color on a multicolor neighbour.
 */
#include "puzzle/board/Slot.h"

#include "core/extensions/ListExtensions.h"
#include "engine/text/WorldText.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/slots/SlotPropertyWall.h"
#include "puzzle/swaps/SpecialSwapFactory.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/blocks/TilePropertyMulticolorBreakable.h"

namespace velmora {

namespace {

bool IsWall(SlotPropertyType type) {
    return type == SlotPropertyType::WallRight || type == SlotPropertyType::WallTop;
}

/// The specials of the Collapse family whose blasts spare their neighbours.
bool IsCollapseBlast(SpecialTileType type) {
    using enum SpecialTileType;
    return ContainsItem(std::array{SquareBomb, Bomb, LargeBomb, RowBlaster, ColumnBlaster, TypeDestroyer}, type);
}

} // namespace

bool Slot::TileCanFall(bool ignoreTemporaryPrevention) const {
    return _tileObject && _tileObject->CanFall(ignoreTemporaryPrevention) &&
           AllProperties([this](const SlotProperty& property) { return property.TileCanFall(_tileObject); });
}

// Ignores the timed hold set by Tile::PreventFallUntil, but not a refusal by the tile or a slot
// property. TileCanFall also proves that there is a tile before the second half reads it.
bool Slot::ShouldUpdateFalling() const {
    return TileCanFall(true) && _tileObject->ReachedDestinationAtNextFrame();
}

bool Slot::CanBeSwapped(const Ref<Slot>& otherSlot) const {
    const auto allowsSwap = [&](const SlotProperty& property) {
        // The direction of a wall matters only if the other slot is known. Without one, a wall
        // answers the plain CanSwap like the other properties.
        return otherSlot && IsWall(property.PropertyType()) ? CanSwapThroughWall(property, *otherSlot)
                                                            : property.CanSwap();
    };
    if (!AllProperties(allowsSwap)) {
        return false;
    }
    // An empty slot can take part in a swap only in Candy, and there only if it is a normal slot.
    return _tileObject ? _tileObject->CanBeSwapped() : PuzzleConfig::IsCandy() && _slotType == SlotType::Normal;
}

// A slot at X 3, Y 5 with WallRight refuses X 4, Y 5 but allows X 2, Y 5 and X 3, Y 6. With
// WallTop it refuses X 3, Y 4, so a smaller Y lies on the side of the top wall. Just this slot's
// wall is judged; one that belongs to the other slot shows up when that slot is asked.
bool Slot::CanSwapThroughWall(const SlotProperty& wallProperty, const Slot& otherSlot) const {
    switch (wallProperty.PropertyType()) {
    case SlotPropertyType::WallRight: return otherSlot.Y != Y || otherSlot.X < X;
    case SlotPropertyType::WallTop: return otherSlot.X != X || otherSlot.Y > Y;
    default: return false;
    }
}

// CanMatch is asked of this slot's properties alone, so the answer can depend on which of the two
// slots is asked. Of the other slot's state, only a trap in Collapse is tested here.
bool Slot::CanMatchWith(const Ref<Slot>& otherSlot) const {
    if (!_tileObject || !otherSlot || !otherSlot->HasTile() || !AllProperties(&SlotProperty::CanMatch)) {
        return false;
    }
    if (otherSlot->IsTrapped() && PuzzleConfig::IsCollapse()) {
        return false;
    }
    return _tileObject->CanMatchWith(otherSlot->_tileObject);
}

bool Slot::Reshufflable() const {
    return _tileObject && AllProperties(&SlotProperty::TileReshufflable) && _tileObject->Reshufflable();
}

// False for an empty slot. ApplyMatchToProperties relies on this before it reads the tile.
bool Slot::TileCanBeUpdatedAfterMatch(const Ptr<Match>& match) {
    return _tileObject &&
           AllProperties([&](const SlotProperty& property) { return property.TileCanBeUpdatedWithMatch(this, match); });
}

bool Slot::CanBeTargetedByPinata() const {
    return _slotType == SlotType::Normal && AllProperties(&SlotProperty::CanBeTargetedByPinata) &&
           (!_tileObject || _tileObject->Property()->AffectedByPinata());
}

// In Candy the tile has no say, so a burrow may pick a slot whose tile is not affected by burrows.
// Elsewhere an empty slot still qualifies.
bool Slot::CanBeTargetedByBurrow() const {
    return _slotType == SlotType::Normal && AllProperties(&SlotProperty::CanBeTargetedByBurrow) &&
           (PuzzleConfig::IsCandy() || !_tileObject || _tileObject->Property()->AffectedByBurrow());
}

bool Slot::CanBeTargetedBySplitter() const {
    return !NoSplitter && _slotType == SlotType::Normal && AllProperties(&SlotProperty::CanBeTargetedBySplitter) &&
           (!_tileObject || _tileObject->Property()->AffectedBySplitter());
}

// Unlike the other targets above, a spreadable needs a tile to take over, so an empty slot is
// refused.
bool Slot::CanBeTargetedBySpreadable() const {
    return _tileObject && !NoSpreadable && _tileObject->Property()->AffectedBySpreadable() &&
           AllProperties(&SlotProperty::CanBeTargetedBySpreadable);
}

// The tile adds at most 1 and each prioritized property adds 1: a prioritized tile over two such
// properties gives 3.
int Slot::FireworkPropertyCount() const {
    int count = _tileObject && _tileObject->Property()->PrioritizedByFirework() ? 1 : 0;
    for (const auto& [type, property] : _properties) {
        count += property->PrioritizedForFirework() ? 1 : 0;
    }
    return count;
}

// This slot holds the matched tile, and adjacentSlot is the one that may take damage from it.
// Candy has rules of its own; the other rulesets may settle the case early, and the general rule
// decides what they leave open.
bool Slot::AffectsAdjacentMatch(const Ref<Slot>& adjacentSlot) {
    if (!_tileObject) {
        return false;
    }
    if (PuzzleConfig::IsCandy()) {
        return AffectsAdjacentMatchCandy(adjacentSlot);
    }
    if (const std::optional<bool> answer = AdjacentMatchByRuleset(*adjacentSlot)) {
        return *answer;
    }
    return AdjacentTileAccepts(*adjacentSlot) &&
           AllProperties([&](const SlotProperty& property) { return property.TileAffectsAdjacentMatch(adjacentSlot); });
}

bool Slot::AffectsAdjacentMatchCandy(const Ref<Slot>& adjacentSlot) {
    using enum TilePropertyType;
    if (!AllProperties([&](const SlotProperty& property) { return property.TileAffectsAdjacentMatch(adjacentSlot); })) {
        return false;
    }
    // A match on one of these tiles stays in its own slot and does not spread to the neighbours.
    if (HasTileOfAnyKind(
            {Breakable, Spreadable, Plastic, SpreadablePlus, Deadweight, SuperBreakable, Shell, TogglingBreakable})) {
        return false;
    }
    // A breakable cover takes the hit whatever the tile beneath it would say.
    return adjacentSlot->HasBreakableCover() || AdjacentTileAccepts(*adjacentSlot);
}

// An empty optional means that the ruleset has no say and the general rule applies; it must not be
// read as false. In Mocha this slot's own trap is tested first, so a trapped slot beside another
// trapped slot answers false.
std::optional<bool> Slot::AdjacentMatchByRuleset(const Slot& adjacentSlot) const {
    using enum TilePropertyType;
    if (PuzzleConfig::IsMocha()) {
        if (HasProperty(SlotPropertyType::BreakableTrap) ||
            HasTileOfAnyKind({Breakable, Spreadable, SpreadablePlus, Plastic})) {
            return false;
        }
        if (adjacentSlot.HasProperty(SlotPropertyType::BreakableTrap)) {
            return true;
        }
    }
    if (PuzzleConfig::IsCookie() && adjacentSlot.HasTileWithProperty(Plastic)) {
        return true;
    }
    return PuzzleConfig::IsCollapse() ? AdjacentMatchInCollapse(adjacentSlot) : std::nullopt;
}

// The caller must have checked that this slot holds a tile, since its color is read without a
// test.
std::optional<bool> Slot::AdjacentMatchInCollapse(const Slot& adjacentSlot) const {
    if (const auto special = TileProperty<TilePropertySpecial>(); special && IsCollapseBlast(special->SpecialType())) {
        return false;
    }
    const TileColor color = _tileObject->GetColor();
    if (adjacentSlot.HasProperty(SlotPropertyType::Trapped) && adjacentSlot.HasTile()) {
        const TileColor trappedColor = adjacentSlot._tileObject->GetColor();
        // A trapped tile without a color, or with the same one, takes the hit. A different color
        // is no refusal yet: red beside a trapped blue goes on to the tests below.
        if (trappedColor == TileColor::None || trappedColor == color) {
            return true;
        }
    }
    if (const auto multicolor = adjacentSlot.TileProperty<TilePropertyMulticolorBreakable>()) {
        if (!multicolor->HasColor(color)) {
            return false;
        }
        // The chosen color is stored on the neighbour's tile, so asking this question has an
        // effect. Ask it for a real match, not to try one out.
        multicolor->SetTargetColor(color);
        return true;
    }
    return std::nullopt;
}

bool Slot::AdjacentTileAccepts(const Slot& adjacentSlot) {
    return !adjacentSlot.HasTile() || adjacentSlot._tileObject->Property()->AffectedByAdjacentMatch(this);
}

// Here the slot is the one beside the match. A Chain in Candy wins over a breakable cover because
// it is tested first; the cover in turn counts even without a tile.
bool Slot::AffectedByAdjacentMatch() const {
    using enum TilePropertyType;
    if (PuzzleConfig::IsCandy() && HasProperty(SlotPropertyType::Chain)) {
        return false;
    }
    if (HasBreakableCover()) {
        return true;
    }
    if (!_tileObject) {
        return false;
    }
    if ((PuzzleConfig::IsCookie() && HasTileWithProperty(Plastic)) ||
        (PuzzleConfig::IsCandy() && HasTileWithProperty(Copycat))) {
        return true;
    }
    // The trap can take the hit although the tile inside would refuse it, so this must come before
    // the general rule.
    if (HasProperty(SlotPropertyType::Trapped)) {
        const bool holdsBlocker = HasTileOfAnyKind({Spreadable, SpreadablePlus, Plastic});
        if (PuzzleConfig::IsCollapse() || (PuzzleConfig::IsEspresso() && holdsBlocker)) {
            return true;
        }
    }
    return AllProperties(&SlotProperty::TileAffectedByAdjacentMatch) && _tileObject->AffectedByAdjacentMatch();
}

// True means that the slot is left out. Wrapped and Copycat tiles are left out only in Garden and
// Arctic; apart from them, a slot needs a colored tile without a collapse symbol to qualify.
bool Slot::NoRandomBoost() const {
    if (_noRandomBoost || IsTrapped() || HasProperty(SlotPropertyType::Special)) {
        return true;
    }
    if (HasTileOfAnyKind({TilePropertyType::Wrapped, TilePropertyType::Copycat})) {
        return PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic();
    }
    const auto colored = TileProperty<TilePropertyColored>();
    return !colored || colored->GetCollapseSymbol() != CollapseSymbol::None;
}

bool Slot::AffectedByBoost(BonusType bonusType) const {
    switch (bonusType) {
    case BonusType::TypeDestroyer:
        return _tileObject && !HasProperty(SlotPropertyType::Trapped) &&
               !HasProperty(SlotPropertyType::BreakableTrap) && !HasProperty(SlotPropertyType::Chain) &&
               _tileObject->AffectedBySpecialTileType(SpecialTileType::TypeDestroyer) &&
               _tileObject->GetColor() != TileColor::None;
    case BonusType::TileRemover: return AffectedByTileRemover();
    case BonusType::RandomTypeDestroyer:
    case BonusType::RandomCrossBlasters:
    case BonusType::RandomSmallBombs:
    case BonusType::RandomBombs:
    case BonusType::RandomLargeBomb:
    case BonusType::RandomRocket:
    case BonusType::RandomBlasters: return !NoRandomBoost();
    // The property test comes before the jumbo test, which reads the tile. A tile that is already
    // a jumbo is not picked again.
    case BonusType::RandomJumbos:
        return !NoRandomBoost() && HasTileWithProperty(TilePropertyType::Colored) &&
               !TilePropertyColored::IsJumbo(_tileObject->Property());
    default: return true;
    }
}

bool Slot::AffectedByTileRemover() const {
    if (_slotType != SlotType::Normal || HasProperty(SlotPropertyType::Chain)) {
        return false;
    }
    // These properties can be removed by themselves, so no tile is needed. The Chain test above
    // must stay first, or a chained slot with a tray would be accepted.
    if (IsTrapped() || HasProperty(SlotPropertyType::Tray) ||
        (HasProperty(SlotPropertyType::Glass) && PuzzleConfig::IsCandy())) {
        return true;
    }
    return _tileObject && _tileObject->AffectedBySpecialTileType(SpecialTileType::TileRemover);
}

// One slot property that refuses empties the whole answer, even if earlier ones accepted and were
// already added. A tile that refuses merely leaves tileProperty null, so the slot properties can
// still be hit. Both public questions share this walk and differ in the kind and the two member
// functions they pass.
template <class Kind>
AffectedProperties Slot::PropertiesAffectedBy(Kind kind, bool (SlotProperty::*slotQuestion)(Kind) const,
                                              bool (ITileProperty::*tileQuestion)(Kind) const) const {
    if (HasProperty(SlotPropertyType::Chain)) {
        return {};
    }
    AffectedProperties affected;
    for (const Ref<SlotProperty>& property : FilteredProperties()) {
        if (!std::invoke(slotQuestion, *property, kind)) {
            return {};
        }
        affected.AddSlotProperty(property);
    }
    if (_tileObject && std::invoke(tileQuestion, *_tileObject->Property(), kind)) {
        affected.tileProperty = _tileObject->Property();
    }
    return affected;
}

AffectedProperties Slot::PropertiesAffectedBySpecialTileType(SpecialTileType specialTileType) const {
    return PropertiesAffectedBy(specialTileType, &SlotProperty::TileAffectedBySpecialTileType,
                                &ITileProperty::AffectedBySpecialTileType);
}

AffectedProperties Slot::PropertiesAffectedBySpecialSwapType(SpecialSwapType swapType) const {
    return PropertiesAffectedBy(swapType, &SlotProperty::TileAffectedBySpecialSwapType,
                                &ITileProperty::AffectedBySpecialSwapType);
}

SpecialSwapType Slot::SwapSpecialEffectWithSlot(const Ref<Slot>& otherSlot) const {
    const auto holdsPiece = [](const Slot& slot) {
        return slot.HasTileOfAnyKind({TilePropertyType::Colored, TilePropertyType::Special});
    };
    // The piece test on both slots also ensures that both tiles exist before they are handed to
    // the factory.
    if (PuzzleConfig::IsExactRuleset(Ruleset::Candy) || !holdsPiece(*this) || !holdsPiece(*otherSlot)) {
        return SpecialSwapType::None;
    }
    return SpecialSwapFactory::SwapSpecialEffectForTiles(_tileObject, otherSlot->_tileObject);
}

Vec3 Slot::GetRocketDestination() const {
    return _tileObject ? WorldPosition() + _tileObject->GetRocketTargetOffset() : WorldPosition();
}

// Property hits take the largest value, not the sum, and the tile's hits are added to it. A
// property with 2 hitpoints over a tile with 1 gives 3, or 2 if a rocket's hit on the tile also
// reaches the slot. A wall with 4 raises either result to 4, since walls compete with that total
// and are not added to it.
int Slot::RocketHitpoints() const {
    const int tileHits = _tileObject ? _tileObject->Property()->Hitpoints() : 0;
    int propertyHits = 0;
    int wallHits = 0;
    for (const auto& [type, property] : _properties) {
        if (IsWall(type)) {
            wallHits = std::max({0, property->Hitpoints(), tileHits});
            break;
        }
        // A trap adds one hit if the tile beneath has hitpoints: a trap with 1 over such a tile
        // counts as 2.
        const int shielding = type == SlotPropertyType::Trapped && tileHits > 0 ? 1 : 0;
        propertyHits = std::max(propertyHits, property->Hitpoints() + shielding);
    }
    const Ref<Slot> self = const_cast<Slot*>(this);
    // A slot stores walls for its right and top sides only, so its other two sides are looked up
    // on the neighbours. The cast is needed because those lookups take a non-const slot.
    for (const NeighborWall& side :
         {SlotPropertyWall::LeftNeighborWithWall(self), SlotPropertyWall::BelowNeighborWithWall(self)}) {
        if (side.wall) {
            wallHits = std::max({wallHits, side.wall->Hitpoints(), tileHits});
        }
    }
    const bool oneHitServesBoth = propertyHits >= 1 && tileHits >= 1 &&
                                  _tileObject->Property()->AffectUnderlyingSlotOnMatch() &&
                                  PropertiesAffectedBySpecialTileType(SpecialTileType::Rocket).tileProperty;
    return std::max(propertyHits + tileHits - (oneHitServesBoth ? 1 : 0), wallHits);
}

void Slot::UpdateDebugRocketScore(int priority) {
    if (_debugRocketScoreText) {
        // Shows the hit count before the priority, so 3 hits at priority 7 read "3,7".
        _debugRocketScoreText->SetText(Format("{0},{1}", RocketHitpoints(), priority));
    }
}

} // namespace velmora
