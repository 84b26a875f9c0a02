#pragma once

#include "ui/text/effects/TextReveal.h"
#include "ui/tweens/TweenBase.h"

namespace velmora {

/// Drives the TextReveal of its object.
class TweenTextReveal : public TweenOf<TextReveal> {
    DESCRIBED(TweenTextReveal, TweenBase)

    void Awake() override;
    void Apply(TextReveal& reveal, float t) override;

    Curve _curve = Straight();
};

} // namespace velmora
