/*
 * Merges wrapped pieces into a single tile of the same colour and puts it into the slot. With
 * autoplay the factory makes the tile at once; otherwise a prefab chosen by colour makes it in
 * Configure, and is then registered as a blocking animation.
 */
#include "puzzle/animations/creation/WrappedMergeBehaviour.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/specials/SpecialTileDescriptor.h"

namespace velmora {

namespace {

/// Lifts the new piece above its neighbours while it merges.
constexpr int kSortingOrderLift = 100;

} // namespace

void WrappedMergeBehaviour::CreateAndRegister(const Ptr<SpecialTileDescriptor>& descriptor, TileFactory& tileFactory) {
    if (PuzzleConfig::IsAutoPlay()) {
        SkipAnimation(*descriptor, tileFactory);
        return;
    }
    // Each colour has its own prefab: number 3 gives
    // "puzzle/tiles/wrapped/Wrapped3MergeAnimation". A new colour therefore needs a prefab and a
    // material under its number.
    const std::string path = Format("puzzle/tiles/wrapped/Wrapped{0}MergeAnimation", ColorNumber(descriptor->color));
    const auto animation = InstantiatePath(path)->GetComponent<Self>();
    animation->Configure(*descriptor, tileFactory);
    PlayBoardSound("sound/sfx/sfx_wrap_create/sfx_wrap_create.wav", "wrap_create");
    LevelAnimations::OfLevel().AddBlockingAnimation(animation);
}

// Creates the same message as Configure does, a colour and nothing else, so both ways end with the
// same tile.
void WrappedMergeBehaviour::SkipAnimation(const SpecialTileDescriptor& descriptor, TileFactory& tileFactory) {
    tileFactory.Create(TileMessage::Colored(descriptor.color), descriptor.slot);
}

void WrappedMergeBehaviour::Configure(const SpecialTileDescriptor& descriptor, TileFactory& tileFactory) {
    MakeTile(TileMessage::Colored(descriptor.color), descriptor.slot, tileFactory);
    _delay = descriptor.delay;
    const std::string material = Format("puzzle/tiles/wrapped/wrapped_{0}_material", ColorNumber(descriptor.color));
    TryConfigure(descriptor, MergeShape::Wrap13(), Assets::Load<Material>(material));
    // Comes after MakeTile, since the picture that is lifted belongs to the tile made there.
    BorrowPicture(kSortingOrderLift);
}

DESCRIBE(WrappedMergeBehaviour) {
    HANDLER(TransitionToNonblocking);
}

} // namespace velmora
