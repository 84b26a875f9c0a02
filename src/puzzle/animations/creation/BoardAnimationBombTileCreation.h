#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Matched pieces gathering into a bomb.
// TODO(board-animations): the animation itself.
class BoardAnimationBombTileCreation {
public:
    static Ref<BoardAnimationBasic> Create(const Ptr<SpecialTileDescriptor>&) { return nullptr; }
};

} // namespace velmora
