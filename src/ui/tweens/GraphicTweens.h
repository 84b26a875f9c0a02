#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/tweens/TweenBase.h"

// Tweens of how things look.

namespace velmora {

class TweenAlphaGroup : public TweenOf<CanvasGroup> {
    DESCRIBED(TweenAlphaGroup, TweenBase)
public:
    Curve AlphaCurve = Straight();

private:
    void Apply(CanvasGroup& group, float t) override { group.SetAlpha(AlphaCurve.Evaluate(t)); }
};

class TweenSpriteAlpha : public TweenOf<SpriteRenderer> {
    DESCRIBED(TweenSpriteAlpha, TweenBase)
public:
    Curve SpriteAlphaCurve = Straight();

private:
    void Apply(SpriteRenderer& sprite, float t) override { sprite.SetAlpha(SpriteAlphaCurve.Evaluate(t)); }
};

class TweenImageAlpha : public TweenOf<Image> {
    DESCRIBED(TweenImageAlpha, TweenBase)

    void Apply(Image& image, float t) override { image.SetAlpha(_imageAlphaCurve.Evaluate(t)); }

    Curve _imageAlphaCurve = Straight();
};

class TweenImageColor : public TweenOf<Image> {
    DESCRIBED(TweenImageColor, TweenBase)
public:
    Curve ImageColorCurve_R = Straight();
    Curve ImageColorCurve_G = Straight();
    Curve ImageColorCurve_B = Straight();
    Curve ImageColorCurve_A = Straight();

private:
    void Apply(Image& image, float t) override;
};

class TweenImageFill : public TweenOf<Image> {
    DESCRIBED(TweenImageFill, TweenBase)
public:
    void SetStartAndEndValues(float startValue, float endValue);

    Curve ImageFillCurve = Straight();

private:
    void Apply(Image& image, float t) override { image.SetFillAmount(ImageFillCurve.Evaluate(t)); }
};

/// Shows its sprites in turn, and none where the curve reaches 1.
class TweenImageFlipbook : public TweenOf<Image> {
    DESCRIBED(TweenImageFlipbook, TweenBase)
public:
    Curve ImageIndexCurve = Straight();
    std::vector<Ptr<Sprite>> Sprites;

private:
    void Awake() override;
    void Apply(Image& image, float t) override;
};

class TweenRawImageUVRect : public TweenOf<RawImage>, public TweenEnds<Rect> {
    DESCRIBED(TweenRawImageUVRect, TweenBase)
public:
    TweenRawImageUVRect() : TweenEnds({0, 0, 1, 1}, {0, 0, 1, 1}) {}

    Curve PositionCurve = Straight();
    Curve SizeCurve = Straight();

private:
    void Apply(RawImage& image, float t) override;
};

class TweenSliderValue : public TweenBase, public TweenEnds<float> {
    DESCRIBED(TweenSliderValue, TweenBase)
public:
    TweenSliderValue() : TweenEnds(0, 1) {}

    Ref<Slider> TargetSlider() const { return _targetSlider; }
    void SetTargetSlider(const Ref<Slider>& slider) { _targetSlider = slider; }
    void UpdateTween(float clipTime) override;

private:
    Ref<Slider> _targetSlider;
    Curve _timingCurve = Straight();
    bool _useNormalizedValue = false;
};

/// Drives a described number of any component. In a template, the target is the first component of the named object
/// that has the property.
class TweenNumericProperty : public TweenBase, public TweenEnds<float> {
    DESCRIBED(TweenNumericProperty, TweenBase)
public:
    TweenNumericProperty() : TweenEnds(0, 1) {}

    void UpdateTween(float clipTime) override;

private:
    void Awake() override;

    Ref<Component> _targetComponent;
    std::string _propertyName;
    Curve _timingCurve = SlowLine();
    const FieldInfo* _property = nullptr;
};

} // namespace velmora
