/*
 * Plays a cannon's shot in two coroutines on the origin slot, one for the sound and one for the
 * kick, the spray and the counts. Create works out the aim and returns at once; Fire waits out the
 * delay, triggers the kick, then attaches the spray and calls Apply. Apply schedules a separate
 * raise for each slot that holds a counted piece. Fire passes the spray's controller to the
 * returned animation, where ShouldDestroy reads it.
 */
#include "puzzle/animations/obstacles/BoardAnimationCannon.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "puzzle/animations/blasters/BlasterController.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/active/TilePropertyCannon.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kSoundDelay = 0.5f;
constexpr float kKickTime = 0.6f;

struct Aim {
    Vec3 destination;
    float angle = 0;
};

// The angles suit a spray that points left when unturned: 90 turns it down, 180 right and 270 up.
Aim AimFor(CannonDirection direction, const std::array<Vec3, 4>& endPoints) {
    switch (direction) {
    case CannonDirection::Up: return {endPoints[2], 270};
    case CannonDirection::Down: return {endPoints[3], 90};
    case CannonDirection::Left: return {endPoints[0], 0};
    case CannonDirection::Right: return {endPoints[1], 180};
    default: return {};
    }
}

} // namespace

Ptr<IBoardAnimation> BoardAnimationCannon::Create(const Ref<Slot>& originSlot, const std::array<Vec3, 4>& endPoints,
                                                  CannonDirection direction, const SlotList& affectedSlots,
                                                  float delay) {
    const auto animation = New<BoardAnimationCannon>();
    const Aim aim = AimFor(direction, endPoints);
    originSlot->StartCoroutine(PlaySound());
    originSlot->StartCoroutine(Fire(animation, originSlot, aim.destination, aim.angle, affectedSlots, delay));
    return animation;
}

// Also true before the spray exists, so the entry may be dropped during the kick. Fire holds its
// own pointer and carries on.
bool BoardAnimationCannon::ShouldDestroy() const {
    return !_blasterControl || _blasterControl->shouldCleanup;
}

Routine BoardAnimationCannon::PlaySound() {
    co_yield WaitForSeconds(kSoundDelay);
    PlayBoardSound(SFX_BLASTER_ACTIVATE, HAPTIC_BLASTER_ACTIVATE);
}

// The parameters are taken by value because the coroutine outlives the call to Create, and
// references to the caller's list or slot could dangle across the waits.
Routine BoardAnimationCannon::Fire(Ptr<BoardAnimationCannon> animation, Ref<Slot> slot, Vec3 destination, float angle,
                                   SlotList affectedSlots, float delay) {
    co_yield WaitForSeconds(delay);
    if (!slot) {
        co_return;
    }
    // A cannon without its picture still raises the counts; only the kick is missing.
    if (const Ref<GameObject> picture = FindRecursively(slot->GetGameObject(), TilePropertyCannon::kLoadedName)) {
        if (const auto animator = picture->GetComponentInChildren<Animator>()) {
            animator->SetTrigger("Fire");
        }
    }
    co_yield WaitForSeconds(kKickTime);
    // Checked again after each wait, since the slot may have gone in the meantime.
    if (!slot) {
        co_return;
    }
    const Ref<GameObject> trail = PrefabLoader::InstantiateOnObject(slot->GetGameObject(), kTrailPath);
    // Without a controller the spray gets no target or angle and _blasterControl stays empty, but
    // the counts still rise.
    if (const auto spray = GetComponentIfNotNull<BlasterController>(trail)) {
        animation->_blasterControl = spray;
        spray->targetPosition = destination;
        trail->GetTransform()->SetLocalEulerAngles({0, 0, angle});
        trail->GetTransform()->SetLocalScale(Vec3(1));
    }
    Apply(slot, affectedSlots);
}

void BoardAnimationCannon::Apply(const Ref<Slot>& startingSlot, const SlotList& affectedSlots) {
    for (const Ref<Slot>& slot : affectedSlots) {
        const auto colored = slot ? slot->TileProperty<TilePropertyColored>() : nullptr;
        if (!colored || colored->Count() <= 0) {
            continue;
        }
        // Steps across plus steps down: from (2, 3) to (5, 3) is 3, a delay of 0.15 seconds.
        const int distance = std::abs(slot->X - startingSlot->X) + std::abs(slot->Y - startingSlot->Y);
        RunAfterDelay(slot, animationDistanceDelay * static_cast<float>(distance), [slot] {
            // Looked up again when the delay ends, because the slot's tile may have changed. The
            // raise goes to the counted piece that is there by then, or to none.
            if (const auto tile = slot ? slot->GetTile() : nullptr) {
                if (const auto piece = tile->PropertyForType<TilePropertyColored>(); piece && piece->Count() > 0) {
                    // The snapshot has to come first, while the old count still stands.
                    piece->SnapshotTileCount();
                    piece->SetCount(piece->Count() + 1);
                    piece->PlayPlusHitAnimation(tile, 0);
                }
            }
        });
    }
}

} // namespace velmora
