/*
 * Puts a jumbo tile into a slot, either straight through the factory or under a merge animation
 * that is registered as blocking. Both ways build their message in JumboMessage, so the tile is
 * the same with and without the animation. Configure makes the tile before it looks for a clip,
 * and borrows the tile's picture only when one fits.
 */
#include "puzzle/animations/creation/SpecialTileJumboCreationBehaviour.h"

#include "engine/graphics/Material.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/specials/SpecialTileDescriptor.h"
#include "puzzle/tiles/TilePropertyColored.h"

namespace velmora {

namespace {

Ptr<TileMessage> JumboMessage(const SpecialTileDescriptor& descriptor) {
    const Ptr<TileMessage> message = TileMessage::Colored(descriptor.color, descriptor.count);
    message->property->colored->jumbo = true;
    return message;
}

} // namespace

void SpecialTileJumboCreationBehaviour::CreateAndRegister(const Ptr<SpecialTileDescriptor>& descriptor,
                                                          TileFactory& tileFactory) {
    // Autoplay leaves out the animation but still has to make the tile.
    if (PuzzleConfig::IsAutoPlay()) {
        SkipAnimation(*descriptor, tileFactory);
        return;
    }
    const auto animation = InstantiatePath("puzzle/game_pieces/normal/PieceFatAnimation")->GetComponent<Self>();
    animation->Configure(*descriptor, tileFactory);
    LevelAnimations::OfLevel().AddBlockingAnimation(animation);
}

void SpecialTileJumboCreationBehaviour::SkipAnimation(const SpecialTileDescriptor& descriptor,
                                                      TileFactory& tileFactory) {
    tileFactory.Create(JumboMessage(descriptor), descriptor.slot);
}

void SpecialTileJumboCreationBehaviour::Configure(const SpecialTileDescriptor& descriptor, TileFactory& tileFactory) {
    // Made outside the condition, so that the slot gets its tile even when no clip fits.
    MakeTile(JumboMessage(descriptor), descriptor.slot, tileFactory);
    if (TryConfigure(descriptor, MergeShape::Square4(), TilePropertyColored::MaterialForColor(descriptor.color))) {
        BorrowPicture(0);
    } else {
        Log::Info("Unable to find jumbo animation configuration");
        // CreateAndRegister still registers the animation after this.
        DisableAnimation();
    }
}

DESCRIBE(SpecialTileJumboCreationBehaviour) {}

} // namespace velmora
