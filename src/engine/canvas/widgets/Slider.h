#pragma once

#include "engine/canvas/widgets/TrackControl.h"

namespace velmora {

/// A value between two limits, shown by a fill, a handle or both. Without a handle it is a meter and ignores the
/// pointer. A fill that is a filled image is cut to the value; any other is stretched to it by its anchors.
class Slider : public TrackControl {
    DESCRIBED(Slider, TrackControl)

public:
    Slider();

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    /// The value as a fraction of the way from the minimum to the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Ref<RectTransform> FillRect() const { return _fill; }
    void SetFillRect(const Ref<RectTransform>& fill);

    bool TakesPointer() const override;

protected:
    float Constrain(float value) const override;
    void ShowValue() override;
    void MoveHandleTo(float fraction) override;

private:
    void ShowFill(float fraction);

    Ref<RectTransform> _fill;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
};

} // namespace velmora
