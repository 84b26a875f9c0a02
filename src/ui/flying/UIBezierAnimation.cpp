/*
 * Moves, scales and turns an element along a curve until it reaches End. The first Update fixes
 * the end time, the path is planned once the delay is over, and each frame from then on takes a
 * step. On arrival Animating goes off and, if SelfDestruct is set, a fade is added.
 */
#include "ui/flying/UIBezierAnimation.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/maths/Bezier.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/behaviours/Fades.h"

namespace velmora {

namespace {

constexpr float kRotationSigmoidWeight = 0.5f;
constexpr float kArrivalDistance = 0.001f;

// Averages a straight line with an S-curve, for a gentler start and end: with a Rotation of 360, a
// quarter of the way gives about 54 degrees and half gives 180.
float SpinFraction(float progress) {
    const float sigmoid = 1 / (1 + std::exp(6 - 12 * progress));
    return std::lerp(progress, sigmoid, kRotationSigmoidWeight);
}

} // namespace

bool UIBezierAnimation::IsFinished() const {
    return !Animating && Time::PreciseNow() > _endTime.value_or(0);
}

void UIBezierAnimation::Update() {
    if (!Animating) {
        return;
    }
    if (!_endTime) {
        _endTime = Time::PreciseNow() + Delay + AnimationDuration;
    }
    const float timeLeft = static_cast<float>(*_endTime - Time::PreciseNow());
    // With a Delay of 0.5 and a duration of 1, the time left starts at 1.5, and the flight begins
    // when it reaches 1.
    if (timeLeft > AnimationDuration) {
        return;
    }
    if (!_path && !End) {
        Animating = false;
        return;
    }
    if (!_path) {
        _path = PlanPath();
    }
    Step(AnimationDuration > 0 ? 1 - timeLeft / AnimationDuration : 1);
}

UIBezierAnimation::Path UIBezierAnimation::PlanPath() const {
    const RectTransform& own = RectTransform::Of(*this);
    const Vec3 offset{Random::Cosmetic().Range(-_arcOffsetRange, _arcOffsetRange),
                      Random::Cosmetic().Range(-_arcOffsetRange, _arcOffsetRange), 0};
    // An element 100 wide at scale 1 ends at 0.5 over a target 50 wide. Its own size divides, so
    // it must not be zero.
    return {own.Position(), (own.Position() + End->Position()) / 2.f + offset, own.LocalScale(),
            own.LocalScale() * Vec3(End->RectSize() / own.RectSize(), 1)};
}

void UIBezierAnimation::Step(float progress) {
    const Ref<Transform> own = GetTransform();
    own->SetLocalScale(Lerp(_path->startScale, _path->endScale, progress));
    if (Rotation != 0) {
        own->SetEulerAngles({0, 0, Rotation * SpinFraction(progress)});
    }
    if (End) {
        // End is read anew each frame, so the flight follows a target that moves.
        own->SetPosition(Bezier::GetPoint(_path->startPosition, _path->controlPoint, End->Position(), progress));
        if (glm::distance(own->Position(), End->Position()) >= kArrivalDistance) {
            return;
        }
        own->SetPosition(End->Position());
    }
    Animating = false;
    if (SelfDestruct) {
        GetOrAddComponent<FadeOutAndSelfDestruct>(this);
    }
}

DESCRIBE(UIBezierAnimation) {
    OPTIONAL_FIELD(End);
    FIELD(Delay);
    FIELD(AnimationDuration);
    FIELD(Rotation);
    FIELD(Animating);
    FIELD(SelfDestruct);
    FIELD(_arcOffsetRange);
}

} // namespace velmora
