/*
 * Moves tiles down frame by frame until nothing moves and nothing is pending, then hands over to
 * Matching. Each update first looks for reasons to leave early: a fall that has lasted too long,
 * delayed work that is due, or a finished match. Next it may take a player's move, and only after
 * that are tiles moved. FallRules names the target for each tile, and passes over the board repeat
 * until none finds anything to do. Portal records outlive a single stay in the state and are
 * cleared once a new move has been made.
 */
#include "puzzle/states/falling/BoardStateFalling.h"

#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/FallStateHolds.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/specials/ArcticRocketManager.h"
#include "puzzle/states/SwapDetector.h"
#include "puzzle/tiles/pieces/TilePropertyHugeDropIngredient.h"
#include "services/assets/PrefabLoader.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

constexpr float kLandingTime = 0.5f;
constexpr float kLongestFall = 10;
constexpr int kUpdatesBeforeMoves = 2;

/// Repeats a pass until it does nothing, and answers whether it did anything.
template <class Pass>
bool Exhaust(Pass pass) {
    // The pass must come to answer false in the end, or the frame never finishes.
    bool acted = false;
    while (pass()) {
        acted = true;
    }
    return acted;
}

bool HasFallingNeighbor(const Ref<Slot>& slot) {
    return std::ranges::any_of(slot->Neighbors, [](const Ref<Slot>& neighbor) {
        return neighbor->HasTile() && neighbor->GetTile()->IsFalling();
    });
}

void PlayLanding(Tile& tile, const Slot& slot) {
    if (!tile.landingSound.empty()) {
        PlayBoardSound(std::exchange(tile.landingSound, {}));
    }
    // Emptying the particle's name also marks the landing as done, since UpdateTileLandingTime
    // calls this only while the name is set.
    PrefabLoader::InstantiateOnObject(slot.GetGameObject(), std::exchange(tile.landingParticle, {}));
    tile.landingTime = kLandingTime;
}

} // namespace

void BoardStateFalling::EnterState() {
    FindEntrances();
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (tile->IsIdle() && tile->State() != TileState::SwappingBack) {
            tile->ResetSpeed();
        }
    }
    // The exchange yields the count from the last entry. Coming back during the same move keeps
    // the portal records, so portals that were switched off stay off, while the initial -1 makes
    // the first entry reset them.
    if (std::exchange(_movesMade, State().movesMade) != State().movesMade) {
        ResetPortals();
    }
    if (PuzzleConfig::CanMoveWhileFalling()) {
        // Drops a gesture left from before this fall, so that it is not taken as a move during it.
        Controller().ClearSwappedSlots();
    }
    _fallUpdateCount = 0;
    _matchCheckedSlots.clear();
    _fallStartTime = Time::Now();
}

void BoardStateFalling::UpdateState() {
    // A way out for a board that never comes to rest: after 10 seconds the fall is reported and
    // Matching takes over.
    if (Time::Now() - _fallStartTime > kLongestFall) {
        Breadcrumbs::ReportError(Format("Falling state has been running for too long. {0}", Board().Puzzle()->id));
        TransitionToState(BoardStateName::Matching);
        return;
    }
    // Due work goes before any further falling, even if tiles are still on their way. ExitState
    // takes care of those.
    if (State().DelayedDamageSlots.NextIsReady() || State().DelayedMatchTiles.NextIsReady() ||
        (PuzzleConfig::CanMatchWhileFalling() && HasMatchAtRest())) {
        TransitionToState(BoardStateName::Matching);
        return;
    }
    if (PuzzleConfig::CanMoveWhileFalling() && TakeMoveWhileFalling()) {
        return;
    }
    if (!(PuzzleConfig::IsIcecream() ? UpdateIcecreamFall() : UpdateFall())) {
        TransitionToState(BoardStateName::Matching);
    }
}

void BoardStateFalling::ExitState() {
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (tile->IsFalling()) {
            // UpdateBoard sets these tiles falling again when the state is next active.
            tile->SetState(TileState::FallingInterrupted);
        }
    }
}

