/*
 * Shows matched pieces becoming a rainbow: Create picks the template by ruleset, and Configure
 * fits it to the match and takes its length from the clip.
 */
#include "puzzle/animations/creation/BoardAnimationRainbowTileCreation.h"

#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

Ref<BoardAnimationRainbowTileCreation>
BoardAnimationRainbowTileCreation::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    const char* path = PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/rainbow/ArcticRainbowCreationAnimation"
                                                : "puzzle/game_pieces/normal/TileRainbowAnimation";
    return CreateFrom<Self>(path, descriptor);
}

void BoardAnimationRainbowTileCreation::Configure(const SpecialTileDescriptor& descriptor) {
    // Needs no ruleset flag, unlike the blaster and the bomb; only the template differs.
    FitRainbow(descriptor);
    TakeDurationFromClip();
}

DESCRIBE(BoardAnimationRainbowTileCreation) {}

} // namespace velmora
