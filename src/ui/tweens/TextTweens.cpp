#include "ui/tweens/TextTweens.h"

#include "app/localization/LocalizationManager.h"

namespace velmora {

namespace {

std::string Written(float value, const TextFormatter& formatter) {
    return formatter ? formatter(RoundToInt(value)) : Concat(RoundToInt(value));
}

} // namespace

void TweenTextAlpha::Apply(FontController& label, float t) {
    label.SetColor(label.GetColor().WithAlpha(AlphaCurve.Evaluate(t)));
}

void TweenTextColor::Awake() {
    TweenOf::Awake();
    _defaultColor = _driven ? _driven->GetColor() : Color::White();
}

void TweenTextColor::Apply(FontController& label, float t) {
    label.SetColor(Lerp(_defaultColor, TargetColor, t).WithAlpha(label.GetColor().a));
}

void TweenTextIntValue::SetStartAndEndValues(int start, int end) {
    IntCurve = Curve::Linear(0, static_cast<float>(start), 1, static_cast<float>(end));
}

void TweenTextIntValue::Apply(FontController& label, float t) {
    label.SetText(Written(IntCurve.Evaluate(t), _formatter));
}

void TweenTextNumber::UpdateTween(float clipTime) {
    if (!_text) {
        Log::Warning("FontController not assigned to TweenTextNumber.");
        return;
    }
    const float value = Lerp(static_cast<float>(_source), static_cast<float>(_target), _curve.Evaluate(clipTime));
    const std::string number = Written(value, textFormatter);
    _text->SetText(_appStringKey.empty()
                       ? number
                       : LocalizationManager::Instance().GetStringWithBackup(_appStringKey, number, false));
}

DESCRIBE(TweenTextAlpha) {
    FIELD(AlphaCurve);
}

DESCRIBE(TweenTextColor) {
    FIELD(TargetColor);
}

DESCRIBE(TweenTextIntValue) {
    FIELD(IntCurve);
}

DESCRIBE(TweenTextNumber) {
    FIELD(_text);
    FIELD(_curve);
    FIELD(_source);
    FIELD(_target);
    FIELD(_appStringKey);
}

} // namespace velmora
