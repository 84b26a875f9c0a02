/*
 * Plays the spreading sound a moment after the paint starts, and turns the drip towards the cell
 * below on or off. The drip's renderer comes from a helper component among the children, looked up
 * on demand and then kept.
 */
#include "puzzle/slots/SlotPropertyPaint.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"

namespace velmora {

void SlotPropertyPaint::Start() {
    StartCoroutine(DelayedSound());
}

Routine SlotPropertyPaint::DelayedSound() {
    co_yield WaitForSeconds(kSoundDelay);
    PlayBoardSound("sound/sfx/sfx_paint_spread/sfx_paint_spread.wav", "paint_spread");
}

Ref<SlotPropertyPaintHelper> SlotPropertyPaint::Helper() {
    if (!_helper && !IsDestroyed()) {
        _helper = GetComponentInChildren<SlotPropertyPaintHelper>(true);
    }
    return _helper;
}

void SlotPropertyPaint::UpdatePaintCode(const Ref<Slot>& mySlot, PuzzleBoard& board) {
    const Ref<SlotPropertyPaintHelper> helper = Helper();
    if (!helper || !helper->BottomRenderer) {
        return;
    }
    // An absent cell below turns the drip off, as does one that is not Normal. The answer is not
    // kept up to date by itself, so call this again when the cell below changes.
    const Ref<Slot> below = board.SlotAt(mySlot->X, mySlot->Y + 1);
    helper->BottomRenderer->SetEnabled(below && below->Type() == SlotType::Normal && below->IsPainted());
}

DESCRIBE(SlotPropertyPaintHelper) {
    OPTIONAL_FIELD(animator);
    FIELD(BottomRenderer);
}

DESCRIBE(SlotPropertyPaint) {}

} // namespace velmora
