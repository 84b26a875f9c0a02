/*
 * Creates the gathering animations for special slots, each from one fixed template whatever the
 * ruleset. The rainbow and the bomb share their templates with the tile versions outside Arctic,
 * so a change to those templates shows in both.
 */
#include "puzzle/animations/creation/BoardAnimationSlotCreations.h"

namespace velmora {

Ref<BoardAnimationSlotPlusCreation>
BoardAnimationSlotPlusCreation::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    return CreateFrom<Self>("puzzle/game_pieces/normal/TilePlusAnimation", descriptor);
}

Ref<BoardAnimationSlotCrossCreation>
BoardAnimationSlotCrossCreation::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    return CreateFrom<Self>("puzzle/game_pieces/normal/TileCrossAnimation", descriptor);
}

void BoardAnimationSlotCrossCreation::Configure(const SpecialTileDescriptor& descriptor) {
    // The result can be ignored: Plus9 has a minimum of 0 cells, which a match meets at the first
    // turn.
    Fit(descriptor, MergeShape::Plus9(), "puzzle/particles_new/pfx_prefabs/CrossTileCreation");
}

Ref<BoardAnimationSlotRainbowCreation>
BoardAnimationSlotRainbowCreation::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    return CreateFrom<Self>("puzzle/game_pieces/normal/TileRainbowAnimation", descriptor);
}

Ref<BoardAnimationSlotBombCreation>
BoardAnimationSlotBombCreation::Create(const Ptr<SpecialTileDescriptor>& descriptor) {
    return CreateFrom<Self>("puzzle/game_pieces/normal/TileBombAnimation", descriptor);
}

DESCRIBE(BoardAnimationSlotPlusCreation) {}
DESCRIBE(BoardAnimationSlotCrossCreation) {}
DESCRIBE(BoardAnimationSlotRainbowCreation) {}
DESCRIBE(BoardAnimationSlotBombCreation) {}

} // namespace velmora
