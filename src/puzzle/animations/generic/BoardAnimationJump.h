#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// A stand-in for a piece that hops into a slot.
// TODO(board-animations): the animation itself.
class BoardAnimationJump : public Component, public IBoardAnimation {
public:
    /// Is given the flying object.
    using Callback = Action<Ref<GameObject>>;

    static Ref<BoardAnimationJump> Create(Vec3 /*startPosition*/, const Ref<Slot>& /*destinationSlot*/,
                                          const std::string& /*materialName*/, bool /*squeeze*/, bool /*rotate*/,
                                          float /*jumpHeight*/, const Callback& landedCallback,
                                          const Callback& animationDoneCallback, float /*delay*/,
                                          const Ptr<Tile>& /*destinationTile*/) {
        landedCallback.InvokeIfSet(nullptr);
        animationDoneCallback.InvokeIfSet(nullptr);
        return nullptr;
    }

    float JumpDuration() const { return 0; }
    void RequestDestroy() {}
};

} // namespace velmora
