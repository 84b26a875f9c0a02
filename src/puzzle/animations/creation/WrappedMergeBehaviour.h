#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/board/TileFactory.h"

namespace velmora {

/// Wrapped pieces merging into one, which it puts into the slot.
// TODO(board-animations): the animation itself.
class WrappedMergeBehaviour {
public:
    static void CreateAndRegister(const Ptr<SpecialTileDescriptor>&, TileFactory&) {}
};

} // namespace velmora
