/*
 * Shows the time left until a stored deadline and reports each tick and the end through callbacks.
 * SetupCountdown turns a duration into that deadline; RestartCountdown, called from there or on
 * enabling, starts the CountdownUpdate loop. Disabling stops the loop but keeps the deadline, so
 * enabling again resumes with the time that really remains.
 */
#include "ui/text/CountdownLabel.h"

#include "engine/scene/GameObject.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

CountdownLabel::CountdownLabel() : TimeFormatter(&TimeUtils::FormatInHMS) {}

Ref<FontController> CountdownLabel::Label() {
    if (!_label)
        _label = GetComponent<FontController>();
    return _label;
}

void CountdownLabel::SetupCountdown(int64_t totalSeconds, OnCountingDown onCountingDown,
                                    OnCountdownComplete onComplete) {
    if (onCountingDown)
        _onCountingDownCallback = std::move(onCountingDown);
    if (onComplete)
        _onCountdownCompleteCallback = std::move(onComplete);
    _targetTime = TimeUtils::Now() + totalSeconds;
    if (Enabled())
        RestartCountdown();
}

void CountdownLabel::SetupCountdown(int64_t totalSeconds, TimeFormatDelegate formatter, OnCountingDown onCountingDown,
                                    OnCountdownComplete onComplete) {
    // Set before the countdown starts, so that its first text already uses the new format.
    if (formatter)
        TimeFormatter = std::move(formatter);
    SetupCountdown(totalSeconds, std::move(onCountingDown), std::move(onComplete));
}

void CountdownLabel::SetStaticText(std::string_view text) {
    if (IsDestroyed())
        return;
    // A loop left running would overwrite the static text at its next tick.
    StopCountdown();
    Label()->SetText(text);
}

void CountdownLabel::StopCountdown() {
    if (IsDestroyed())
        return;
    StopAllCoroutines();
    _targetTime = 0;
    _onCountingDownCallback = nullptr;
    _onCountdownCompleteCallback = nullptr;
}

void CountdownLabel::RestartCountdown() {
    if (_targetTime == 0 || !GetGameObject()->ActiveInHierarchy())
        return;
    // A deadline that passed in the meantime, such as while the object was inactive, reports
    // completion at once and leaves the label's text alone.
    if (_targetTime - TimeUtils::Now() < 1) {
        _onCountdownCompleteCallback.InvokeIfSet();
        return;
    }
    // Two loops at once would double the ticks.
    StopAllCoroutines();
    StartCoroutine(CountdownUpdate());
}

void CountdownLabel::DestroyIfNecessary() {
    if (DestroyAfterUse)
        Destroy(Ref<Component>(this));
}

void CountdownLabel::OnDisable() {
    StopAllCoroutines();
    DestroyIfNecessary();
}

Routine CountdownLabel::CountdownUpdate() {
    while (true) {
        // Taken from the clock in each pass, so late wake-ups do not add up. The upper bound makes
        // the cast to int fit, and the lower one turns an overrun into the 0 that ends the loop.
        const auto remaining = static_cast<int>(std::clamp<int64_t>(_targetTime - TimeUtils::Now(), 0, INT32_MAX));
        Label()->SetText(TimeFormatter(remaining));
        _onCountingDownCallback.InvokeIfSet(remaining);
        if (remaining == 0)
            break;
        co_yield WaitForSeconds(1);
    }
    // Cleared before the callback, so that a countdown which the callback sets up keeps its own
    // deadline.
    _targetTime = 0;
    _onCountdownCompleteCallback.InvokeIfSet();
    DestroyIfNecessary();
}

DESCRIBE(CountdownLabel) {
    FIELD(DestroyAfterUse);
}

} // namespace velmora
