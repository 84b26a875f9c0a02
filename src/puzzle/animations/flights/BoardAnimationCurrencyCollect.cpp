/*
 * Flies a picture to a counter that may only come into place once the flight begins. Run waits,
 * calls the start action, requests the picture, and only then aims, flies and lands.
 */
#include "puzzle/animations/flights/BoardAnimationCurrencyCollect.h"

#include "puzzle/animations/AnimationSteps.h"

namespace velmora {

Ref<BoardAnimationCurrencyCollect>
BoardAnimationCurrencyCollect::Create(Vec3 startPosition, const Ref<RectTransform>& flyTarget, float delay,
                                      const std::string& templatePath, const std::string& imagePath,
                                      const Action<>& startAction, const Action<>& completionAction, float duration) {
    const auto flight = CreateCarrier<BoardAnimationCurrencyCollect>("BoardAnimationVIPTicketCollect", startPosition);
    // The target, the delay and the completion action are only stored here; Run hands them to Aim
    // later. Until then the base class has no completion handler to call.
    flight->_resourceView = flyTarget;
    flight->_delay = delay;
    flight->_templatePath = templatePath;
    flight->FlyingImageName = imagePath;
    flight->_startAction = startAction;
    flight->_completionAction = completionAction;
    flight->_animationDuration = duration;
    return flight;
}

Routine BoardAnimationCurrencyCollect::Run() {
    co_yield WaitForSeconds(_delay);
    _startAction.InvokeIfSet();
    co_yield RequestPicture(_templatePath);

    // Only now, since the start action may have moved the target.
    Aim(_resourceView, _delay, _completionAction);
    if (CanFly()) {
        _picture->Show(_resourceView, PictureSize());
        _picture->BringToFront();
        // Swell brings the picture back to its normal size at the end.
        co_yield FlyAlongCurve(_animationDuration, &Swell);
    }
    Land();
}

} // namespace velmora
