/*
 * Keeps the burrow's state in its message and mirrors it with a critter that is attached to the
 * view when first needed. State changes go through SetState, which stores the new state and then
 * fires the matching animator trigger. A hit counts only while the state is Reinforced, and turns
 * it to Damaged.
 */
#include "puzzle/tiles/active/TilePropertyBurrow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/tiles/TileKinds.h"
#include "services/assets/PrefabLoader.h"

#include <stdexcept>

namespace velmora {

void TilePropertyBurrow::OnViewLoaded(const Ptr<Tile>&, const Ref<GameObject>&) {
    // The old animator belongs to an earlier view, so it is dropped before a new critter is set
    // up.
    _critterAnimator = nullptr;
    if (State() == BurrowState::Reinforced) {
        SetupBurrowCritter();
        if (_critterAnimator) {
            _critterAnimator->SetTrigger("ResetToIdle");
        }
    }
}

void TilePropertyBurrow::SetupBurrowCritter() {
    const Ref<GameObject> critter = PrefabLoader::InstantiateOnObject(ViewObject(), kCritterPrefab);
    _critterAnimator = critter ? critter->GetComponentInChildren<Animator>() : nullptr;
    if (_critterAnimator) {
        PlayAnimationForState();
    }
}

void TilePropertyBurrow::SetState(BurrowState state) {
    if (message->state == state) {
        return;
    }
    message->state = state;
    PlayAnimationForState();
}

void TilePropertyBurrow::PlayAnimationForState() {
    // Setup calls back into this method only after it has found an animator, so the two cannot
    // call each other endlessly.
    if (!_critterAnimator) {
        if (ViewObject()) {
            SetupBurrowCritter();
        }
        return;
    }
    switch (State()) {
    case BurrowState::Destroyed:
        PlayBoardSound("sound/sfx/sfx_critter_dying/sfx_critter_dying.wav", "critter_dying");
        _critterAnimator->SetTrigger("Die");
        break;
    case BurrowState::Targeted: _critterAnimator->SetTrigger("Godmode"); break;
    case BurrowState::Occupied: _critterAnimator->SetTrigger("Spread"); break;
    case BurrowState::Damaged: _critterAnimator->SetTrigger("Leave"); break;
    // These two states are valid but fire no trigger.
    case BurrowState::Available:
    case BurrowState::Reinforced: break;
    default: throw std::out_of_range(Concat("A burrow has no clip for ", State()));
    }
}

Ptr<RecipeItemMessage> TilePropertyBurrow::RecipeItem() {
    // Below 1 the burrow yields no item.
    return CollectionAmount < 1 ? nullptr : TilePropertyWithMessage::RecipeItem();
}

bool TilePropertyBurrow::UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) {
    if (State() != BurrowState::Reinforced) {
        return false;
    }
    SetState(BurrowState::Damaged);
    return true;
}

bool TilePropertyBurrow::AffectedBySpecialSwapType(SpecialSwapType type) const {
    using enum SpecialSwapType;
    // The state is not checked here; UpdateWithMatch turns down a hit on a burrow that is not
    // Reinforced.
    return type != TypeDestroyer && type != BombOrBlasterPlusTypeDestroyer && type != BombPlusTypeDestroyer &&
           type != BlasterPlusTypeDestroyer;
}

bool TilePropertyBurrow::AffectedByAdjacentMatch(const Ref<Slot>& slot) const {
    // A chain on the given slot blocks the adjacent match, while a null slot counts as unchained.
    return !slot || !slot->HasProperty(SlotPropertyType::Chain);
}

REGISTER_TILE_KIND(Burrow);

} // namespace velmora
