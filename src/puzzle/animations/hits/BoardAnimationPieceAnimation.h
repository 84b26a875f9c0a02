#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

NAMED_ENUM(PieceAnimationType, None, Match, CrossTrigger, CrossHit, PlusTrigger, RainbowTrigger, RainbowHit,
           RocketTrigger, JumboTrigger);

/// A stand-in for a piece that shows how it was hit or set off.
// TODO(board-animations): the animation itself.
class BoardAnimationPieceAnimation {
public:
    static void CreateAndRegister(PieceAnimationType, Vec3 /*position*/, float /*delay*/, TileColor, bool /*isJumbo*/,
                                  bool /*blockingAnimation*/) {}
};

} // namespace velmora
