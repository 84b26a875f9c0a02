/*
 * Sends a trail in a straight line to a slot and runs an action when it gets there. Create builds
 * the hidden trail and schedules the reaction of the destination tile; Run then waits, shows the
 * trail, moves it, runs the action and leaves time for the fade. The reaction has a timer of its
 * own, so both must use the same two durations to meet.
 */
#include "puzzle/animations/trails/BoardAnimationSpecialPlus.h"

#include "core/extensions/GameObjectExtensions.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/hits/BoardAnimationPieceAnimation.h"
#include "puzzle/animations/trails/CurvedTrail.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kFadeDuration = 0.6f;

// Does nothing for a tile without a colour. A plus plays the tile's own hit animation, while a
// rainbow registers a separate one, and only in the Candy ruleset.
void ShowHit(const Slot& slot, bool isRainbow, float delay) {
    const auto colored = slot.TileProperty<TilePropertyColored>();
    if (!colored) {
        return;
    }
    if (!isRainbow) {
        colored->PlayPlusHitAnimation(slot.GetTile(), delay);
    } else if (PuzzleConfig::IsCandy()) {
        BoardAnimationPieceAnimation::CreateAndRegister(PieceAnimationType::RainbowHit, slot.GetTile()->WorldPosition(),
                                                        delay, colored->GetColor(), false, true);
    }
}

} // namespace

Ref<BoardAnimationSpecialPlus> BoardAnimationSpecialPlus::Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                                                 SpecialSlotType slotType, const Action<>& action) {
    const bool isRainbow = slotType == SpecialSlotType::Rainbow;
    const auto trail = CreateCarrier<BoardAnimationSpecialPlus>("FlyingSpecialPlus", startPosition);
    trail->_trailObject = PrefabLoader::InstantiateOnObject(
        trail->GetGameObject(), isRainbow ? CurvedTrail::kTrailPath : "puzzle/particles_new/pfx_prefabs/TrailTilePlus");
    SetActiveIfNotNull(trail->_trailObject, false);
    trail->_startPosition = startPosition;
    trail->_endPosition = destinationSlot->WorldPosition();
    trail->_action = action;
    // The hit is due at 0.5 + 0.3 = 0.8 seconds, which is when Run reaches the action. A change to
    // the waits in Run has to be made here too.
    ShowHit(*destinationSlot, isRainbow, InitialDelay + AnimationDuration);
    return trail;
}

Routine BoardAnimationSpecialPlus::Run() {
    co_yield WaitForSeconds(InitialDelay);
    SetActiveIfNotNull(_trailObject, true);
    co_yield Glide(GetTransform(), _startPosition, _endPosition, AnimationDuration);
    _action.InvokeIfSet();
    // The action has already run, so this wait only delays Done: the whole animation takes 0.5 +
    // 0.3 + 0.6 = 1.4 seconds.
    co_yield WaitForSeconds(kFadeDuration);
    Done = true;
}

} // namespace velmora
