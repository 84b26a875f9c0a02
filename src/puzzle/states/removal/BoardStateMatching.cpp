/*
 * Fills State().matches with what Removing is to take off next. Delayed damage that is due comes
 * first, then delayed matches, and only when neither is due is the board itself examined. Collapse
 * levels look there for drop items that have reached their target, while others search for colour
 * matches and decide which special tile each one leaves behind. With nothing found and the board
 * at rest, control passes to AutoActivateSpecials; while hits are queued or tiles fall, it goes
 * through Removing again.
 */
#include "puzzle/states/removal/BoardStateMatching.h"

#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/DelayedQueues.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/pieces/TilePropertyHugeDropIngredient.h"

namespace velmora {

namespace {

constexpr const char* SFX_MATCH_ = "sound/sfx/sfx_match/sfx_match_";
constexpr int kMatchSoundCount = 8;

Global<Signal<int>> consecutiveMatch;

// Without a special type the match has no activatingSpecial, so callers must check before they
// write to it.
Ptr<Match> MatchHitBy(SpecialTileType type, const Ref<Slot>& slot) {
    const auto match = New<Match>();
    match->Slots.insert(slot);
    if (type != SpecialTileType::None) {
        match->activatingSpecial = New<SpecialTileActivation>();
        match->activatingSpecial->origin = slot;
        match->activatingSpecial->specialTileType = type;
    }
    return match;
}

} // namespace

Signal<int>& BoardStateMatching::OnConsecutiveMatch() {
    return *consecutiveMatch;
}

void BoardStateMatching::PlayMatchSound(int step) {
    // Later steps repeat the last sound: step 11 plays number 8.
    const int number = std::min(step, kMatchSoundCount);
    PlayBoardSound(Concat(SFX_MATCH_, number, ".wav"), Format("match_{0}", number));
}

void BoardStateMatching::EnterState() {
    BoardLevelState& state = State();
    if (state.DelayedDamageSlots.NextIsReady()) {
        // Takes all entries that are due, so they are removed together. Entries that aren't ready
        // stay queued, and due delayed matches wait for another visit.
        while (state.DelayedDamageSlots.NextIsReady()) {
            AddDelayedDamage(*state.DelayedDamageSlots.PopNext());
        }
        TransitionToState(BoardStateName::Removing);
    } else if (state.DelayedMatchTiles.NextIsReady()) {
        while (state.DelayedMatchTiles.NextIsReady()) {
            AddDelayedMatch(*state.DelayedMatchTiles.PopNext());
        }
        TransitionToState(BoardStateName::Removing);
    } else if (PuzzleConfig::IsCollapse()) {
        OnStateEnterCollapse();
    } else {
        SearchBoard();
    }
}

void BoardStateMatching::AddDelayedDamage(const DelayedDamageSlot& damage) {
    // Checked when the hit comes due, not when it was queued. A rejected entry adds no match, but
    // EnterState still goes to Removing.
    if (!damage.CanSourceDamageSlot()) {
        return;
    }
    const Ptr<Match> match = MatchHitBy(damage.DamageType, damage.slot);
    if (match->activatingSpecial) {
        match->activatingSpecial->damageSource = damage.DamageSource;
    }
    AffectedProperties affected = damage.slot->PropertiesAffectedBySpecialTileType(damage.DamageType);
    affected.FilterByProperties(damage.LimitedAffectedProperties);
    const auto special = affected.tileProperty.As<TilePropertySpecial>();
    // The test for a null source matters: without it, a special with no immunity set would equal a
    // hit with no source and be spared. Immunity protects the tile only; the slot's own properties
    // are still hit.
    if (special && damage.DamageSource && special->ImmuneToSpecialTile == damage.DamageSource) {
        affected.tileProperty = nullptr;
    }
    match->affectedProperties[damage.slot] = affected;
    State().matches.push_back(match);
}

void BoardStateMatching::AddDelayedMatch(const DelayedMatchTile& entry) {
    const Ref<Slot> slot = entry.GetSlot();
    if (!slot) {
        return;
    }
    const SpecialTileType type = entry.ActivatingSpecialType;
    const Ptr<Match> match = MatchHitBy(type, slot);
    if (type != SpecialTileType::None) {
        match->affectedProperties[slot] = slot->PropertiesAffectedBySpecialTileType(type);
    }
    if (entry.SpecialToCreate) {
        match->specialToCreate = entry.SpecialToCreate;
        // Replaces the entry set above, so that only the tile's property is hit and the slot's own
        // properties are left alone.
        match->affectedProperties[slot] = {{}, entry.tile->Property()};
    } else if (type == SpecialTileType::TypeDestroyer) {
        Board().AddAdjacentTilesToMatch(match);
    }
    State().matches.push_back(match);
}

void BoardStateMatching::OnStateEnterCollapse() {
    // One match gathers all drop items that have arrived, wherever they are on the board. Trapped
    // ones have to stay.
    const auto collected = New<Match>();
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (slot->HasProperty(SlotPropertyType::DropTarget) && slot->GetTile()->HasDropIngredientPropertyType() &&
            !slot->IsTrapped()) {
            collected->Slots.insert(slot);
            if (const auto huge = slot->TileProperty<TilePropertyHugeDropIngredient>()) {
                // Such an item covers several slots, and all of them must be in the match for it
                // to leave as a whole.
                huge->AddAllSlotsToRemovingMatch(slot, collected);
            }
        }
    }
    if (collected->Slots.empty() && !IsBoardStillChanging()) {
        // A tap's own match, if one is pending, reaches Removing from there.
        TransitionToState(BoardStateName::AutoActivateSpecials);
        return;
    }
    // May be an empty match, when nothing was collected but the board is still changing. Removing
    // then makes one pass without slots and carries on.
    State().matches.push_back(collected);
    TransitionToState(BoardStateName::Removing);
}

