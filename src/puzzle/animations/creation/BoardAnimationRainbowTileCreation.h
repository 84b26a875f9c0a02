#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Matched pieces gathering into a rainbow.
// TODO(board-animations): the animation itself.
class BoardAnimationRainbowTileCreation {
public:
    static Ref<BoardAnimationBasic> Create(const Ptr<SpecialTileDescriptor>&) { return nullptr; }
};

} // namespace velmora
