#include "ui/tweens/GraphicTweens.h"

#include "ui/images/NGEAssetRegistry.h"

namespace velmora {

void TweenImageColor::Apply(Image& image, float t) {
    image.SetColor({ImageColorCurve_R.Evaluate(t), ImageColorCurve_G.Evaluate(t), ImageColorCurve_B.Evaluate(t),
                    ImageColorCurve_A.Evaluate(t)});
}

void TweenImageFill::SetStartAndEndValues(float startValue, float endValue) {
    ImageFillCurve = Curve::Linear(0, startValue, 1, endValue);
}

void TweenImageFlipbook::Awake() {
    TweenOf::Awake();
    for (Ptr<Sprite>& sprite : Sprites) {
        sprite = NGEAssetRegistry::ForThisEconomy(sprite);
    }
}

void TweenImageFlipbook::Apply(Image& image, float t) {
    const int index = FloorToInt(ImageIndexCurve.Evaluate(t) * static_cast<float>(Sprites.size()));
    image.SetSprite(index >= 0 && index < std::ssize(Sprites) ? Sprites[index] : nullptr);
}

void TweenRawImageUVRect::Apply(RawImage& image, float t) {
    const Vec2 corner = LerpUnclamped(_source.Min(), _target.Min(), PositionCurve.Evaluate(t));
    const Vec2 size = LerpUnclamped(_source.Size(), _target.Size(), SizeCurve.Evaluate(t));
    image.SetUvRect(Rect::FromMinMax(corner, corner + size));
}

void TweenSliderValue::UpdateTween(float clipTime) {
    if (!_targetSlider) {
        return;
    }
    const float value = Between(_timingCurve.Evaluate(clipTime));
    _useNormalizedValue ? _targetSlider->SetNormalizedValue(value) : _targetSlider->SetValue(value);
}

void TweenNumericProperty::Awake() {
    TweenBase::Awake();
    if (!_targetComponent) {
        return;
    }
    std::vector<Ref<Component>> candidates = _targetComponent->GetComponents<Component>();
    candidates.insert(candidates.begin(), _targetComponent);
    for (const Ref<Component>& candidate : candidates) {
        if ((_property = candidate->GetType().FindField(_propertyName))) {
            _targetComponent = candidate;
            return;
        }
    }
}

void TweenNumericProperty::UpdateTween(float clipTime) {
    if (_property && _targetComponent) {
        _property->Set(*_targetComponent, Value(Between(_timingCurve.Evaluate(clipTime))));
    }
}

DESCRIBE(TweenAlphaGroup) {
    FIELD(AlphaCurve);
}

DESCRIBE(TweenSpriteAlpha) {
    FIELD(SpriteAlphaCurve);
}

DESCRIBE(TweenImageAlpha) {
    NAMED_FIELD("_image", _driven);
    FIELD(_imageAlphaCurve);
}

DESCRIBE(TweenImageColor) {
    FIELD(ImageColorCurve_R);
    FIELD(ImageColorCurve_G);
    FIELD(ImageColorCurve_B);
    FIELD(ImageColorCurve_A);
}

DESCRIBE(TweenImageFill) {
    FIELD(ImageFillCurve);
}

DESCRIBE(TweenImageFlipbook) {
    FIELD(ImageIndexCurve);
    FIELD(Sprites);
}

DESCRIBE(TweenRawImageUVRect) {
    FIELD(PositionCurve);
    FIELD(SizeCurve);
    NAMED_FIELD("StartRect", _source);
    NAMED_FIELD("TargetRect", _target);
}

DESCRIBE(TweenSliderValue) {
    OPTIONAL_FIELD(_targetSlider);
    FIELD(_timingCurve);
    FIELD(_source);
    FIELD(_target);
    FIELD(_useNormalizedValue);
}

DESCRIBE(TweenNumericProperty) {
    OPTIONAL_FIELD(_targetComponent);
    FIELD(_propertyName);
    FIELD(_source);
    FIELD(_target);
    FIELD(_timingCurve);
}

} // namespace velmora
