/*
 * Moves a displayed integer towards a target frame by frame, or sets it at once. SetTextValue
 * stores the target and starts Animate if none is running; the loop rereads the target in each
 * frame, so a new value redirects it without a restart.
 */
#include "ui/text/AnimatedNumberFontController.h"

#include "app/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void AnimatedNumberFontController::SetTextValue(int value, bool animate) {
    _targetValue = value;
    if (_animating.IsRunning())
        return;
    if (animate && GetGameObject()->ActiveInHierarchy()) {
        _animating = StartCoroutine(Animate());
        return;
    }
    _currentValue = value;
    ShowValue();
}

void AnimatedNumberFontController::Reset() {
    _animating.Stop();
}

Routine AnimatedNumberFontController::Animate() {
    // What is too little for a whole step in one frame carries over to the next.
    float progress = 0;
    while (_currentValue != _targetValue) {
        co_yield WaitForEndOfFrame();
        progress += Time::DeltaTime() * _animationSpeed * static_cast<float>(_step);
        const int64_t step = std::max(FloorToInt(progress), 0);
        progress -= static_cast<float>(step);
        // Limiting the target to one step either side of the current value counts both up and down
        // without overshoot: from 7 towards 10 with a step of 5, it lands on 10. The 64-bit bounds
        // cannot overflow near the limits of int.
        _currentValue = static_cast<int>(std::clamp<int64_t>(_targetValue, _currentValue - step, _currentValue + step));
        ShowValue();
    }
}

void AnimatedNumberFontController::ShowValue() {
    _fontController->SetText(LocalizationManager::Instance().GetStringForNumber(_currentValue));
}

DESCRIBE(AnimatedNumberFontController) {
    FIELD(_fontController);
    FIELD(_animationSpeed);
    FIELD(_step);
    FIELD(_currentValue);
    FIELD(_targetValue);
}

} // namespace velmora
