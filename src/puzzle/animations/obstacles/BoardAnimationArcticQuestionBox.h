#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// A question box opening on the tile that it held.
// TODO(obstacles): the animation itself.
class BoardAnimationArcticQuestionBox {
public:
    static Ptr<IBoardAnimation> Create(const Ref<Slot>&, const Ptr<Tile>&) { return nullptr; }
};

} // namespace velmora
