/*
 * Shared steps from which the swap combinations build their match: deciding which swapped cell
 * plays the main part, creating the match, recording hits and collecting the cells of beams. The
 * `_type` given at construction runs through all of it, as it both marks the match's activation
 * and selects the properties that a hit reaches in a slot. Sweeps works beside this, gathering
 * cells in its public `slots` while it asks the controller for the beam animations.
 */
#include "puzzle/swaps/SpecialSwapBase.h"

#include "engine/core/Random.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialSteps.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

// Only the first slot is tested. If neither holds `mainType`, the second still becomes the main
// cell, so the caller must already know that one of them has it.
SwappedPair SwappedPair::Find(const BoardLevelState& state, SpecialTileType mainType) {
    if (SpecialTypeAt(state.slot1Swapped) == mainType) {
        return {state.slot1Swapped, state.slot2Swapped};
    }
    return {state.slot2Swapped, state.slot1Swapped};
}

bool SwappedPair::MoveMainToEnd(const BoardLevelState& state) {
    if (main == state.slot2Swapped) {
        return false;
    }
    // Both tiles are read before the cells trade roles. After the exchange `main->GetTile()` would
    // give the other tile, and each would be assigned back to where it stood.
    const Ptr<Tile> mainTile = main->GetTile();
    const Ptr<Tile> otherTile = other->GetTile();
    std::swap(main, other);
    mainTile->AssignSlot(main);
    otherTile->AssignSlot(other);
    return true;
}

// Y is subtracted the other way round because rows count downwards: main (3,3) and other (3,2)
// give (0,-1), while main (4,2) and other (3,2) give (1,0).
IntVector2 SwappedPair::Direction() const {
    return {main->X - other->X, other->Y - main->Y};
}

Ptr<Match> SpecialSwapBase::NewSwapMatch() const {
    const Ptr<Match> match = NewBlastMatch(nullptr, SpecialTileType::None);
    match->activatingSpecial->specialSwapType = _type;
    return match;
}

Ptr<Match> SpecialSwapBase::NewPairMatch(const BoardLevelState& state) const {
    const Ptr<Match> match = NewSwapMatch();
    match->Slots = {state.slot1Swapped, state.slot2Swapped};
    return match;
}

bool SpecialSwapBase::AddHit(Match& match, const Ref<Slot>& slot) const {
    return match.AddHit(slot, slot->PropertiesAffectedBySpecialSwapType(_type));
}

void SpecialSwapBase::AddHits(Match& match, const SlotList& slots) const {
    for (const Ref<Slot>& slot : slots) {
        AddHit(match, slot);
    }
}

// The assignment replaces any hit already recorded for the special's slot, and the damage cap
// stays on the state for whatever reads it next.
void SpecialSwapBase::FinishConversion(Match& match, const Ref<Slot>& specialSlot, BoardLevelState& state) const {
    match.affectedProperties[specialSlot] = specialSlot->PropertiesAffectedBySpecialSwapType(_type);
    state.maxDamagePerProperty = 1;
}

SpecialTileType SpecialSwapBase::PlanConversion(const Ptr<Match>& match, const Ref<Slot>& slot, SpecialTileType type) {
    if (!slot->TileCanBeUpdatedAfterMatch(match)) {
        return SpecialTileType::None;
    }
    match->affectedProperties.erase(slot);
    return type;
}

// A tile without a special, or with one that has no stages, is left as it is.
void SpecialSwapBase::SpendStages(const Ref<Slot>& slot) {
    constexpr int kSpentStage = 2;
    if (const auto special = slot->TileProperty<TilePropertySpecial>(); special && special->HasStages()) {
        special->SetStage(kSpentStage);
    }
}

// Both slots must hold specials, as the property is used without a test. A swap with a plain piece
// does not qualify.
void SpecialSwapBase::HideSwappedSpecials(const BoardLevelState& state) {
    for (const Ref<Slot>& slot : {state.slot1Swapped, state.slot2Swapped}) {
        slot->TileProperty<TilePropertySpecial>()->SetViewActive(false);
    }
}

// A number is drawn only for a line blaster, so other types leave the shared random sequence where
// it was.
SpecialTileType SpecialSwapBase::TurnAtRandom(SpecialTileType type) {
    if (!IsLineBlaster(type)) {
        return type;
    }
    return Random::Shared().Next(2) == 0 ? SpecialTileType::RowBlaster : SpecialTileType::ColumnBlaster;
}

// A row is swept once per Sweeps object, from the column of the call that first reached it. With
// reach 1, a call through Y 4 sweeps rows 3 to 5, and a later one through Y 5 adds only row 6.
// Rows beyond the board's edge are not filtered here but passed on to the controller.
void Sweeps::Rows(const Slot& through, int reach) {
    for (int y = through.Y - reach; y <= through.Y + reach; ++y) {
        if (_rows.insert(y).second) {
            _controller.AddRowSlotAnimationsForBlaster(through.X, y, slots, false, 0);
        }
    }
}

void Sweeps::Columns(const Slot& through, int reach) {
    for (int x = through.X - reach; x <= through.X + reach; ++x) {
        if (_columns.insert(x).second) {
            _controller.AddColumnSlotAnimationsForBlaster(x, through.Y, slots, false, 0);
        }
    }
}

// Unlike rows and columns, diagonals are not remembered, so a second call for the same cell asks
// for the same beams again.
void Sweeps::Diagonals(const Slot& through) {
    _controller.AddDiagonalSlotAnimationsForBlaster(through.X, through.Y, slots, false, 0);
}

} // namespace velmora
