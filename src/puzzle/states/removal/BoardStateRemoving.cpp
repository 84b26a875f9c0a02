/*
 * Carries out the queued matches in passes: hits on neighbouring slots add new one-slot matches,
 * which form the next pass, until a pass adds none. Special tiles are only noted during the passes
 * and created after the last one, so no pass can hit them. Then the state hands over to the
 * removal animations, which lead back here if new matches arrive while something still blocks, and
 * otherwise on to Scattering.
 */
#include "puzzle/states/removal/BoardStateRemoving.h"

#include "app/control/VoiceoverManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/obstacles/BoardAnimationCopycat.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertySpecial.h"
#include "puzzle/states/removal/BoardStateMatching.h"
#include "puzzle/states/removal/PaintSpread.h"
#include "puzzle/states/removal/SpecialTileCreation.h"
#include "puzzle/states/removal/TileScores.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/pieces/TilePropertyCopycat.h"

namespace velmora {

namespace {

constexpr int kCollapseMatchSounds = 4;
// Either limit is enough: a total amount of 3, or 2 separate charges.
constexpr int kChargeAmountWorthPraise = 3;
constexpr int kChargesWorthPraise = 2;
constexpr float kPraiseDelay = 0.5f;

bool IsRocketSlot(const Ref<Slot>& slot) {
    // Both the slot property and the tile inside it may be missing.
    const auto special = slot->Property<SlotPropertySpecial>(SlotPropertyType::Special);
    return special && special->specialTile && special->specialTile->GetSlotType() == SpecialSlotType::Rocket;
}

/// Their goal items move into the piece that the match makes.
void ClearMergedCounts(const Match& match) {
    // Expects specialToCreate to be set. Jumbos and pieces of other colours keep their counts.
    for (const Ref<Slot>& slot : match.Slots) {
        const auto colored = slot->TileProperty<TilePropertyColored>();
        if (colored && !colored->Jumbo() && colored->Count() >= 1 &&
            colored->GetColor() == match.specialToCreate->color) {
            colored->SetCount(0);
        }
    }
}

bool TrapTakesAdjacentHit(const Ref<Slot>& slot) {
    const bool plasticYields = PuzzleConfig::IsCookie() || PuzzleConfig::IsEspresso();
    // In Collapse any trapped slot takes the hit in place of its tile. In Cookie and Espresso this
    // holds only when plastic lies in the trap; otherwise the hit goes on to the tile.
    return slot->HasProperty(SlotPropertyType::Trapped) &&
           (PuzzleConfig::IsCollapse() || (plasticYields && slot->HasTileWithProperty(TilePropertyType::Plastic)));
}

} // namespace

void BoardStateRemoving::EnterState() {
    State().flyingTilesCreatedThisState = 0;
    State().openRecipesMatchedThisState.clear();
    RemoveMatchesAndApplySpecialTiles();
    // The exchange leaves the member empty, so that the next visit doesn't create the same tiles
    // again.
    MakeSpecialTiles(std::exchange(_specialTilesToCreate, {}), Board());
    State().matches.clear();
    TransitionToState(BoardStateName::PostRemovalAnimations);
    PraiseRainbowCharges();
}

void BoardStateRemoving::ExitState() {
    State().maxDamagePerProperty = 0;
    // Reset on leaving and not between passes, so the damage counts run on through all passes of a
    // visit.
    for (const Ref<Slot>& slot : Board().VisibleSlots()) {
        slot->ResetDamageCount();
    }
}

void BoardStateRemoving::RemoveMatchesAndApplySpecialTiles() {
    MatchList allMatches;
    while (!State().matches.empty()) {
        // Empties the shared list before the pass runs. What the pass adds is thereby kept apart
        // and becomes the next pass.
        const MatchList pass = std::exchange(State().matches, {});
        allMatches.insert(allMatches.end(), pass.begin(), pass.end());
        RunPass(pass);
    }

    // True once per move. With _moves at 4 and movesMade at 5, the old 4 differs and the scores
    // are cleared; on the next visit in the same move, 5 equals 5 and they stay.
    if (std::exchange(_moves, State().movesMade) != State().movesMade) {
        ClearTileScores(allMatches, Board());
    }
    PaintNewSlots(allMatches, Controller());
    BoostAdjacentSlots(allMatches);
    ResetSpecialMatchDisabled();
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (const auto colored = tile->PropertyForType<TilePropertyColored>()) {
            colored->SnapshotTileCount();
        }
    }
    if (PuzzleConfig::IsCollapse() && Board().Puzzle()->goal->levelType == LevelType::Drop) {
        Board().UpdateDropTargets();
    }
    // Comes last. Matching places new specials by the swapped slots, and the matches of a later
    // cascade should not be tied to the swap.
    Controller().ClearSwappedSlots();
}

