#pragma once

#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenBase.h"

// Tweens of a label's colour and of the number that it shows. Halves round to the even number.

namespace velmora {

using TextFormatter = Delegate<std::string(int)>;

class TweenTextAlpha : public TweenOf<FontController> {
    DESCRIBED(TweenTextAlpha, TweenBase)
public:
    Curve AlphaCurve = Straight();

private:
    void Apply(FontController& label, float t) override;
};

/// From the label's colour at waking. It leaves the opacity to other tweens.
class TweenTextColor : public TweenOf<FontController> {
    DESCRIBED(TweenTextColor, TweenBase)
public:
    Color TargetColor = Color::Black();

private:
    void Awake() override;
    void Apply(FontController& label, float t) override;

    Color _defaultColor;
};

/// Shows its curve's value.
class TweenTextIntValue : public TweenOf<FontController> {
    DESCRIBED(TweenTextIntValue, TweenBase)
public:
    void SetStartAndEndValues(int start, int end);
    void SetTextFormatter(TextFormatter formatter) { _formatter = std::move(formatter); }

    Curve IntCurve = Straight();

private:
    void Apply(FontController& label, float t) override;

    TextFormatter _formatter;
};

/// Counts from its source to its target, and never past either.
class TweenTextNumber : public TweenBase, public TweenEnds<int> {
    DESCRIBED(TweenTextNumber, TweenBase)
public:
    void UpdateTween(float clipTime) override;

    TextFormatter textFormatter;

private:
    Ref<FontController> _text;
    Curve _curve = Straight();
    std::string _appStringKey;
};

} // namespace velmora
