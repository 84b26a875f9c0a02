#pragma once

#include "core/curves/BaseCurve.h"
#include "engine/canvas/RectTransform.h"
#include "ui/tweens/TweenBase.h"

// Tweens of where an object is, how it is turned and how large it is.

namespace velmora {

/// One curve for all axes when it has keys, else one for each.
struct TweenScaleArgs {
    static constexpr float kDefaultMagnitude = 1;

    TweenScaleArgs WithMagnitude(float magnitude) const;

    Curve TweenCurveUniform;
    Curve TweenCurveX;
    Curve TweenCurveY;
    Curve TweenCurveZ;
    float Magnitude = kDefaultMagnitude;
};

class TweenScale : public TweenBase {
    DESCRIBED(TweenScale, TweenBase)
public:
    static Vec3 GetTweenedScale(const TweenScaleArgs& args, float normalizedClipTime);
    void UpdateTween(float clipTime) override;

    bool TweenXYZ = true;

private:
    void Awake() override;

    TweenScaleArgs _args{Straight(), Straight(), Straight(), Straight()};
};

class TweenRotation : public TweenBase {
    DESCRIBED(TweenRotation, TweenBase)
public:
    void UpdateTween(float clipTime) override;

    Curve RotationCurve = Straight();
    Vec3 StartRotation;
    Vec3 TargetRotation;
    bool IsDisabled = false;
};

/// The ends are a width and a height. An overshooting curve stops at the target.
class TweenRectSize : public TweenOf<RectTransform>, public TweenEnds<Vec3> {
    DESCRIBED(TweenRectSize, TweenBase)
public:
    Curve WidthCurve = Straight();
    Curve HeightCurve = Straight();

private:
    void Apply(RectTransform& rect, float t) override;
};

/// Between two anchored positions.
class TweenRectTranslationPoints : public TweenOf<RectTransform>, public TweenEnds<Vec3> {
    DESCRIBED(TweenRectTranslationPoints, TweenBase)
public:
    Curve MoveCurve = Straight();

private:
    void Apply(RectTransform& rect, float t) override;
};

/// Between two local positions.
class TweenTranslationPoints : public TweenBase, public TweenEnds<Vec3> {
    DESCRIBED(TweenTranslationPoints, TweenBase)
public:
    void UpdateTween(float clipTime) override;

    Curve TranslationCurve = SlowLine();
    bool IsDisabled = false;
};

/// Between two world positions.
class TweenTranslationPositions : public TweenBase, public TweenEnds<Vec3> {
    DESCRIBED(TweenTranslationPositions, TweenBase)
public:
    void UpdateTween(float clipTime) override;

    Curve TranslationCurve = Straight();
    bool IsDisabled = false;
};

/// An offset from where the object was in its first frame.
class TweenTranslation : public TweenBase {
    DESCRIBED(TweenTranslation, TweenBase)
public:
    void UpdateTween(float clipTime) override;

    Curve CurveX = SlowLine();
    Curve CurveY = SlowLine();
    Curve CurveZ = SlowLine();
    float ScaleCurve = 1;

private:
    void Start() override { _basePosition = GetTransform()->LocalPosition(); }

    Vec3 _basePosition;
};

/// Along a path, whose ends are the tween's.
class TweenTranslationCurve : public TweenBase, public ITargetable<Vec3> {
    DESCRIBED(TweenTranslationCurve, TweenBase)
public:
    void UpdateTween(float clipTime) override;
    Vec3 Source() const override { return _curve->Source(); }
    void SetSource(Vec3 source) override { _curve->SetSource(source); }
    Vec3 Target() const override { return _curve->Target(); }
    void SetTarget(Vec3 target) override { _curve->SetTarget(target); }

private:
    Curve _timingCurve = Straight();
    Ref<BaseCurve> _curve;
    bool _useLocalPosition = true;
};

/// Between two objects. Without a start it chases the target from wherever it is.
class TweenToTransform : public TweenBase {
    DESCRIBED(TweenToTransform, TweenBase)
public:
    void UpdateTween(float clipTime) override;

    Ref<Transform> StartTransform;
    Ref<Transform> TargetTransform;
    Curve MoveCurve = Straight();
    Curve MoveCurveX = Straight();
    Curve MoveCurveY = Straight();
    Curve MoveCurveZ = Straight();
    bool TweenXYZ = false;

private:
    bool _useWorldPosition = false;
};

} // namespace velmora