/// Rockets go last, so that they choose their targets among what the pass has left.
void BoardStateRemoving::RunPass(const MatchList& matches) {
    MatchesBySlot nonRocketMatches;
    MatchesBySlot rocketMatches;
    float delay = 0;
    // Groups by slot, so a slot that lies in two matches is updated once with both. Special tiles
    // are queued here, before anything is removed, because their colours and counts are read from
    // the tiles still in place.
    for (const Ptr<Match>& match : matches) {
        for (const Ref<Slot>& slot : match->Slots) {
            (IsRocketSlot(slot) ? rocketMatches : nonRocketMatches)[slot].push_back(match);
        }
        // Neighbours are hit with the longest delay of the pass: matches with 0.2 and 0.5 give 0.5
        // for all of them.
        delay = std::max(delay, match->RemovalDelay());
        QueueSpecialTiles(*match);
    }
    if (PuzzleConfig::IsCollapse() && !nonRocketMatches.empty()) {
        BoardStateMatching::PlayMatchSound(1 + Random::Shared().Next(kCollapseMatchSounds));
    }
    ShowFloatingMatchScoreText(nonRocketMatches, rocketMatches);
    for (const Ptr<Match>& match : matches) {
        // Loops over a copy, so the update may change the match's own collection without upsetting
        // the loop.
        for (const Ref<Slot>& slot : SlotList(match->adjacentMatchSlots)) {
            UpdateAdjacentSlot(slot, match, delay);
        }
    }
    UpdateSlotsInMatch(nonRocketMatches);
    UpdateSlotsInMatch(rocketMatches);
}

// A match that makes a special tile queues just that one. Only without one are its wrapped tiles
// looked at, and each of those is queued with its own slot and colour.
void BoardStateRemoving::QueueSpecialTiles(const Match& match) {
    if (const Ptr<SpecialTileDescriptor>& special = match.specialToCreate) {
        if (special->clearScore) {
            ClearMergedCounts(match);
        }
        _specialTilesToCreate.push_back(special);
        if (!Controller().ReachedGoal()) {
            LevelFlow::Current().OnSpecialCreated(*special);
        }
        return;
    }
    for (const Ref<Slot>& slot : match.Slots) {
        if (slot->HasTileWithProperty(TilePropertyType::Wrapped)) {
            const auto wrapped = New<SpecialTileDescriptor>();
            wrapped->wrapped = true;
            wrapped->slot = slot;
            wrapped->color = slot->GetTile()->GetColor();
            wrapped->delay = match.RemovalDelay();
            _specialTilesToCreate.push_back(wrapped);
        }
    }
}

void BoardStateRemoving::UpdateAdjacentSlot(const Ref<Slot>& slot, const Ptr<Match>& match, float delay) {
    const Ref<SlotProperty> trap = slot->Property(SlotPropertyType::BreakableTrap);
    const Ref<SlotProperty> reward = slot->Property(SlotPropertyType::BreakableReward);
    // A breakable trap or reward takes the whole hit, and the tile beneath is untouched. The match
    // names just these slot properties. This comes before the check for a tile, since an empty
    // slot can have them too.
    if ((trap || reward) && (PuzzleConfig::IsCandy() || PuzzleConfig::IsEspresso())) {
        AddSingleSlotMatch(slot, delay)->affectedProperties[slot].slotProperties = {trap, reward};
        return;
    }
    const Ptr<Tile> tile = slot->GetTile();
    if (!tile) {
        return;
    }
    if (TrapTakesAdjacentHit(slot)) {
        AddSingleSlotMatch(slot, delay);
        return;
    }
    // Lets the tile react first; only if that leaves it ready for removal does it get a match in
    // the next pass.
    tile->UpdatePropertiesWithAdjacentMatch(Controller(), delay, match);
    const bool isSpent = tile->CanBeRemoved();
    const auto copycat = tile->PropertyForType<TilePropertyCopycat>();
    if (copycat && copycat->toBeReplaced && PuzzleConfig::IsCandy()) {
        LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationCopycat::Create(slot));
    }
    if (isSpent) {
        AddSingleSlotMatch(slot, delay);
    }
}

void BoardStateRemoving::UpdateSlotsInMatch(const MatchesBySlot& matchesBySlot) {
    for (const auto& [slot, matches] : matchesBySlot) {
        slot->UpdateWithMatches(Controller(), matches);
    }
}

// The activation carries nothing but the delay, with neither origin nor type. The match is already
// queued when it is returned, so the caller can still narrow down what it affects.
Ptr<Match> BoardStateRemoving::AddSingleSlotMatch(const Ref<Slot>& slot, float delay) {
    const auto match = New<Match>();
    match->Slots.insert(slot);
    match->activatingSpecial = New<SpecialTileActivation>();
    match->activatingSpecial->removalDelay = delay;
    State().matches.push_back(match);
    return match;
}

void BoardStateRemoving::ResetSpecialMatchDisabled() {
    for (const Ref<Slot>& slot : Board().AllSlots()) {
        if (slot->HasTile()) {
            slot->GetTile()->SpecialMatchDisabled = false;
        }
    }
}

void BoardStateRemoving::PraiseRainbowCharges() {
    // Both counters go back to 0 even when no praise follows, so amounts from separate visits are
    // not added up.
    const int amount = std::exchange(State().rainbowChargeAmountInMove, 0);
    const int charges = std::exchange(State().rainbowChargesInMove, 0);
    if (amount >= kChargeAmountWorthPraise || charges >= kChargesWorthPraise) {
        VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::Praise, "", kPraiseDelay);
    }
}

void BoardStatePostRemovalAnimations::UpdateState() {
    // Asked first: once nothing blocks, the turn moves on to Scattering. Only while an animation
    // still blocks do new matches lead back to Removing, without waiting for it to end.
    if (!HasBlockingAnimations()) {
        TransitionToState(BoardStateName::Scattering);
    } else if (!State().matches.empty()) {
        TransitionToState(BoardStateName::Removing);
    }
}

REGISTER_BOARD_STATE(Removing);
REGISTER_BOARD_STATE(PostRemovalAnimations);

} // namespace velmora
