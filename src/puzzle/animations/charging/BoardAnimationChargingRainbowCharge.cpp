/*
 * Flies one to three motes from a cell to the meter and passes the charge to a callback a single
 * time. Configure chooses the clip by the number of motes, the clip calls StartMoteFly, and each
 * FlyMote runs as a routine of its own beside Run. Run ends when the last mote reports in or the
 * deadline passes. Either the first landing or the deadline may credit the charge, and _credited
 * lets through whichever comes first.
 */
#include "puzzle/animations/charging/BoardAnimationChargingRainbowCharge.h"

#include "core/maths/Bezier.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelAnimations.h"

namespace velmora {

namespace {

// Counted from the end of the start delay. A mote needs 0.7 seconds of flight and 1 after landing,
// so the last one has to set off within about 1.3 seconds to beat this limit.
constexpr float kGiveUpAfter = 3;
constexpr float kMoteFlight = 0.7f;
constexpr float kAfterLanding = 1;
constexpr float kWander = 2;
constexpr float kAboveTheBoard = -1;
constexpr const char* kLandTrigger = "Land";
constexpr float kTimeout = 10;

float Ease(float v) {
    // Maps 0 to 0 and 1 to 1 with no speed at either end. FlyMote applies it twice for a sharper
    // start and stop: 0.25 becomes 0.156, then about 0.066.
    return 3 * v * v - 2 * v * v * v;
}

Vec3 InsideUnitSphere() {
    Random& random = Random::Cosmetic();
    // Points are drawn from the enclosing cube and rejected outside the sphere, which keeps the
    // spread even. About half pass, so two draws are usual.
    for (;;) {
        const Vec3 point(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

} // namespace

Ref<BoardAnimationChargingRainbowCharge>
BoardAnimationChargingRainbowCharge::CreateAndRegister(const Ref<Slot>& slot, const Ref<RectTransform>& flyTarget,
                                                       int chargeAmount, Action<int> chargeAction, float delay) {
    if (chargeAmount < 1 || !slot) {
        return nullptr;
    }
    const Ref<GameObject> object = InstantiateAt(kTemplate, slot->WorldPosition() + Vec3(0, 0, kAboveTheBoard));
    const auto animation = object->GetComponent<BoardAnimationChargingRainbowCharge>();
    animation->Configure(flyTarget, chargeAmount, std::move(chargeAction), delay);
    LevelAnimations::OfLevel().AddNonblockingAnimation(animation, false, kTimeout);
    return animation;
}

void BoardAnimationChargingRainbowCharge::Configure(const Ref<RectTransform>& flyTarget, int chargeAmount,
                                                    Action<int> chargeAction, float delay) {
    _flyTarget = flyTarget;
    _chargeAmount = chargeAmount;
    // The motes are capped but the credit is not: a charge of 5 shows 3 motes and still credits 5.
    _displayChargeAmount = std::clamp(chargeAmount, 1, kMostMotes);
    _chargeAction = std::move(chargeAction);
    _delay = delay;
    _lastMoteLanded = false;
    // The controllers are ordered by mote count, so 2 motes take index 1. The list needs an entry
    // for each count up to kMostMotes.
    _animator->SetController(_animatorControllers.at(static_cast<size_t>(_displayChargeAmount - 1)));
}

Routine BoardAnimationChargingRainbowCharge::Run() {
    // The clip launches the motes, so it must stand still until the delay is over.
    _animator->SetEnabled(false);
    co_yield WaitForSeconds(_delay);
    _animator->SetEnabled(true);
    const float deadline = Time::Now() + kGiveUpAfter;
    co_yield WaitUntil([this, deadline] { return _lastMoteLanded || Time::Now() >= deadline; });
    if (!_lastMoteLanded) {
        Credit();
        // Stopping the clip keeps it from launching more motes once the wait has been given up.
        _animator->SetEnabled(false);
    }
    Done = true;
}

void BoardAnimationChargingRainbowCharge::StartMoteFly(int index) {
    if (index >= 0 && index < static_cast<int>(_moteObjects.size())) {
        StartCoroutine(FlyMote(index));
    }
}

Vec3 BoardAnimationChargingRainbowCharge::TargetPoint() const {
    // Worked out anew at each call, so a mote in flight follows a meter that moves.
    const Vec3 target = _flyTarget ? BoardPointBehind(*_flyTarget) : GetTransform()->Position();
    return {target.x, target.y, kAboveTheBoard};
}

Routine BoardAnimationChargingRainbowCharge::FlyMote(int index) {
    const Ref<GameObject> mote = _moteObjects[static_cast<size_t>(index)];
    if (index == 0) {
        PlayBoardSound("sound/sfx/sfx_dial_trail_fired/sfx_dial_trail_fired.wav", "dial_trail_fired");
    }
    mote->SetActive(true);
    const Vec3 origin = mote->GetTransform()->Position();
    // The curve bends through the midpoint, shifted at random by up to 2 units, so the motes take
    // different paths.
    Vec3 control = (TargetPoint() - origin) * 0.5f + origin + kWander * InsideUnitSphere();
    control.z = kAboveTheBoard;
    for (float elapsed = 0; elapsed < kMoteFlight; elapsed += Time::DeltaTime()) {
        const float progress = Ease(Ease(std::clamp(elapsed / kMoteFlight, 0.f, 1.f)));
        mote->GetTransform()->SetPosition(Bezier::GetPoint(origin, control, TargetPoint(), progress));
        co_yield WaitForEndOfFrame();
    }
    // The loop stops at the last frame before 0.7 seconds, so the mote may still be short of the
    // target.
    mote->GetTransform()->SetPosition(TargetPoint());
    if (const Ref<Animator> landing = mote->GetComponent<Animator>()) {
        landing->SetTrigger(kLandTrigger);
    }
    if (index == 0) {
        Credit();
    }
    co_yield WaitForSeconds(kAfterLanding);
    // The clip must launch the mote with this index, or Run waits out its deadline.
    if (index == _displayChargeAmount - 1) {
        _lastMoteLanded = true;
    }
}

void BoardAnimationChargingRainbowCharge::Credit() {
    if (!std::exchange(_credited, true)) {
        _chargeAction.InvokeIfSet(_chargeAmount);
    }
}

DESCRIBE(BoardAnimationChargingRainbowCharge) {
    FIELD(_animator);
    FIELD(_moteObjects);
    FIELD(_animatorControllers);
    HANDLER(StartMoteFly);
}

} // namespace velmora
