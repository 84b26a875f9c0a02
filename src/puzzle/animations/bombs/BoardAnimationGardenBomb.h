#pragma once

#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// The explosion of a bomb in the Garden ruleset. It plays on the slot, whatever becomes of this object.
class BoardAnimationGardenBomb : public Object, public IBoardAnimation {
public:
    /// The bomb, a tremor if one is asked for, and a wait that holds the board.
    static BoardAnimations Create(const Ref<Slot>& startingSlot, float delay, bool screenShake);

    bool ShouldDestroy() const override { return !_effectObject; }
    void StartAnimation() override {}
    void Destroy() override {}

private:
    Ref<GameObject> _effectObject;
};

} // namespace velmora
