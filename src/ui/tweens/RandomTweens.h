#pragma once

#include "ui/tweens/TweenBase.h"

// Tweens towards a point that is drawn at random, so that a crowd of objects scatters.

namespace velmora {

/// Along the local x, to a place drawn when it awakens.
class TweenTranslationRandomPointX : public TweenBase {
    DESCRIBED(TweenTranslationRandomPointX, TweenBase)
public:
    void UpdateTween(float clipTime) override;

    Curve TranslationCurve = SlowLine();
    float StartLocalPosition = 0;
    float TargetLocalPositionMin = 0;
    float TargetLocalPositionMax = 0;
    float TargetLocalPositionRandom = 0;
    bool IsDisabled = false;

protected:
    void Awake() override;
    void DrawTarget();
};

/// Along the local y: two motions that add up, drawn anew each time it is enabled.
class TweenTranslationRandomPointY : public TweenTranslationRandomPointX {
    DESCRIBED(TweenTranslationRandomPointY, TweenTranslationRandomPointX)
public:
    void UpdateTween(float clipTime) override;

private:
    void OnEnable() override;

    Curve _secondaryTranslationCurve = SlowLine();
    float _secondaryStartLocalPosition = 0;
    float _secondaryTargetLocalPositionMin = 0;
    float _secondaryTargetLocalPositionMax = 0;
    float _secondaryTargetLocalPosition = 0;
};

/// Between two local positions, either of which may be drawn from a box. A relative target moves with the source.
class TweenTranslationRandomPoints : public TweenBase, public TweenEnds<Vec3> {
    DESCRIBED(TweenTranslationRandomPoints, TweenBase)
public:
    void UpdateTween(float clipTime) override;
    void SetSource(Vec3 source) override;
    void SetTarget(Vec3 target) override;

    Curve TranslationCurve = SlowLine();
    BoundEvent<Vec3> OnTargetChanged;

private:
    void Awake() override;

    Vec3 _sourceLocalPositionMin;
    Vec3 _sourceLocalPositionMax;
    Vec3 _targetLocalPositionMin;
    Vec3 _targetLocalPositionMax;
    bool _randomSource = false;
    bool _randomTarget = false;
    bool _randomTargetRelative = false;
};

} // namespace velmora
