#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// A copycat turning into a coloured piece.
// TODO(obstacles): the animation itself.
class BoardAnimationCopycat {
public:
    static Ptr<IBoardAnimation> Create(const Ref<Slot>&) { return nullptr; }
};

} // namespace velmora
