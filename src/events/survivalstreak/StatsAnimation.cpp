/*
 * Runs a number in a text from one value to another by setting up the tween before playing it
 * once.
 */
#include "events/survivalstreak/StatsAnimation.h"

#include "app/localization/LocalizationManager.h"
#include "ui/tweens/TextTweens.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

void StatsAnimation::Play(const std::string& locKey, int source, int target, int staticVal) {
    _numberTween->SetSource(source);
    _numberTween->SetTarget(target);
    // Captured by copy, since the formatter can be called after Play has returned.
    _numberTween->textFormatter = [locKey, staticVal](int value) { return Localize(locKey, value, staticVal); };
    _tweenController->PlayOneShot();
}

DESCRIBE(StatsAnimation) {
    FIELD(_tweenController);
    FIELD(_numberTween);
}

} // namespace velmora
