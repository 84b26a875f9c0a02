/*
 * Maps a value between two limits to a fraction of the track and back. Changing a limit or the
 * rounding sends the current value through SetValue again, so it is constrained, shown and, if it
 * moved, announced. ShowValue puts the fraction on the fill and the handle, and MoveHandleTo turns
 * a pointer's fraction into a value.
 */
#include "engine/canvas/widgets/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

namespace velmora {

Slider::Slider() {
    SetGreyWhenDisabled(false);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(GetValue());
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(GetValue());
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(GetValue());
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero, so they show as 0, as crossed ones do.
    return _maxValue > _minValue ? (GetValue() - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(std::lerp(_minValue, _maxValue, fraction));
}

void Slider::SetFillRect(const Ref<RectTransform>& fill) {
    _fill = fill;
    ShowValue();
}

bool Slider::TakesPointer() const {
    return static_cast<bool>(HandleRect());
}

float Slider::Constrain(float value) const {
    // The minimum is applied last, so limits that cross while they are set one by one still give
    // an answer: 2 and 1 give 2, where std::clamp would be undefined.
    const float limited = std::max(_minValue, std::min(value, _maxValue));
    return _wholeNumbers ? std::round(limited) : limited;
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (_fill) {
        ShowFill(fraction);
    }
    if (const Ref<RectTransform> handle = HandleRect()) {
        AnchorAlongTrack(*handle, fraction, fraction);
    }
}

void Slider::MoveHandleTo(float fraction) {
    if (HandleRect()) {
        SetNormalizedValue(fraction);
    }
}

void Slider::ShowFill(float fraction) {
    const Ref<Image> image = _fill->GetComponent<Image>();
    if (image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(fraction);
    } else {
        AnchorAlongTrack(*_fill, 0, fraction);
    }
}

DESCRIBE(Slider) {
    NAMED_FIELD("min", _minValue);
    NAMED_FIELD("max", _maxValue);
    OPTIONAL_FIELD(_wholeNumbers);
    OPTIONAL_FIELD(_fill);
    NAMED_PROPERTY("value", GetValue, SetValueWithoutNotify);
}

} // namespace velmora
