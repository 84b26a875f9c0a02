/*
 * Plays a one-off animation of a piece at a position. CreateAndRegister picks a prefab, has
 * Configure set up the component on it by type and colour, and adds it to the blocking or the
 * non-blocking animations. Run then waits out the delay, starts the animator together with the hit
 * effect, and is done when the animator is. CrossHit is the exception: it hides the piece and
 * leaves only the effect.
 */
#include "puzzle/animations/hits/BoardAnimationPieceAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TilePropertyColored.h"

namespace velmora {

namespace {

using enum PieceAnimationType;

// Expects neither None, which CreateAndRegister turns away, nor CrossHit, which Configure deals
// with before calling this; both would throw, as would a new type without a case here. The colour
// matters only to RainbowTrigger, whose path ends in the colour's number, so each colour used with
// it needs a controller of its own.
std::string ControllerPath(PieceAnimationType type, TileColor color) {
    switch (type) {
    case PieceAnimationType::Match:
        return PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/normal/PieceAnimationMatch"
                                        : "puzzle/game_pieces/normal/PieceAnimationMatch";
    case CrossTrigger: return "puzzle/game_pieces/normal/PieceAnimationCross";
    case PlusTrigger: return "puzzle/game_pieces/normal/PieceAnimationPlusTrigger";
    case RainbowTrigger:
        return Concat("puzzle/game_pieces/normal/PieceAnimationRainbowTriggerPiece", ColorNumber(color));
    case RainbowHit: return "puzzle/game_pieces/normal/PieceAnimationRainbowHit";
    case RocketTrigger: return "puzzle/game_pieces/normal/PieceAnimationRocketTrigger";
    case JumboTrigger: return "puzzle/game_pieces/normal/PieceAnimationFatTrigger";
    default: throw std::out_of_range(Concat("type: ", type));
    }
}

} // namespace

void BoardAnimationPieceAnimation::CreateAndRegister(PieceAnimationType type, Vec3 position, float delay,
                                                     TileColor color, bool isJumbo, bool blockingAnimation) {
    // Nothing is created or registered for None, so callers may pass it on unchecked.
    if (type == None) {
        return;
    }
    const char* path = type == RainbowTrigger || type == JumboTrigger ? "puzzle/game_pieces/normal/PieceAnimationTop"
                                                                      : "puzzle/game_pieces/normal/PieceAnimation";
    const auto animation = InstantiateAt(path, position)->GetComponent<Self>();
    animation->Configure(type, delay, color, isJumbo);
    if (blockingAnimation) {
        LevelAnimations::OfLevel().AddBlockingAnimation(animation);
    } else {
        LevelAnimations::OfLevel().AddNonblockingAnimation(animation);
    }
}

void BoardAnimationPieceAnimation::Configure(PieceAnimationType type, float delay, TileColor color, bool isJumbo) {
    _delay = delay;
    // Returns early because this type has no controller or materials to load. Without a colour no
    // particle is named either.
    if (type == CrossHit) {
        if (color != TileColor::None) {
            _hitParticleName = TilePropertyColored::RemovalParticlePathForColor(color) + "Cross";
        }
        _tileRenderer->SetEnabled(false);
        _tileAddRenderer->SetEnabled(false);
        _animator->SetController(nullptr);
        return;
    }
    // Unlike CrossHit, this type goes on to load a controller and materials, so the piece and the
    // particle show together.
    if (type == RainbowHit) {
        _hitParticleName = "puzzle/particles_new/pfx_prefabs/RainbowTileHit";
    }
    _animator->LoadController(ControllerPath(type, color));
    _tileRenderer->SetSharedMaterial(TilePropertyColored::MaterialForColor(color, isJumbo));
    _tileAddRenderer->SetSharedMaterial(
        Assets::Load<Material>(Format("puzzle/game_pieces/normal/type{0}_add_material", ColorNumber(color))));
}

// Stops this animation from blocking while it is still playing; Run carries on and ends it as
// before.
void BoardAnimationPieceAnimation::NonBlockingAnimationOk() {
    LevelAnimations::OfLevel().MakeBlockingAnimationNonBlocking(this);
}

Routine BoardAnimationPieceAnimation::Run() {
    // Kept still during the delay, so that the clip does not run ahead of the hit effect.
    _animator->SetEnabled(false);
    co_yield WaitForSeconds(_delay);
    // Configure leaves CrossHit without a controller, so its animator stays off.
    _animator->SetEnabled(static_cast<bool>(_animator->Controller()));
    // Given the board's object and not this one, which is done as soon as the clip ends.
    PlayEffectAt(LevelBoard().GetGameObject(), _hitParticleName, GetTransform()->Position());
    co_yield WaitForAnimator(_animator);
    Done = true;
}

// Configure uses both renderers and the animator without looking them up or checking them, so the
// prefabs must have all three filled in.
DESCRIBE(BoardAnimationPieceAnimation) {
    FIELD(_tileRenderer);
    FIELD(_tileAddRenderer);
    FIELD(_animator);
    HANDLER(NonBlockingAnimationOk);
}

} // namespace velmora
