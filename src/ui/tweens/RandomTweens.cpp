#include "ui/tweens/RandomTweens.h"

#include "engine/core/Random.h"

namespace velmora {

namespace {

constexpr float kSamePointDistance = 1e-5f;

Vec3 PointIn(Vec3 min, Vec3 max) {
    Random& random = Random::Cosmetic();
    return Vec3{random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

void MoveOnAxis(Transform& transform, int axis, float coordinate) {
    Vec3 position = transform.LocalPosition();
    position[axis] = coordinate;
    transform.SetLocalPosition(position);
}

} // namespace

void TweenTranslationRandomPointX::Awake() {
    TweenBase::Awake();
    DrawTarget();
}

void TweenTranslationRandomPointX::DrawTarget() {
    TargetLocalPositionRandom = Random::Cosmetic().Range(TargetLocalPositionMin, TargetLocalPositionMax);
}

void TweenTranslationRandomPointX::UpdateTween(float t) {
    if (!IsDisabled) {
        MoveOnAxis(*GetTransform(), 0,
                   LerpUnclamped(StartLocalPosition, TargetLocalPositionRandom, TranslationCurve.Evaluate(t)));
    }
}

void TweenTranslationRandomPointY::OnEnable() {
    DrawTarget();
    _secondaryTargetLocalPosition =
        Random::Cosmetic().Range(_secondaryTargetLocalPositionMin, _secondaryTargetLocalPositionMax);
}

void TweenTranslationRandomPointY::UpdateTween(float t) {
    if (IsDisabled) {
        return;
    }
    const float primary = Lerp(StartLocalPosition, TargetLocalPositionRandom, TranslationCurve.Evaluate(t));
    const float secondary =
        Lerp(_secondaryStartLocalPosition, _secondaryTargetLocalPosition, _secondaryTranslationCurve.Evaluate(t));
    MoveOnAxis(*GetTransform(), 1, primary + secondary);
}

void TweenTranslationRandomPoints::Awake() {
    TweenBase::Awake();
    if (_randomSource) {
        _source = PointIn(_sourceLocalPositionMin, _sourceLocalPositionMax);
    }
    if (_randomTarget) {
        SetTarget(PointIn(_targetLocalPositionMin, _targetLocalPositionMax) +
                  (_randomTargetRelative ? _source : Vec3(0)));
    }
}

void TweenTranslationRandomPoints::UpdateTween(float clipTime) {
    GetTransform()->SetLocalPosition(Between(TranslationCurve.Evaluate(clipTime)));
}

void TweenTranslationRandomPoints::SetSource(Vec3 source) {
    const Vec3 moved = source - std::exchange(_source, source);
    if (_randomTargetRelative && glm::length(moved) >= kSamePointDistance) {
        SetTarget(_target + moved);
    }
}

void TweenTranslationRandomPoints::SetTarget(Vec3 target) {
    _target = target;
    OnTargetChanged.Invoke(target);
}

DESCRIBE(TweenTranslationRandomPointX) {
    FIELD(TranslationCurve);
    FIELD(StartLocalPosition);
    FIELD(TargetLocalPositionMin);
    FIELD(TargetLocalPositionMax);
    FIELD(IsDisabled);
}

DESCRIBE(TweenTranslationRandomPointY) {
    FIELD(_secondaryTranslationCurve);
    FIELD(_secondaryStartLocalPosition);
    FIELD(_secondaryTargetLocalPositionMin);
    FIELD(_secondaryTargetLocalPositionMax);
}

DESCRIBE(TweenTranslationRandomPoints) {
    FIELD(TranslationCurve);
    NAMED_FIELD("_sourceLocalPosition", _source);
    NAMED_FIELD("_targetLocalPosition", _target);
    FIELD(_sourceLocalPositionMin);
    FIELD(_sourceLocalPositionMax);
    FIELD(_targetLocalPositionMin);
    FIELD(_targetLocalPositionMax);
    FIELD(_randomSource);
    FIELD(_randomTarget);
    FIELD(_randomTargetRelative);
    FIELD(OnTargetChanged);
}

} // namespace velmora