void BoardStateMatching::SearchBoard() {
    BoardLevelState& state = State();
    // Slots already claimed in this search. A match that shares even one slot with an earlier one
    // is dropped whole, so no tile is removed for two matches.
    SlotSet used;
    const auto isUsed = [&](const Ref<Slot>& slot) { return used.contains(slot); };
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (isUsed(slot) || slot->GetTile()->IsFalling()) {
            continue;
        }
        const Ptr<Match> match = Board().GetMatchFinder().FindMatchForSlot(slot);
        if (!match->Slots.empty() && std::ranges::none_of(match->Slots, isUsed)) {
            used.insert(match->Slots.begin(), match->Slots.end());
            FindSpecialTile(*match);
            state.matches.push_back(match);
            ++state.totalMatchesMade;
        }
    }
    // Counts one step for the whole search, not one per match: three matches found together raise
    // totalMatchesMade by 3 but consecutiveMatches by 1.
    if (!state.matches.empty()) {
        CountConsecutiveMatch();
    }
    RemoveMatchesOr(IsBoardStillChanging() ? BoardStateName::Removing : BoardStateName::AutoActivateSpecials);
}

void BoardStateMatching::FindSpecialTile(Match& match) const {
    const Ptr<SpecialTileDescriptor> special = match.GetSpecialTileDescriptor(Board());
    if (!CanCreate(*special)) {
        return;
    }
    Ref<Slot> swappedIn = State().slot1Swapped;
    Ref<Slot> swappedOut = State().slot2Swapped;
    // After this, swappedIn is the swapped slot that lies in the match, if there is one. When both
    // do, slot1Swapped wins. When neither does, as in a cascade, the descriptor keeps the slot it
    // came with.
    if (!match.Slots.contains(swappedIn)) {
        std::swap(swappedIn, swappedOut);
    }
    if (match.Slots.contains(swappedIn)) {
        special->slot = swappedIn;
        if (PuzzleConfig::IsArctic() && swappedOut && swappedOut->HasTileWithProperty(TilePropertyType::Special)) {
            // The special that was swapped away may go off in the same move, and must not set off
            // the tile that is just being made.
            special->immuneToSpecial = swappedOut->GetTile();
        }
    }
    const bool keepsOwnColor = special->specialTileType == SpecialTileType::TypeDestroyer && PuzzleConfig::IsCandy() &&
                               !PuzzleConfig::IsArctic();
    if (!keepsOwnColor) {
        // Read only now, as the swap above may have moved the special to another slot.
        special->color = special->slot->GetTile()->GetColor();
    }
    match.specialToCreate = special;
}

bool BoardStateMatching::CanCreate(const SpecialTileDescriptor& special) const {
    // The exact Candy ruleset makes special slots, jumbos and wrapped pieces; the other rulesets
    // go by the special tile type, which the controller can still refuse.
    if (PuzzleConfig::IsExactRuleset(Ruleset::Candy)) {
        return special.specialSlotType != SpecialSlotType::None || special.jumbo || special.wrapped;
    }
    return special.specialTileType != SpecialTileType::None &&
           Controller().CanCreateSpecialTile(special.specialTileType);
}

void BoardStateMatching::CountConsecutiveMatch() {
    const int count = ++State().consecutiveMatches;
    ++State().consecutiveBigWordMatches;
    PlayMatchSound(count);
    // The first match of a cascade has its sound but no signal.
    if (count > 1) {
        OnConsecutiveMatch().Invoke(count);
    }
}

bool BoardStateMatching::IsBoardStillChanging() const {
    // Entries that aren't due yet count as well, unlike in EnterState, which asks only for those
    // that are ready.
    return !State().DelayedDamageSlots.IsEmpty() || !State().DelayedMatchTiles.IsEmpty() ||
           std::ranges::any_of(Board().Tiles(), &Tile::IsFalling);
}

REGISTER_BOARD_STATE(Matching);

} // namespace velmora
