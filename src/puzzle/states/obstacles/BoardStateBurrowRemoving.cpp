/*
 * Destroys damaged burrows and sends a critter from each to a burrow that is still available. On
 * entry the burrows are sorted by state, paired up and animated, and the destroyed ones are queued
 * as one match. UpdateState waits for the animations, marks the destinations as Targeted and moves
 * on. EnterState calls it directly, so that the state does not linger when nothing blocks.
 */
#include "puzzle/states/obstacles/BoardStateBurrowRemoving.h"

#include "engine/core/Random.h"
#include "puzzle/animations/generic/BoardAnimationDelayedAction.h"
#include "puzzle/animations/rockets/BoardAnimationCritter.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/active/TilePropertyBurrow.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kCaughtBreakDelay = 0.6f;

int PriorityOf(const Ref<Slot>& slot) {
    return slot->TileProperty<TilePropertyBurrow>()->Priority();
}

} // namespace

void BoardStateBurrowRemoving::EnterState() {
    RemoveAndTargetBurrows();
    UpdateState();
}

void BoardStateBurrowRemoving::UpdateState() {
    if (HasBlockingAnimations()) {
        return;
    }
    // Emptying the list as it is read means each destination is targeted once, however often this
    // method runs.
    for (const Ptr<TilePropertyBurrow>& burrow : std::exchange(_destinationBurrows, {})) {
        burrow->SetState(BurrowState::Targeted);
    }
    RemoveMatchesOr(BoardStateName::Splitting);
}

void BoardStateBurrowRemoving::RemoveAndTargetBurrows() {
    _matchedTiles = New<Match>();
    _destroyedSlots.clear();
    _availableSlots.clear();
    _destinationBurrows.clear();
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        const auto burrow = slot->TileProperty<TilePropertyBurrow>();
        // A chained burrow is neither destroyed nor chosen as a destination. If it is damaged, it
        // keeps that state for a later entry.
        if (!burrow || slot->HasProperty(SlotPropertyType::Chain)) {
            continue;
        }
        if (burrow->State() == BurrowState::Damaged) {
            burrow->SetState(BurrowState::Destroyed);
            _destroyedSlots.push_back(slot);
        } else if (burrow->State() == BurrowState::Available) {
            _availableSlots.push_back(slot);
        }
    }
    // Ascending order puts the highest priority last, where GetNextHighestPrioritySlot looks for
    // it.
    std::ranges::stable_sort(_availableSlots, {}, PriorityOf);

    for (const Ref<Slot>& slot : _destroyedSlots) {
        if (const Ref<Slot> destination = GetNextHighestPrioritySlot(_availableSlots)) {
            _destinationBurrows.push_back(destination->TileProperty<TilePropertyBurrow>());
            LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationCritter::Create(slot, destination));
        } else {
            // No destination is left for this one, so it breaks in place after a delay. With three
            // destroyed burrows and two available, the third ends up here.
            slot->TileProperty<TilePropertyBurrow>()->CollectionAmount = 1;
            LevelAnimations::OfLevel().AddBlockingAnimation(
                BoardAnimationDelayedAction::Create(kCaughtBreakDelay, [slot] {
                    // The action runs later, so the captured slot is tested again at that time.
                    if (slot) {
                        PrefabLoader::InstantiateOnObject(slot->GetGameObject(),
                                                          "puzzle/particles_new/pfx_prefabs/BurrowBreak");
                    }
                }));
        }
        _matchedTiles->Slots.insert(slot);
    }
    // Appended rather than put in place of the others, so that no pending match is lost.
    if (!_matchedTiles->Slots.empty()) {
        State().matches.push_back(_matchedTiles);
    }
}

// Expects slots in ascending priority and removes the one it returns, so that no two critters
// share a destination. With priorities 0, 0 and 2, the first call returns the 2. The next finds 0
// at the end and picks at random between the remaining two.
Ref<Slot> BoardStateBurrowRemoving::GetNextHighestPrioritySlot(SlotList& slots) {
    if (slots.empty()) {
        return nullptr;
    }
    size_t index = slots.size() - 1;
    if (PriorityOf(slots[index]) == 0) {
        index = static_cast<size_t>(Random::Shared().Next(static_cast<int>(slots.size())));
    }
    const Ref<Slot> chosen = slots[index];
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(index));
    return chosen;
}

REGISTER_BOARD_STATE(BurrowRemoving);

} // namespace velmora
