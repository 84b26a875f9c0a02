/*
 * Shakes the main camera with random offsets that fade out. Tremors are components on one shared
 * object, which Create makes on demand, and each runs by its own pair of timestamps. Destroy
 * removes a single component while another tremor is still going; otherwise it resets the camera
 * and drops the whole object.
 */
#include "puzzle/animations/generic/BoardAnimationTremor.h"

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"

namespace velmora {

namespace {

// Null while there is no tremor: Create fills it, and the last Destroy empties it.
Global<Ref<GameObject>> sharedObject;

// Offsets count from the camera's default position and not from where it is now, so they do not
// add up over frames or between tremors: the last call in a frame wins, and a zero offset puts the
// camera back.
void DisplaceCamera(Vec2 offset) {
    if (!GameController::IsInstantiated()) {
        return;
    }
    GameController& game = GameController::Instance();
    if (const Ref<Camera> camera = game.MainCamera()) {
        camera->GetTransform()->SetPosition(game.MainCameraDefaultPosition + Vec3(offset, 0));
    }
}

void StartTremorNow(float duration, float magnitude) {
    GameController::Instance().Animations().AddNonblockingAnimation(
        BoardAnimationTremor::Create(duration, magnitude, 0), true);
}

} // namespace

Ref<BoardAnimationTremor> BoardAnimationTremor::Create(float duration, float magnitude, float delay) {
    if (!*sharedObject) {
        *sharedObject = GameObject::Create("BoardAnimationTremor");
    }
    const Ref<BoardAnimationTremor> tremor = (*sharedObject)->AddComponent<BoardAnimationTremor>();
    tremor->Configure(duration, magnitude, delay);
    return tremor;
}

void BoardAnimationTremor::Configure(float duration, float magnitude, float delay) {
    _magnitude = magnitude;
    _startTimestamp = Time::Now() + delay;
    _stopTimestamp = _startTimestamp + duration;
}

// Run does not set Done when it finishes; passing the stop time is what ends a tremor.
bool BoardAnimationTremor::ShouldDestroy() const {
    return Done || _stopTimestamp < Time::Now();
}

void BoardAnimationTremor::Destroy() {
    // Turns away a repeated call, and a component whose object is no longer the shared one.
    if (IsDestroyed() || *sharedObject != GetGameObject()) {
        return;
    }
    Done = true;
    StopAllCoroutines();
    const auto isOver = [](const Ref<BoardAnimationTremor>& tremor) { return tremor->ShouldDestroy(); };
    // This tremor is in the list too and counts as over because Done was set above, so a lone one
    // takes this branch.
    if (std::ranges::all_of(GetComponents<BoardAnimationTremor>(), isOver)) {
        DisplaceCamera({});
        // The shared reference is emptied as the object goes, so the next Create starts on a new
        // one.
        velmora::Destroy(std::exchange(*sharedObject, nullptr));
    } else {
        velmora::Destroy(Ref<Component>(this));
    }
}

Routine BoardAnimationTremor::Run() {
    while (Time::Now() < _stopTimestamp) {
        if (Time::Now() >= _startTimestamp) {
            // Fades in a straight line: a magnitude of 0.2 over 0.5 seconds gives 0.2 at the
            // start, 0.1 after 0.25 seconds and nearly 0 at the end. The random point is
            // normalized, so chance sets the direction and not the strength.
            const float strength = _magnitude * (1 - InverseLerp(_startTimestamp, _stopTimestamp, Time::Now()));
            DisplaceCamera(Normalized(Random::Cosmetic().InsideUnitCircle()) * strength);
        }
        co_yield NextFrame();
    }
}

void BoardAnimationTremorHelper::StartTremor() {
    StartTremorNow(Duration, Magnitude);
}

void BoardAnimationTremorHelper::StartTremor2() {
    StartTremorNow(Duration2, Magnitude2);
}

void BoardAnimationTremorHelper::StartTremor3() {
    StartTremorNow(Duration3, Magnitude3);
}

DESCRIBE(BoardAnimationTremorHelper) {
    FIELD(Duration);
    FIELD(Magnitude);
    FIELD(Duration2);
    FIELD(Magnitude2);
    FIELD(Duration3);
    FIELD(Magnitude3);
    HANDLER(StartTremor);
    HANDLER(StartTremor2);
    HANDLER(StartTremor3);
}

} // namespace velmora
