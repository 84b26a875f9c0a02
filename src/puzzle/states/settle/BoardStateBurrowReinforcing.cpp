/*
 * Turns targeted burrows into reinforced ones in two steps, with an animation between them. On
 * entry it collects the burrow slots and the cells around them, marks the burrows Occupied and
 * starts one blocking animation for the whole group. UpdateState does the rest once nothing
 * blocks: it traps the collected cells, then sets the burrows to Reinforced. With no targeted
 * burrow it passes straight on to AutoActivateChargeables.
 */
#include "puzzle/states/settle/BoardStateBurrowReinforcing.h"

#include "messages/puzzle/SlotPropertiesMessage.h"
#include "puzzle/animations/obstacles/BoardAnimationBurrowReinforcing.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/slots/SlotPropertyBreakableTrap.h"
#include "puzzle/slots/SlotPropertyFactory.h"
#include "puzzle/tiles/active/TilePropertyBurrow.h"

namespace velmora {

void BoardStateBurrowReinforcing::EnterState() {
    ReinforceBurrows();
    UpdateState();
}

void BoardStateBurrowReinforcing::UpdateState() {
    if (HasBlockingAnimations()) {
        return;
    }
    // Both lists are emptied as they are taken, so a further update cannot trap or reinforce the
    // same slots twice.
    for (const Ref<Slot>& slot : std::exchange(_targetSlots, {})) {
        TrapSlot(slot);
    }
    for (const Ref<Slot>& slot : std::exchange(_burrowSlots, {})) {
        if (const auto burrow = slot->TileProperty<TilePropertyBurrow>()) {
            burrow->SetState(BurrowState::Reinforced);
        }
    }
    TransitionToState(BoardStateName::AutoActivateChargeables);
}

void BoardStateBurrowReinforcing::ReinforceBurrows() {
    RefreshTargetedBurrowSlots();
    _targetSlots.clear();
    for (const Ref<Slot>& slot : _burrowSlots) {
        RefreshSurroundingTargetSlots(slot);
        // The refresh has just checked that this slot holds a burrow. Leaving Targeted also keeps
        // it out of the next refresh.
        slot->TileProperty<TilePropertyBurrow>()->SetState(BurrowState::Occupied);
    }
    if (!_burrowSlots.empty()) {
        LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationBurrowReinforcing::Create(_burrowSlots));
    }
}

void BoardStateBurrowReinforcing::RefreshTargetedBurrowSlots() {
    _burrowSlots.clear();
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        const auto burrow = slot->TileProperty<TilePropertyBurrow>();
        if (burrow && burrow->State() == BurrowState::Targeted && !slot->HasProperty(SlotPropertyType::Chain)) {
            _burrowSlots.push_back(slot);
        }
    }
}

void BoardStateBurrowReinforcing::RefreshSurroundingTargetSlots(const Ref<Slot>& slot) {
    // Covers the 3 by 3 block, diagonals included, without its centre. Because the targets form a
    // set, burrows at (2,2) and (4,2) share the three cells of column 3 and each of those is
    // trapped once.
    for (int x = slot->X - 1; x <= slot->X + 1; ++x) {
        for (int y = slot->Y - 1; y <= slot->Y + 1; ++y) {
            const Ref<Slot> around = Board().SlotAt(x, y);
            if (around && around != slot && around->CanBeTargetedByBurrow()) {
                _targetSlots.insert(around);
            }
        }
    }
}

void BoardStateBurrowReinforcing::TrapSlot(const Ref<Slot>& slot) {
    const auto settings = New<SlotPropertyBreakableTrapMessage>();
    settings->count = 1;
    const Ref<SlotProperty> trap =
        SlotPropertyFactory::SlotPropertyForProtobufMessage(SlotPropertyType::BreakableTrap, settings);
    slot->AddProperty(SlotPropertyType::BreakableTrap, trap);
    if (const Ref<SlotPropertyBreakableTrap> earth = trap.As<SlotPropertyBreakableTrap>()) {
        earth->UseBurrowSpreadMaterial(slot);
    }
}

REGISTER_BOARD_STATE(BurrowReinforcing);

} // namespace velmora
