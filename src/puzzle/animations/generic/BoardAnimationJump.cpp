/*
 * Plays a hop on a carrier object: after a delay it shows a piece, moves it to a slot or tile,
 * optionally squeezes it on landing, and reports through two callbacks. Create hands the jump to
 * the destination tile at once, before the delay has run, and Run takes it back as its last step.
 * The motion and the wait in Run share one duration, so the landed callback comes when the motion
 * is due to end.
 */
#include "puzzle/animations/generic/BoardAnimationJump.h"

#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/TimedMotions.h"
#include "puzzle/board/Slot.h"
#include "puzzle/tiles/IJumpAnimationTarget.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

/// The length of a hop without height.
constexpr float kSlideDuration = 0.2f;

} // namespace

Ref<BoardAnimationJump> BoardAnimationJump::Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                                   const std::string& materialName, bool squeeze, bool rotate,
                                                   float jumpHeight, const Callback& landedCallback,
                                                   const Callback& animationDoneCallback, float delay,
                                                   const Ptr<Tile>& destinationTile) {
    const auto jump = CreateCarrier<BoardAnimationJump>("JumpingTile", startPosition);
    jump->_destinationSlot = destinationSlot;
    jump->_destinationTile = destinationTile;
    jump->_materialName = materialName;
    jump->_squeeze = squeeze;
    jump->_rotate = rotate;
    jump->_jumpHeight = jumpHeight;
    // A hop with height takes a random 0.5 to 0.8 seconds, so pieces that start together need not
    // land together; a height of exactly 0 gives the fixed 0.2-second slide. It is chosen here and
    // not in Run, so that JumpDuration is right as soon as Create returns.
    jump->_jumpDuration =
        jumpHeight != 0 ? Random::Shared().Range(JUMP_DURATION_RANGE_MIN, JUMP_DURATION_RANGE_MAX) : kSlideDuration;
    jump->_delay = delay;
    jump->_landedCallback = landedCallback;
    jump->_animationDoneCallback = animationDoneCallback;
    jump->TellDestinationTile(jump);
    return jump;
}

// Stops Run where it stands, so a hop still in the air loses its landed callback too.
void BoardAnimationJump::RequestDestroy() {
    StopAllCoroutines();
    Done = true;
}

Routine BoardAnimationJump::Run() {
    co_yield WaitForSeconds(_delay);
    ShowPiece();
    StartHop();
    co_yield WaitForSeconds(_jumpDuration);
    _landedCallback.InvokeIfSet(GetGameObject());

    if (_squeeze) {
        GetGameObject()->AddComponent<AnimationSqueeze>()->StartAnimation(SQUEEZE_DURATION, _destinationTile);
        co_yield WaitForSeconds(SQUEEZE_DURATION);
    }
    // Set before the callback, so that code called from it already finds this jump finished.
    Done = true;
    _animationDoneCallback.InvokeIfSet(GetGameObject());
    TellDestinationTile(nullptr);
}

void BoardAnimationJump::ShowPiece() {
    const Ref<GameObject> piece = PrefabLoader::InstantiateOnObject(GetGameObject(), "puzzle/jumping_piece");
    // An empty name leaves the prefab with its own material.
    if (piece && !_materialName.empty()) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(piece, _materialName,
                                                         piece->GetComponentInChildren<MeshRenderer>());
    }
}

void BoardAnimationJump::StartHop() {
    const auto hop = GetGameObject()->AddComponent<AnimationJump>();
    // The slot wins when both destinations are given. Its position is read once, here, whereas a
    // tile is itself handed to the motion. With neither, nothing moves, though Run still waits out
    // the duration.
    if (_destinationSlot) {
        hop->StartAnimation(_destinationSlot->WorldPosition(), _jumpDuration, _rotate, _jumpHeight);
    } else if (_destinationTile) {
        hop->StartAnimation(_destinationTile, _jumpDuration, _rotate, _jumpHeight);
    }
}

// Null clears the link. A tile that is absent, or has no property of this interface, is passed
// over.
void BoardAnimationJump::TellDestinationTile(const Ref<BoardAnimationJump>& animation) const {
    if (const auto target = _destinationTile ? _destinationTile->PropertyForType<IJumpAnimationTarget>() : nullptr) {
        target->SetJumpAnimation(animation);
    }
}

} // namespace velmora
