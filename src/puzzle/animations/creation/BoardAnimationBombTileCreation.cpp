/*
 * Shows matched pieces becoming a bomb: Create picks the template by ruleset, and Configure fits
 * it to the match and takes its length from the clip.
 */
#include "puzzle/animations/creation/BoardAnimationBombTileCreation.h"

#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

Ref<BoardAnimationBombTileCreation>
BoardAnimationBombTileCreation::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    const char* path = PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/bomb/ArcticBombCreationAnimation"
                                                : "puzzle/game_pieces/normal/TileBombAnimation";
    return CreateFrom<Self>(path, descriptor);
}

void BoardAnimationBombTileCreation::Configure(const SpecialTileDescriptor& descriptor) {
    // True for each ruleset but Arctic, in step with the template that Create chose.
    FitBomb(descriptor, !PuzzleConfig::IsArctic());
    TakeDurationFromClip();
}

DESCRIBE(BoardAnimationBombTileCreation) {}

} // namespace velmora
