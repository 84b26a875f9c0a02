#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Matched pieces gathering into a blaster.
// TODO(board-animations): the animation itself.
class BoardAnimationBlasterTileCreation {
public:
    static Ref<BoardAnimationBasic> Create(const Ptr<SpecialTileDescriptor>&) { return nullptr; }
};

} // namespace velmora
