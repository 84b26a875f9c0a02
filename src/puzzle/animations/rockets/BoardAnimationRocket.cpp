/*
 * Flies a rocket in a straight line between two slots, then plays the burst and the hit sound. It
 * borrows its effects and sounds from `SlotToSlotFlight` but moves itself with `Glide`. The
 * ruleset chooses the trail and the pauses after landing, and the board is released part way
 * through `Run`, before the animation is done.
 */
#include "puzzle/animations/rockets/BoardAnimationRocket.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/CurvedFlights.h"
#include "puzzle/animations/rockets/SlotToSlotFlight.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kFlyDuration = 0.5f;
constexpr float kBoomDuration = 1;

} // namespace

float BoardAnimationRocket::FlyDuration() {
    return PuzzleConfig::IsGarden() ? 0 : kFlyDuration;
}

float BoardAnimationRocket::BoomDuration() {
    return PuzzleConfig::IsGarden() ? 0 : kBoomDuration;
}

// The time from the start of `Run` to the hit sound. Outside Garden, it is the wait and the flight
// plus 0.5 seconds; in Garden, nothing is added.
float BoardAnimationRocket::ImpactDelay() {
    return WaitTime + AnimationDuration + FlyDuration();
}

Ref<BoardAnimationRocket> BoardAnimationRocket::Create(const Ref<Slot>& activatingSlot,
                                                       const Ref<Slot>& destinationSlot) {
    // Both slots are read here and just their positions are kept, so later changes to the slots do
    // not bend the flight.
    const auto rocket = CreateCarrier<BoardAnimationRocket>("FlyingRocket", activatingSlot->WorldPosition());
    rocket->_startPosition = activatingSlot->WorldPosition();
    rocket->_endPosition = destinationSlot->WorldPosition();
    return rocket;
}

Routine BoardAnimationRocket::Run() {
    co_yield WaitForSeconds(WaitTime);
    PrefabLoader::InstantiateOnObject(GetGameObject(), PuzzleConfig::IsGarden() ? SlotToSlotFlight::kFireworkPath
                                                                                : SlotToSlotFlight::kTrailPath);
    SlotToSlotFlight::PlayLaunchSound();
    GetTransform()->SetRotation(CurvedFlight::Facing(_endPosition - _startPosition));
    co_yield Glide(GetTransform(), _startPosition, _endPosition, AnimationDuration);

    // In the Garden ruleset this object goes at once, so the burst must not be its child.
    PlayEffectAt(GameController::Instance().GetGameObject(), SlotToSlotFlight::kHitPath, _endPosition);
    // A pause of zero is skipped altogether, so in Garden the hit follows the landing without
    // another yield.
    if (FlyDuration() > 0) {
        co_yield WaitForSeconds(FlyDuration());
    }
    SlotToSlotFlight::PlayHitSound();
    // The board may go on from here, while outside Garden this object stays for one more second.
    GameController::Instance().Animations().MakeBlockingAnimationNonBlocking(this);
    if (BoomDuration() > 0) {
        co_yield WaitForSeconds(BoomDuration());
    }
    Done = true;
}

} // namespace velmora
