/*
 * Flies a curved trail to a tile and, if a special type was given, turns that tile into the
 * special. Create aims the trail and stores the delay that Run hands to the curve. After the
 * flight Run changes the tile, holds the board while the special is shown, and then lets the board
 * go on during the fade.
 */
#include "puzzle/animations/trails/BoardAnimationSpecialSwapTypeDestroyer.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/AnimationBezierCurve.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kFadeDuration = 0.5f;

} // namespace

Ref<BoardAnimationSpecialSwapTypeDestroyer>
BoardAnimationSpecialSwapTypeDestroyer::Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                               SpecialTileType specialTileType, float delay) {
    const auto trail =
        CreateCarrier<BoardAnimationSpecialSwapTypeDestroyer>("FlyingSpecialSwapDestroyer", startPosition);
    trail->Aim(destinationSlot, specialTileType);
    trail->_delay = delay;
    if (PuzzleConfig::IsGarden()) {
        destinationSlot->PlaySpecificEffect("puzzle/particles_new/pfx_prefabs/TrailTileRainbowTarget");
    }
    return trail;
}

Routine BoardAnimationSpecialSwapTypeDestroyer::Run() {
    if (PuzzleConfig::IsCollapse()) {
        PlayBoardSound("sound/sfx/sfx_typedestroyer_activate/sfx_typedestroyer_activate.wav", "typedestroyer_activate");
    }
    co_yield _animation->Animate(_endPosition, animationDuration, _delay, true);
    // The tile is looked up after the flight, so the change applies to whatever the slot holds
    // then. Without one, the pause for showing the special is skipped as well.
    if (const Ptr<Tile> tile = TileToChange()) {
        ChangeTile(tile);
        co_yield WaitForSeconds(kShowSpecialTime);
    }
    // From here the animation no longer blocks the board, though it is not Done until the fade of
    // 0.5 seconds is over.
    LevelAnimations::OfLevel().MakeBlockingAnimationNonBlocking(this);
    co_yield WaitForSeconds(kFadeDuration);
    Done = true;
}

void BoardAnimationSpecialSwapTypeDestroyer::ChangeTile(const Ptr<Tile>& tile) {
    // Where specials have no colour, the piece that gives way to one is collected.
    const bool isCollected = PuzzleConfig::IsCollapse() || PuzzleConfig::IsArctic();
    if (const auto goal = LevelGame().GetGoal(); goal && isCollected) {
        // The goal has to be credited before SetProperty below, while the tile still holds the
        // piece that is being collected. The item flies off from the trail's position.
        LevelGoals::OfLevel().AddFlyingRecipeAmount(*goal, tile->RecipeItem(), GetTransform()->Position(), 0);
    }
    // The colour is read from the old property, so this too must come before the replacement.
    const Ptr<TilePropertySpecial> special = MakeSpecial(isCollected ? TileColor::None : tile->GetColor());
    // Marked before the tile receives the property, so that the tile never holds this special
    // without the mark.
    special->specialTile->CreatedBySpecial = true;
    tile->SetProperty(special);
}

} // namespace velmora
