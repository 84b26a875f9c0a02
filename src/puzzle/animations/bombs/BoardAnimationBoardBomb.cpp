/*
 * Shows a board bomb's blast at a position, blocking the board for two seconds and then fading for
 * two more without blocking it.
 */
#include "puzzle/animations/bombs/BoardAnimationBoardBomb.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/control/LevelAnimations.h"

namespace velmora {

namespace {

constexpr float kBlastDuration = 2;
constexpr float kFadeDuration = 2;

} // namespace

void BoardAnimationBoardBomb::CreateAndRegister(Vec3 position) {
    LevelAnimations::OfLevel().AddBlockingAnimation(
        InstantiateAt("puzzle/particles_new/pfx_prefabs/BoardBomb", position)->GetComponent<Self>());
}

void BoardAnimationBoardBomb::NonBlockingAnimationOk() {
    LevelAnimations::OfLevel().MakeBlockingAnimationNonBlocking(this);
}

Routine BoardAnimationBoardBomb::Run() {
    co_yield WaitForSeconds(kBlastDuration);
    // The object stays registered for the fade, but as a non-blocking animation. Done is set only
    // after both waits, four seconds in all.
    NonBlockingAnimationOk();
    co_yield WaitForSeconds(kFadeDuration);
    Done = true;
}

DESCRIBE(BoardAnimationBoardBomb) {
    HANDLER(NonBlockingAnimationOk);
}

} // namespace velmora
