/*
 * Flies a curved trail to a tile and turns it into a special on arrival, if a type was given.
 * Create aims the trail, and Run takes 1 second for the flight and 1 more only when a tile was
 * changed.
 */
#include "puzzle/animations/trails/BoardAnimationSpecialSwapTypePainter.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/AnimationBezierCurve.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

Ref<BoardAnimationSpecialSwapTypePainter>
BoardAnimationSpecialSwapTypePainter::Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                             SpecialTileType specialTileType) {
    const auto trail = CreateCarrier<BoardAnimationSpecialSwapTypePainter>("FlyingSpecialSwapPainter", startPosition);
    trail->Aim(destinationSlot, specialTileType);
    return trail;
}

Routine BoardAnimationSpecialSwapTypePainter::Run() {
    _animation->StartAnimation(_endPosition, animationDuration);
    co_yield WaitForSeconds(animationDuration);
    if (const Ptr<Tile> tile = TileToChange()) {
        // The special takes over the colour of the tile it replaces, except in the Collapse
        // ruleset, where it has none.
        tile->SetProperty(MakeSpecial(PuzzleConfig::IsCollapse() ? TileColor::None : tile->GetColor()));
        co_yield WaitForSeconds(kShowSpecialTime);
    }
    Done = true;
}

} // namespace velmora