void BoardStateFalling::ResetPortals() {
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        tile->idForPortal = 0;
    }
    _enablePortal = true;
    _nextIdForPortal = 1;
    _portals.clear();
}

/// A match with a falling neighbour is left for now, since it may still grow.
bool BoardStateFalling::HasMatchAtRest() {
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        // A tile above an empty slot is about to drop, so a match with it would not last.
        if (_matchCheckedSlots.contains(slot) || !slot->GetTile()->IsIdle() ||
            (slot->SlotBelow && !slot->SlotBelow->HasTile())) {
            continue;
        }
        const Ptr<Match> match = Board().GetMatchFinder().FindMatchForSlot(slot);
        if (match->Slots.empty()) {
            // Remembered until the state is next entered, which saves searching the same slot
            // every frame.
            _matchCheckedSlots.insert(slot);
        } else if (std::ranges::none_of(match->Slots, HasFallingNeighbor)) {
            return true;
        }
    }
    return false;
}

bool BoardStateFalling::TakeMoveWhileFalling() {
    // Whether a swap is waiting is asked first: the search of the running animations is the dearer question.
    return _fallUpdateCount++ >= kUpdatesBeforeMoves && !Controller().GetSwapDetector().SwappedSlots().empty() &&
           !LevelAnimations::OfLevel().HasAnimationOfType<IPreventFallStateMoveAnimation>() &&
           Controller().CanCurrentlyMakeMoves() && TakeMove();
}

/// Only one kind of movement takes place in a frame: the first that has anything to move.
bool BoardStateFalling::UpdateFall() {
    // Both are worked out before the chain below, which stops at its first success. Inside it,
    // landing times and rockets would stand still while tiles fall.
    const bool isLanding = UpdateTileLandingTime();
    const bool rocketsFly = PuzzleConfig::IsArctic() && ArcticRocketManager::UpdateLiveRockets();
    return Exhaust(
               [this] { return _enablePortal && UpdateBoard(&FallRules::NextSlotForTileInSlotThroughPortal, true); }) ||
           Exhaust([this] { return UpdateBoard(&FallRules::NextSlotForTileInSlotWithoutDiagonal); }) ||
           Exhaust([this] { return UpdateEntrances(); }) || Exhaust([this] {
               // Diagonal falls come after straight falls and entrances, so a slot is filled from
               // the side only when neither of those had anything to do in this frame.
               return !PuzzleConfig::IsCollapse() && UpdateBoard(&FallRules::NextSlotForTileInSlotWithDiagonal);
           }) ||
           IsWaitingForEffects() || isLanding || rocketsFly || (PuzzleConfig::IsArctic() && HasSlotLeftToFill());
}

bool BoardStateFalling::UpdateIcecreamFall() {
    // Unlike UpdateFall, this runs every kind of movement once in each frame, as the compound
    // assignment does not stop at the first success.
    bool isBusy = UpdateTileLandingTime();
    isBusy |= UpdateBoard(&FallRules::NextSlotForTileInSlotWithoutDiagonal);
    isBusy |= UpdateBoard(&FallRules::NextSlotForTileInSlotWithDiagonal);
    isBusy |= UpdateEntrances();
    return isBusy;
}

/// From the bottom up, so that a tile which moves frees its slot for the one above in the same pass.
bool BoardStateFalling::UpdateBoard(NextSlotForTileInSlot nextSlotDel, bool throughPortal) {
    bool moved = false;
    for (const Ref<Slot>& slot : Board().AllSlots(true)) {
        const Ptr<Tile> tile = slot->GetTile();
        if (!tile) {
            continue;
        }
        if (tile->State() == TileState::FallingInterrupted) {
            tile->MakeFall();
        }
        const Ref<Slot> target = (Rules().*nextSlotDel)(slot->X, slot->Y);
        if (!target || !slot->ShouldUpdateFalling() || IsHeldByPartner(*slot, nextSlotDel)) {
            continue;
        }
        if (throughPortal && tile->tileBehaviour) {
            // Puts the tile's object one unit above the outlet, so that it comes in from there
            // instead of crossing the board from the inlet.
            tile->tileBehaviour->GetTransform()->SetPosition(target->WorldPosition() + kUp);
        }
        slot->FallTileToSlot(target);
        if (target->HasProperty(SlotPropertyType::PortalOutlet)) {
            RecordPortalExit(*tile, target);
        }
        moved = true;
    }
    return moved;
}

