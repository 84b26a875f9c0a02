/*
 * Shows matched pieces becoming a blaster: Create picks the template by ruleset, and Configure
 * fits it to the match and takes its length from the clip.
 */
#include "puzzle/animations/creation/BoardAnimationBlasterTileCreation.h"

#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

Ref<BoardAnimationBlasterTileCreation>
BoardAnimationBlasterTileCreation::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    const char* path = PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/blaster/ArcticBlasterCreationAnimation"
                                                : "puzzle/game_pieces/normal/TileBlasterAnimation";
    return CreateFrom<Self>(path, descriptor);
}

void BoardAnimationBlasterTileCreation::Configure(const SpecialTileDescriptor& descriptor) {
    // The flag splits the rulesets just as Create does, so the two checks must change together.
    FitPlus(descriptor, !PuzzleConfig::IsArctic());
    TakeDurationFromClip();
}

DESCRIBE(BoardAnimationBlasterTileCreation) {}

} // namespace velmora
