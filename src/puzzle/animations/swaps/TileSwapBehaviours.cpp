/*
 * Moves the pictures of two tiles into the containers of a swap template, so that one clip can
 * animate both. Create puts the template on the first slot, and Configure turns it towards the
 * second and borrows the pictures. Each loan remembers the picture's former parent, which CleanUp
 * needs to give it back. The derived classes pick the template, and the animated swap also reports
 * and steers its clip through the animator.
 */
#include "puzzle/animations/swaps/TileSwapBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kArcticSwapSpeed = 1.5f;

// Slots in one row give 0 or 180 degrees, all others a quarter turn. From (2, 3) to (2, 2) the row
// number falls, so the angle is 90; the way back gives -90.
float SwapAngle(const Slot& from, const Slot& to) {
    constexpr float kQuarterTurn = 90;
    if (from.Y == to.Y) {
        return to.X > from.X ? 0 : 2 * kQuarterTurn;
    }
    return to.Y < from.Y ? kQuarterTurn : -kQuarterTurn;
}

} // namespace

Ref<TileSwapBehaviour> TileSwapBehaviour::Create(const std::string& templatePath, const Ref<Slot>& slot1,
                                                 const Ref<Slot>& slot2) {
    if (!slot1 || !slot2) {
        return nullptr;
    }
    const auto behaviour =
        PrefabLoader::InstantiateOnObject(slot1->GetGameObject(), templatePath)->GetComponent<TileSwapBehaviour>();
    behaviour->Configure(slot1, slot2);
    return behaviour;
}

void TileSwapBehaviour::Configure(const Ref<Slot>& slot1, const Ref<Slot>& slot2) {
    const float angle = SwapAngle(*slot1, *slot2);
    GetTransform()->SetAngle(angle);
    // Each container turns by the opposite angle, so that the pictures stay upright while the clip
    // points at the second slot: 90 and -90 cancel out.
    for (const Ref<Transform>& container : {_tile1Container, _tile2Container}) {
        container->SetAngle(-angle);
    }
    Borrow(slot1, _tile1Container);
    Borrow(slot2, _tile2Container);
}

void TileSwapBehaviour::Borrow(const Ref<Slot>& slot, const Ref<Transform>& container) {
    const Ref<GameObject> picture = slot->HasTile() ? slot->GetTile()->Property()->ViewObject() : nullptr;
    if (!picture) {
        return;
    }
    Transform* contents = picture->GetTransform();
    // The parent has to be noted before SetParent, which replaces it with the container.
    _loans.push_back({contents, contents->Parent()});
    contents->SetParent(container, false);
    contents->SetLocalPosition(Vec3(0));
}

void TileSwapBehaviour::CleanUp() {
    // Taking the list out of the member leaves it empty, so a repeated call has no loan to return
    // twice.
    for (const Loan& loan : std::exchange(_loans, {})) {
        // A tile may have been destroyed during the clip; its loan is then skipped.
        if (loan.contents && loan.tileView) {
            loan.contents->SetParent(loan.tileView, false);
            loan.contents->SetAsFirstSibling();
        }
    }
    SetObjectActive(false);
    Destroy(GetGameObject());
}

Ref<TileSwapAnimationBehaviour> TileSwapAnimationBehaviour::Create(const Ref<Slot>& slot1, const Ref<Slot>& slot2) {
    const auto swap = TileSwapBehaviour::Create("puzzle/game_pieces/normal/PieceSwapAnimation", slot1, slot2)
                          .As<TileSwapAnimationBehaviour>();
    if (swap && PuzzleConfig::IsArctic()) {
        // At 1.5 times the speed, a clip of 0.6 seconds ends after 0.4.
        swap->_animator->SetSpeed(kArcticSwapSpeed);
    }
    return swap;
}

// Asks the animator for each known state by name and returns the first match. None means that the
// animator is in none of the four.
SwapAnimState TileSwapAnimationBehaviour::State() const {
    using enum SwapAnimState;
    for (const auto& [name, state] : {std::pair<const char*, SwapAnimState>{"swap", Swapping},
                                      {"idle", Idle},
                                      {"swapUnsuccessful", SwapBack},
                                      {"done", DoneSwapBack}}) {
        if (_animator->IsInState(name)) {
            return state;
        }
    }
    return None;
}

void TileSwapAnimationBehaviour::TriggerSwapBack() {
    _animator->SetBool("swapBack", true);
}

Ref<TileSwapBlockedBehaviour> TileSwapBlockedBehaviour::Create(const Ref<Slot>& slot1, const Ref<Slot>& slot2) {
    return TileSwapBehaviour::Create("puzzle/game_pieces/normal/PieceSwapBlocked", slot1, slot2)
        .As<TileSwapBlockedBehaviour>();
}

DESCRIBE(TileSwapBehaviour) {
    FIELD(_tile1Container);
    FIELD(_tile2Container);
}

DESCRIBE(TileSwapAnimationBehaviour) {
    FIELD(_animator);
}

DESCRIBE(TileSwapBlockedBehaviour) {}

} // namespace velmora
