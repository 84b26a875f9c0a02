#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/board/TileFactory.h"

namespace velmora {

/// Pieces merging into a jumbo, which it puts into the slot.
// TODO(board-animations): the animation itself.
class SpecialTileJumboCreationBehaviour {
public:
    static void CreateAndRegister(const Ptr<SpecialTileDescriptor>&, TileFactory&) {}
};

} // namespace velmora
