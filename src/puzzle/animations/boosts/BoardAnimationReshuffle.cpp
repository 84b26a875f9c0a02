/*
 * Whirls the tiles' pictures while a reshuffle plays, borrowing them from the tiles and giving
 * them back. MoveTilesToRotatingPlane hangs each picture on the rotating plane and records its
 * tile and its renderers' sorting layers. From then on LateUpdate moves the pictures: they wiggle
 * until TriggerTileSpin is called, then spin towards their tiles' positions until RestorePictures
 * ends the loan. Tiles must have their new slots before the spin, since it steers by their current
 * world positions.
 */
#include "puzzle/animations/boosts/BoardAnimationReshuffle.h"

#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Renderer.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr float kWiggleDegrees = 10;
/// Shares of the spin: until the first the pictures gather, and until the second they fly out.
constexpr float kGatherEnd = 0.5f;
constexpr float kFlyOutEnd = 0.95f;

Routine PlayLeafBlowerSounds() {
    struct Cue {
        const char* name;
        float delay;
    };
    const auto play = [](std::initializer_list<Cue> cues) {
        for (const Cue& cue : cues) {
            const std::string path =
                Format("sound/sfx/sfx_boost_leaf_blower_reshuffle/boost_leaf_blower_reshuffle_{0}.wav", cue.name);
            AudioController::Instance().PlaySFX(path, kBoardSoundVolume, cue.delay, AudioController::kDefaultPeriod);
        }
    };
    constexpr float kVortexTime = 0.7f;
    play({{"whoosh", 0.125f}, {"blower", 0.25f}});
    // The delays of the second set count from the end of this wait, so its chimes come 0.7 + 0.65
    // = 1.35 seconds after the routine began.
    co_yield WaitForSeconds(kVortexTime);
    play({{"vortex", 0}, {"chimes", 0.65f}, {"whoosh", 2.55f}});
}

/// Seconds, scattered so that neighbours do not wiggle in step.
float WigglePhase(Vec3 position) {
    // For non-negative coordinates the result stays under 0.1 seconds. At (1, 2) the sum is 47,
    // the remainder by 11 is 3, and the phase is 3 / 110, about 0.027.
    return std::fmod(13 * position.x + 17 * position.y, 11.f) / 110;
}

Vec3 TurnedAround(Vec3 point, Vec3 centre, float degrees) {
    return centre + AngleAxis(degrees, kForward) * (point - centre);
}

} // namespace

Ref<BoardAnimationReshuffle> BoardAnimationReshuffle::Create() {
    if (!PuzzleConfig::IsArctic() && !PuzzleConfig::IsAvalanche()) {
        return nullptr;
    }
    const PuzzleBoard& board = LevelBoard();
    // An even height has no middle row: with 8 rows the middle is the edge between rows 3 and 4,
    // half a unit from the centre of row 4. With 9 rows, row 4 is the middle itself.
    const float centre = board.SlotAt(0, board.Height() / 2)->WorldPosition().y + (board.Height() % 2 == 0 ? 0.5f : 0);
    const char* path = "puzzle/game_pieces/arctic/paint_brush_shuffler/BoostPaintBrush";
    if (PuzzleConfig::IsAvalanche()) {
        path = "puzzle/game_pieces/avalanche/boosts/BoostReshuffle";
        CoroutineHelper::StartCoroutine(PlayLeafBlowerSounds());
    }
    return InstantiateAt(path, {0, centre, 0})->GetComponent<Self>();
}

void BoardAnimationReshuffle::MoveTilesToRotatingPlane(const std::vector<Ptr<Tile>>& tiles) {
    if (!_rotatingPlane) {
        return;
    }
    for (const Ptr<Tile>& tile : tiles) {
        if (!tile->tileBehaviour || tile->tileBehaviour->GetTransform()->ChildCount() == 0) {
            continue;
        }
        const Ref<Transform> picture = tile->tileBehaviour->GetTransform()->GetChild(0);
        picture->SetParent(_rotatingPlane);
        // The tile is kept beside its picture because the new parent no longer tells whose picture
        // it is.
        _tileChildren.emplace_back(tile, picture);
        for (const Ref<Renderer>& renderer : picture->GetComponentsInChildren<Renderer>()) {
            // The layer must be read before it is overwritten below, or RestorePictures would have
            // nothing to go back to.
            _rendererLayers.emplace_back(renderer, renderer->GetSortingLayer());
            renderer->SetSortingLayer(SortingLayer::UnboundedParticles);
        }
    }
}

