/*
 * Fires a chargeable cannon at the slots of a match, with the sound and the shot as two coroutines
 * on the cannon's slot. Create returns the animation at once, while Fire kicks the picture, waits
 * for the spray, and registers a hit for each slot of the match. Only then does it add the match
 * to the level state, refresh the cannon's count and set _done.
 */
#include "puzzle/animations/obstacles/BoardAnimationChargeableCannon.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "puzzle/animations/hits/BoardAnimationPieceAnimation.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/active/TilePropertyChargeableCannon.h"

namespace velmora {

namespace {

constexpr float kSoundDelay = 0.5f;
constexpr float kSprayTime = 0.6f;

} // namespace

Ptr<BoardAnimationChargeableCannon>
BoardAnimationChargeableCannon::Create(const Ptr<TilePropertyChargeableCannon>& cannon, const Ref<Slot>& startingSlot,
                                       const Ptr<Match>& match) {
    const auto animation = New<BoardAnimationChargeableCannon>();
    animation->_cannon = cannon;
    startingSlot->StartCoroutine(PlaySound());
    startingSlot->StartCoroutine(Fire(animation, startingSlot, match));
    return animation;
}

Routine BoardAnimationChargeableCannon::PlaySound() {
    co_yield WaitForSeconds(kSoundDelay);
    PlayBoardSound(SfxBlasterActivate, HapticBlasterActivate);
}

Routine BoardAnimationChargeableCannon::Fire(Ptr<BoardAnimationChargeableCannon> animation, Ref<Slot> slot,
                                             Ptr<Match> match) {
    // A missing picture or animator costs only the kick; the wait and the hits follow regardless.
    if (const Ref<GameObject> picture = FindRecursively(slot->GetGameObject(), "cannon_chargeable(Clone)")) {
        if (const auto animator = picture->GetComponentInChildren<Animator>()) {
            animator->SetTrigger("Fire");
        }
    }
    co_yield WaitForSeconds(kSprayTime);
    const PieceAnimationType hit =
        PuzzleConfig::IsCollapse() ? PieceAnimationType::Match : PieceAnimationType::CrossHit;
    for (const Ref<Slot>& target : match->Slots) {
        // Read after the wait, so the hit shows the color that the slot has at impact. An empty
        // slot gives None.
        const TileColor color = target->HasTile() ? target->GetTile()->GetColor() : TileColor::None;
        BoardAnimationPieceAnimation::CreateAndRegister(hit, target->WorldPosition(), 0, color, false, true);
    }
    // Queued only now, so whatever works through the matches cannot see this one while the spray
    // is still on its way.
    LevelState().matches.push_back(match);
    animation->_cannon->UpdateDisplayCount();
    // Set last, so that anyone who sees it finds the match already queued.
    animation->_done = true;
}

} // namespace velmora
