/*
 * Turns tween progress into a reveal percentage through a curve: a curve value of 0.25 shows 25
 * percent.
 */
#include "ui/text/effects/TweenTextReveal.h"

namespace velmora {

void TweenTextReveal::Awake() {
    TweenOf::Awake();
    _driven->ShouldAutoUpdate = false;
}

void TweenTextReveal::Apply(TextReveal& reveal, float t) {
    reveal.SetRevealPercentage(_curve.Evaluate(t) * 100);
    reveal.RefreshVisibleCharacters();
}

DESCRIBE(TweenTextReveal) {
    FIELD(_curve);
}

} // namespace velmora
