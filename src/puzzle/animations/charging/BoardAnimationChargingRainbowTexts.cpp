/*
 * Shows two short texts for the charging rainbow, each of which lasts as long as its clip. Both
 * CreateAndRegister methods place a template on the canvas, configure it and add it to the level
 * as a nonblocking animation with a time limit. The combo text can start late, while the bonus
 * text starts at once and can be raised during its run through AddAmount.
 */
#include "puzzle/animations/charging/BoardAnimationChargingRainbowTexts.h"

#include "engine/animation/Animator.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelAnimations.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kTimeout = 10;

} // namespace

Ref<BoardAnimationChargingRainbowComboText>
BoardAnimationChargingRainbowComboText::CreateAndRegister(const Ref<Slot>& slot, float delay) {
    const auto animation = InstantiateOnCanvas(kTemplate, CanvasPointOver(slot->WorldPosition()))
                               ->GetComponent<BoardAnimationChargingRainbowComboText>();
    animation->Configure(delay);
    LevelAnimations::OfLevel().AddNonblockingAnimation(animation, false, kTimeout);
    return animation;
}

Routine BoardAnimationChargingRainbowComboText::Run() {
    // With the animator off, the clip does not run down during the delay.
    _animator->SetEnabled(false);
    co_yield WaitForSeconds(_delay);
    _animator->SetEnabled(true);
    co_yield WaitForAnimator(_animator);
    Done = true;
}

Ref<BoardAnimationChargingRainbowBonusText> BoardAnimationChargingRainbowBonusText::CreateAndRegister(Vec3 position) {
    const auto animation =
        InstantiateOnCanvas(kTemplate, position)->GetComponent<BoardAnimationChargingRainbowBonusText>();
    animation->Configure();
    LevelAnimations::OfLevel().AddNonblockingAnimation(animation, false, kTimeout);
    return animation;
}

void BoardAnimationChargingRainbowBonusText::Configure() {
    // The label opens at "+1" while the count is still 0, so the first AddAmount replaces it:
    // adding 2 shows "+2", and adding 3 more shows "+5".
    _currentAmount = 0;
    _text->SetText("+1");
}

void BoardAnimationChargingRainbowBonusText::AddAmount(int amount) {
    _currentAmount += amount;
    _text->SetText(Concat("+", _currentAmount));
}

Routine BoardAnimationChargingRainbowBonusText::Run() {
    co_yield WaitForAnimator(_animator);
    Done = true;
}

DESCRIBE(BoardAnimationChargingRainbowComboText) {
    FIELD(_animator);
}

DESCRIBE(BoardAnimationChargingRainbowBonusText) {
    FIELD(_animator);
    FIELD(_text);
}

} // namespace velmora
