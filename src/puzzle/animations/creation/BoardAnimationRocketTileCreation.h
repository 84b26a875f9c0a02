#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Matched pieces gathering into a rocket.
// TODO(board-animations): the animation itself.
class BoardAnimationRocketTileCreation {
public:
    static Ref<BoardAnimationBasic> Create(const Ptr<SpecialTileDescriptor>&) { return nullptr; }
};

} // namespace velmora
