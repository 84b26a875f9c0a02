/*
 * Shows four matched pieces becoming a rocket, from a template picked by ruleset and fitted to a
 * square of two by two.
 */
#include "puzzle/animations/creation/BoardAnimationRocketTileCreation.h"

#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

Ref<BoardAnimationRocketTileCreation>
BoardAnimationRocketTileCreation::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    const char* path = PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/rocket/ArcticRocketCreationAnimation"
                                                : "puzzle/game_pieces/normal/RocketCreationAnimation";
    return CreateFrom<Self>(path, descriptor);
}

void BoardAnimationRocketTileCreation::Configure(const SpecialTileDescriptor& descriptor) {
    // Square4 needs all four of its cells. When it does not fit, the pieces are hidden, but the
    // clip's length is still taken.
    if (!Fit(descriptor, MergeShape::Square4(), "")) {
        Log::Info("Unable to find jumbo animation configuration");
        DisableAnimation();
    }
    TakeDurationFromClip();
}

DESCRIBE(BoardAnimationRocketTileCreation) {}

} // namespace velmora
