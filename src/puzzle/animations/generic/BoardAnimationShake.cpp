/*
 * Shakes a given object by way of a motion component on a separate carrier, watches that motion
 * frame by frame, and calls back with the object when it stops.
 */
#include "puzzle/animations/generic/BoardAnimationShake.h"

#include "engine/graphics/Camera.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/TimedMotions.h"
#include "puzzle/control/GameController.h"

namespace velmora {

Ref<BoardAnimationShake> BoardAnimationShake::Create(const Ref<GameObject>& targetObject, float duration,
                                                     float magnitude,
                                                     const Action<Ref<GameObject>>& animationDoneCallback) {
    const auto shake = CreateCarrier<BoardAnimationShake>("Earthquake");
    shake->_targetObject = targetObject;
    shake->_animationDuration = duration;
    shake->_magnitude = magnitude;
    shake->_animationDoneCallback = animationDoneCallback;
    return shake;
}

Routine BoardAnimationShake::Run() {
    // A shake ends where it began, so it must not begin where another has just pushed the camera.
    GameController& game = GameController::Instance();
    // Only the main camera's own object is put back first; another target is shaken from wherever
    // it stands.
    if (const Ref<Camera> camera = game.MainCamera(); camera && _targetObject == camera->GetGameObject()) {
        camera->GetTransform()->SetPosition(game.MainCameraDefaultPosition);
    }

    const auto motion = GetGameObject()->AddComponent<AnimationShake>();
    motion->StartAnimation(_targetObject, _animationDuration, _magnitude);
    // Polled and not timed, so the motion alone decides when the shake is over and the callback
    // cannot come before its end.
    while (motion->IsAnimating()) {
        co_yield NextFrame();
    }
    Done = true;
    _animationDoneCallback.InvokeIfSet(_targetObject);
}

} // namespace velmora