/// Of a huge ingredient's lower quarters the left one moves first, and only when the right one can follow.
bool BoardStateFalling::IsHeldByPartner(const Slot& slot, NextSlotForTileInSlot nextSlotDel) const {
    const auto huge = slot.TileProperty<TilePropertyHugeDropIngredient>();
    if (!huge) {
        return false;
    }
    if (huge->IsLeftBottom()) {
        // Held when the right quarter, one column further on, has no target of its own. Otherwise
        // the left one would go alone and tear the ingredient apart.
        return !(Rules().*nextSlotDel)(slot.X + 1, slot.Y);
    }
    const auto left = slot.SlotLeft ? slot.SlotLeft->TileProperty<TilePropertyHugeDropIngredient>() : nullptr;
    // The right quarter waits while the left one is still beside it. Once that has dropped, the
    // slot to the left no longer holds it and the right one may follow.
    return huge->IsRightBottom() && left && left->IsLeftBottom();
}

void BoardStateFalling::RecordPortalExit(Tile& tile, const Ref<Slot>& outlet) {
    // Zero stands for a tile that has no id yet, which is why the ids start at 1.
    if (tile.idForPortal == 0) {
        tile.idForPortal = _nextIdForPortal++;
    }
    // A second exit from the same outlet means that the tile is going round in a loop, which could
    // keep the board from ever coming to rest.
    if (!_portals[outlet].insert(tile.idForPortal).second) {
        _enablePortal = false;
        Log::Info("Disabling Portal for this round");
    }
}

bool BoardStateFalling::UpdateTileLandingTime() {
    bool isBusy = false;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        Tile& tile = *slot->GetTile();
        if (tile.IsFalling()) {
            isBusy = true;
            continue;
        }
        if (!tile.landingParticle.empty()) {
            PlayLanding(tile, *slot);
        }
        // A landing played just above starts its countdown in this same frame, and the state stays
        // busy until the time has run out.
        if (tile.landingTime > 0) {
            tile.landingTime -= Time::DeltaTime();
            isBusy = true;
        }
    }
    return isBusy;
}

bool BoardStateFalling::IsWaitingForEffects() {
    if (std::ranges::any_of(Board().AllSlots(), &Slot::IsTileRefillDelayActive) ||
        !State().DelayedDamageSlots.IsEmpty() || !State().DelayedMatchTiles.IsEmpty()) {
        return true;
    }
    if (!LevelAnimations::OfLevel().HasAnimationOfType<IPreventFallStateExitAnimation>()) {
        return false;
    }
    // Runs again in every frame in which the animation is all that holds the state here.
    if (PuzzleConfig::IsAvalanche()) {
        Controller().RecomputeSymbols();
    }
    return true;
}

// Asked last, when nothing else is busy. An empty slot that could still be filled keeps the state
// for another update, and the limit on the length of a fall ends the wait if nothing ever comes.
bool BoardStateFalling::HasSlotLeftToFill() const {
    for (const Ref<Slot>& slot : Board().AllSlots()) {
        if (slot->Type() == SlotType::Normal && !slot->HasTile() && Rules().CanBeFilledByEntranceOrDirectFall(slot)) {
            Log::Warning("Failsafe Fall Continue update for slot {0}", slot->ToString());
            return true;
        }
    }
    return false;
}

REGISTER_BOARD_STATE(Falling);

} // namespace velmora
