/*
 * Sets off what acts by itself: specials that activate on their own, firework pads, and
 * chargeables once all of them are full. Both states then move on through RemoveMatchesOr, which
 * is handed the state to fall back on. The first may wait for blocking animations and live rockets
 * before that, while the second leaves as soon as it is entered.
 */
#include "puzzle/states/settle/AutoActivationStates.h"

#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/ArcticRocketManager.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/active/TilePropertyChargeable.h"
#include "puzzle/tiles/active/TilePropertyControl.h"
#include "puzzle/tiles/active/TilePropertyFireworkPad.h"

namespace velmora {

void BoardStateAutoActivateSpecials::EnterState() {
    std::vector<Ptr<TilePropertyFireworkPad>> pads;
    bool allControlsOn = true;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (const auto special = slot->TileProperty<TilePropertySpecial>();
            special && special->specialTile->AutoActivate()) {
            if (special->HasStages() && special->Stage() == 1) {
                special->SetStage(2);
            }
            special->specialTile->Apply(slot, Controller(), nullptr);
        } else if (const auto pad = slot->TileProperty<TilePropertyFireworkPad>();
                   pad && !slot->HasProperty(SlotPropertyType::Chain)) {
            pads.push_back(pad);
        } else if (const auto control = slot->TileProperty<TilePropertyControl>()) {
            allControlsOn = allControlsOn && control->IsOn();
        }
    }
    // Pads fire after the loop, because a control that is off may sit in a later slot, and one
    // such control holds all of them back. With no controls on the board the flag stays true.
    for (const Ptr<TilePropertyFireworkPad>& pad : pads) {
        if (allControlsOn && pad->IsReady()) {
            pad->Fire();
        }
    }
    UpdateState();
}

void BoardStateAutoActivateSpecials::UpdateState() {
    // Live rockets are updated only while no blocking animation runs. Delayed damage that is still
    // pending turns the fallback into Removing.
    if (!HasBlockingAnimations() && !ArcticRocketManager::UpdateLiveRockets()) {
        RemoveMatchesOr(State().DelayedDamageSlots.IsEmpty() ? BoardStateName::BurrowReinforcing
                                                             : BoardStateName::Removing);
    }
}

void BoardStateAutoActivateChargeables::ClearChargeablesIfNeeded(BoardController& controller) {
    const auto match = New<Match>();
    for (const Ref<Slot>& slot : controller.Board().SlotsWithTile()) {
        if (const auto chargeable = slot->TileProperty<TilePropertyChargeable>()) {
            if (!chargeable->FullyCharged()) {
                // One chargeable that is not full ends the attempt before anything has changed:
                // with two full and one not, no match is made.
                return;
            }
            match->Slots.insert(slot);
        }
    }
    if (match->Slots.empty()) {
        return;
    }
    controller.State().matches.push_back(match);
    for (const Ref<Slot>& slot : match->Slots) {
        slot->TileProperty<TilePropertyChargeable>()->DisableCharge();
        if (slot->HasProperty(SlotPropertyType::BreakableTrap)) {
            slot->RemoveProperty(SlotPropertyType::BreakableTrap, &controller);
        }
    }
    PlayBoardSound("sound/sfx/sfx_chargeables_activated/sfx_chargeables_activated.wav", "chargeables_activated");
    // NextHitRemovesTile in TileScores.cpp reads this flag to tell whether a chargeable goes with
    // the next hit.
    controller.State().chargeablesCleared = true;
}

void BoardStateAutoActivateChargeables::EnterState() {
    if (PuzzleConfig::IsArctic()) {
        TransitionToState(BoardStateName::BoardBomb);
        return;
    }
    ClearChargeablesIfNeeded(Controller());
    RemoveMatchesOr(BoardStateName::BoardBomb);
}

REGISTER_BOARD_STATE(AutoActivateSpecials);
REGISTER_BOARD_STATE(AutoActivateChargeables);

} // namespace velmora