// Completion follows the clip alone and not the spin, which is why Destroy restores the pictures
// as well.
Routine BoardAnimationReshuffle::Run() {
    co_yield WaitForAnimator(_animator);
    co_yield WaitForEndOfFrame();
    Done = true;
}

void BoardAnimationReshuffle::LateUpdate() {
    // Wiggle and Spin use the pictures unchecked, so entries whose picture is gone have to leave
    // first.
    std::erase_if(_tileChildren, [](const auto& entry) { return !entry.second; });
    if (_tileChildren.empty()) {
        return;
    }
    if (_tileSpinTriggered) {
        Spin();
    } else {
        Wiggle();
    }
}

void BoardAnimationReshuffle::Wiggle() {
    _wiggleElapsedTime += Time::DeltaTime();
    for (const auto& [tile, picture] : _tileChildren) {
        // Clamping at zero keeps a picture upright until its own phase has passed.
        const float time = std::max(_wiggleElapsedTime - WigglePhase(picture->Position()), 0.f);
        picture->SetRotation(AngleAxis(kWiggleDegrees * std::sin(2 * kPi * _wiggleCount * time), kForward));
    }
}

void BoardAnimationReshuffle::Spin() {
    _spinElapsedTime += Time::DeltaTime();
    const float progress = _spinElapsedTime / _rotationDuration;
    const float step = Time::DeltaTime() / _rotationDuration;
    // The turn is this frame's share of the whole: at 540 degrees in 1 second, a frame of 0.02
    // seconds turns 10.8 degrees.
    const float turn = -_rotationMagnitude * step;
    const Vec3 centre = GetTransform()->Position();

    for (const auto& [tile, picture] : _tileChildren) {
        const Vec3 position = picture->Position();
        if (progress < kGatherEnd) {
            const float pull = 2 * step * Random::Cosmetic().Value();
            picture->SetPosition(TurnedAround(Lerp(position, centre, pull), centre, turn));
        } else if (progress < kFlyOutEnd) {
            // Each frame closes just a small share of the gap that is left, so this stage alone
            // does not bring a picture home.
            picture->SetPosition(Lerp(TurnedAround(position, centre, turn), tile->WorldPosition(), step));
        } else {
            // Halving the gap each frame closes it fast: three frames leave an eighth, and
            // RestorePictures removes the rest.
            picture->SetPosition((position + tile->WorldPosition()) / 2.f);
        }
        picture->SetAngle(0);
    }
    // This waits until the loop is over, because restoring empties the list that the loop walks.
    if (progress > 1) {
        RestorePictures();
    }
}

void BoardAnimationReshuffle::RestorePictures() {
    // Both lists are emptied as they are read, so a second call, as from Destroy after a finished
    // spin, does nothing.
    for (const auto& [renderer, layer] : std::exchange(_rendererLayers, {})) {
        if (renderer) {
            renderer->SetSortingLayer(layer);
        }
    }
    for (const auto& [tile, picture] : std::exchange(_tileChildren, {})) {
        if (picture && tile->tileBehaviour) {
            picture->SetParent(tile->tileBehaviour->GetTransform(), false);
            // MoveTilesToRotatingPlane takes child 0 as the picture, so it must return to that
            // place for the next reshuffle to find it.
            picture->SetAsFirstSibling();
            picture->SetLocalPosition(Vec3(0));
            picture->SetAngle(0);
            tile->Property()->UpdateSortOrder(tile->GetSlot());
        }
    }
}

void BoardAnimationReshuffle::Destroy() {
    RestorePictures();
    BoardAnimationBasic::Destroy();
}

DESCRIBE(BoardAnimationReshuffle) {
    FIELD(_animator);
    OPTIONAL_FIELD(_rotatingPlane);
    FIELD(_wiggleCount);
    FIELD(_rotationDuration);
    FIELD(_rotationMagnitude);
    HANDLER(TriggerReshuffle);
    HANDLER(TriggerTileSpin);
}

} // namespace velmora
