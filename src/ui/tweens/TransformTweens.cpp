#include "ui/tweens/TransformTweens.h"

namespace velmora {

TweenScaleArgs TweenScaleArgs::WithMagnitude(float magnitude) const {
    TweenScaleArgs args = *this;
    args.Magnitude = magnitude;
    return args;
}

Vec3 TweenScale::GetTweenedScale(const TweenScaleArgs& args, float t) {
    if (!args.TweenCurveUniform.IsEmpty()) {
        return Vec3(args.TweenCurveUniform.Evaluate(t) * args.Magnitude);
    }
    return Vec3(args.TweenCurveX.Evaluate(t), args.TweenCurveY.Evaluate(t), args.TweenCurveZ.Evaluate(t)) *
           args.Magnitude;
}

void TweenScale::Awake() {
    if (TweenXYZ) {
        _args.TweenCurveUniform = {};
    }
    TweenBase::Awake();
}

void TweenScale::UpdateTween(float clipTime) {
    GetTransform()->SetLocalScale(GetTweenedScale(_args, clipTime));
}

void TweenRotation::UpdateTween(float clipTime) {
    if (!IsDisabled) {
        GetTransform()->SetLocalEulerAngles(Lerp(StartRotation, TargetRotation, RotationCurve.Evaluate(clipTime)));
    }
}

void TweenRectSize::Apply(RectTransform& rect, float t) {
    rect.SetSizeDelta(
        {Lerp(_source.x, _target.x, WidthCurve.Evaluate(t)), Lerp(_source.y, _target.y, HeightCurve.Evaluate(t))});
}

void TweenRectTranslationPoints::Apply(RectTransform& rect, float t) {
    const Vec3 position = Between(MoveCurve.Evaluate(t));
    rect.SetLocalPosition({Vec2(rect.LocalPosition()), position.z});
    rect.SetAnchoredPosition(position);
}

void TweenTranslationPoints::UpdateTween(float clipTime) {
    if (!IsDisabled) {
        GetTransform()->SetLocalPosition(Between(TranslationCurve.Evaluate(clipTime)));
    }
}

void TweenTranslationPositions::UpdateTween(float clipTime) {
    if (!IsDisabled) {
        GetTransform()->SetPosition(Between(TranslationCurve.Evaluate(clipTime)));
    }
}

void TweenTranslation::UpdateTween(float clipTime) {
    const Vec3 offset(CurveX.Evaluate(clipTime), CurveY.Evaluate(clipTime), CurveZ.Evaluate(clipTime));
    GetTransform()->SetLocalPosition(_basePosition + offset * ScaleCurve);
}

void TweenTranslationCurve::UpdateTween(float clipTime) {
    if (_curve) {
        const Vec3 point = _curve->GetPoint(_timingCurve.Evaluate(clipTime));
        _useLocalPosition ? GetTransform()->SetLocalPosition(point) : GetTransform()->SetPosition(point);
    }
}

void TweenToTransform::UpdateTween(float t) {
    auto positionOf = [this](const Transform& object) {
        return _useWorldPosition ? object.Position() : object.LocalPosition();
    };
    const Vec3 start = positionOf(StartTransform ? *StartTransform : *GetTransform());
    const Vec3 target = TargetTransform ? positionOf(*TargetTransform) : Vec3(0);
    const Vec3 progress = TweenXYZ ? Vec3(MoveCurveX.Evaluate(t), MoveCurveY.Evaluate(t), MoveCurveZ.Evaluate(t))
                                   : Vec3(MoveCurve.Evaluate(t));
    const Vec3 point = glm::mix(start, target, progress);
    _useWorldPosition ? GetTransform()->SetPosition(point) : GetTransform()->SetLocalPosition(point);
}

DESCRIBE(TweenScale) {
    FIELD(TweenXYZ);
    NAMED_FIELD("TweenCurveUniform", _args.TweenCurveUniform);
    NAMED_FIELD("TweenCurveX", _args.TweenCurveX);
    NAMED_FIELD("TweenCurveY", _args.TweenCurveY);
    NAMED_FIELD("TweenCurveZ", _args.TweenCurveZ);
    NAMED_FIELD("Magnitude", _args.Magnitude);
}

DESCRIBE(TweenRotation) {
    FIELD(RotationCurve);
    FIELD(StartRotation);
    FIELD(TargetRotation);
    FIELD(IsDisabled);
}

DESCRIBE(TweenRectSize) {
    FIELD(WidthCurve);
    FIELD(HeightCurve);
    NAMED_FIELD("StartingWidthHeight", _source);
    NAMED_FIELD("TargetWidthHeight", _target);
}

DESCRIBE(TweenRectTranslationPoints) {
    FIELD(MoveCurve);
    NAMED_FIELD("StartLocalPosition", _source);
    NAMED_FIELD("TargetLocalPosition", _target);
}

DESCRIBE(TweenTranslationPoints) {
    FIELD(TranslationCurve);
    NAMED_FIELD("StartLocalPosition", _source);
    NAMED_FIELD("TargetLocalPosition", _target);
    FIELD(IsDisabled);
}

DESCRIBE(TweenTranslationPositions) {
    FIELD(TranslationCurve);
    NAMED_FIELD("StartPosition", _source);
    NAMED_FIELD("TargetPosition", _target);
    FIELD(IsDisabled);
}

DESCRIBE(TweenTranslation) {
    FIELD(CurveX);
    FIELD(CurveY);
    FIELD(CurveZ);
    FIELD(ScaleCurve);
}

DESCRIBE(TweenTranslationCurve) {
    FIELD(_timingCurve);
    OPTIONAL_FIELD(_curve);
    FIELD(_useLocalPosition);
}

DESCRIBE(TweenToTransform) {
    OPTIONAL_FIELD(StartTransform);
    OPTIONAL_FIELD(TargetTransform);
    FIELD(MoveCurve);
    FIELD(MoveCurveX);
    FIELD(MoveCurveY);
    FIELD(MoveCurveZ);
    FIELD(TweenXYZ);
    FIELD(_useWorldPosition);
}

} // namespace velmora
