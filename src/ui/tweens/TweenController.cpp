/*
 * Moves a clip time between 0 and 1 and hands each new value down. In a frame's Update, the
 * duration turns the time passed into a step, Advance applies it by style, SetClipTime clamps the
 * result and moves the children, and Complete reports the end of a one-shot. A sequence is a
 * controller too: it splits its own clip time among the controllers it holds.
 */
#include "ui/tweens/TweenController.h"

#include "engine/graphics/Graphics.h"
#include "ui/tweens/TweenBase.h"

namespace velmora {

namespace {

/// The step of a controller without a duration: past either end at once.
constexpr float kWholeClipStep = 2;

} // namespace

void TweenControllerBase::SetClipTime(float time) {
    _clipTime = Clamp01(time);
    if (CanUpdateChildren()) {
        UpdateChildren();
    }
}

void TweenControllerBase::Play(TweenStyle style) {
    _style = style;
    Play();
}

// Handlers run before the fields are cleared, so callbacks which they set are wiped and a pass
// which they start is stopped.
void TweenControllerBase::ResetController() {
    OnResetEvent.Invoke();
    // Emptied before the call, so a handler that resets again does not run it twice.
    std::exchange(_onReset, {}).InvokeIfSet();
    _onReset = _onComplete = _onCompleteCurrentLoop = {};
    Stop();
    SetClipTime(0);
}

void TweenControllerBase::PlayOneShot(Action<> onComplete, Action<> onReset) {
    ResetController();
    PlayOneShotWithoutReset(std::move(onComplete), std::move(onReset));
}

void TweenControllerBase::PlayOneShotWithoutReset(Action<> onComplete, Action<> onReset) {
    _onComplete = std::move(onComplete);
    _onReset = std::move(onReset);
    Play(TweenStyle::Once);
}

void TweenControllerBase::PlayOneShotReverse(Action<> onComplete, Action<> onReset) {
    SetClipTime(1);
    PlayOneShotWithoutReset(std::move(onComplete), std::move(onReset));
    // The call above sets Once, so the reverse style must be written after it.
    _style = TweenStyle::OnceReverse;
}

void TweenControllerBase::SetOnCompleteCurrentLoopCallback(Action<> callback) {
    if (_style == TweenStyle::Loop) {
        _onCompleteCurrentLoop = std::move(callback);
    }
}

void TweenControllerBase::OnEnable() {
    if (_resetOnEnable || _resetAndPlayOnEnable) {
        ResetController();
        // Set after the reset, which stops the controller.
        _play = _resetAndPlayOnEnable;
    }
}

void TweenControllerBase::Update() {
    if (!_play || (Graphics::FramesHeld() && IsIdling())) {
        return;
    }
    const float duration = DurationInSeconds();
    // With a duration of 2 s, a frame of 0.5 s gives a step of 0.25.
    const bool completed = Advance(duration > 0 ? Time::DeltaTime() * (1 / duration) : kWholeClipStep);
    // Advance can leave the time outside the range, say at 1.1. This clamps it and moves the
    // children to the end before Complete tells anyone.
    SetClipTime(_clipTime);
    if (completed) {
        Complete();
    }
}

bool TweenControllerBase::Advance(float step) {
    const bool backwards = _style == TweenStyle::OnceReverse || (_style == TweenStyle::PingPong && _flip);
    _clipTime += backwards ? -step : step;
    // Landing exactly on 0 or 1 does not count as past the end; the next step does.
    const bool pastEnd = backwards ? _clipTime < 0 : _clipTime > 1;
    if (_style == TweenStyle::Loop) {
        if (_clipTime >= 1) {
            // Runs for one loop only; a callback set from inside it is kept for the next.
            std::exchange(_onCompleteCurrentLoop, {}).InvokeIfSet();
        }
        // Keeps the overshoot: 1.1 becomes 0.1.
        _clipTime -= std::floor(_clipTime);
        return false;
    }
    if (_style == TweenStyle::PingPong) {
        _flip ^= pastEnd;
        return false;
    }
    _play = !pastEnd;
    return pastEnd;
}

// The callbacks are taken first, so that a pass which they start keeps its own.
void TweenControllerBase::Complete() {
    const Action<> onComplete = std::exchange(_onComplete, {});
    _onReset = {};
    OnCompleteEvent.Invoke();
    onComplete.InvokeIfSet();
}

void TweenController::UpdateChildren() {
    // An index, unlike an iterator, stays usable if a tween changes the list.
    for (size_t i = 0; i < _tweenChildren.size(); ++i) {
        if (const Ref<TweenBase> tween = _tweenChildren[i]) {
            tween->FollowClip(ClipTime());
        }
    }
}

float TweenSequenceController::DurationInSeconds() const {
    float total = 0;
    for (const Ref<TweenControllerBase>& controller : _controllers) {
        total += controller->DurationInSeconds();
    }
    return total;
}

void TweenSequenceController::SetActiveIndex(int index) {
    if (std::exchange(_activeIndex, index) != index) {
        OnActiveTweenControllerChanged.Invoke();
    }
}

void TweenSequenceController::UpdateChildren() {
    const float total = DurationInSeconds();
    float start = 0;
    for (size_t i = 0; i < _controllers.size(); ++i) {
        const float share = total > 0 ? _controllers[i]->DurationInSeconds() / total : 0;
        // Durations of 1 and 3 give shares of 0.25 and 0.75. At clip time 0.5 the first gets 2,
        // clamped to 1, and the second 0.33. One without a share jumps from 0 to 1 once its start
        // is passed; the test for 1 lets it finish at the very end.
        const float local = share > 0 ? (ClipTime() - start) / share : (ClipTime() > start || ClipTime() == 1);
        if (local > 0 && local < 1) {
            SetActiveIndex(static_cast<int>(i));
        }
        _controllers[i]->SetClipTime(local);
        start += share;
    }
}

DESCRIBE(TweenControllerBase) {
    FIELD(_style);
    FIELD(_clipTime);
    FIELD(_play);
    FIELD(_resetOnEnable);
    FIELD(_resetAndPlayOnEnable);
    HANDLER(Stop);
    HANDLER(ResetController);
    HANDLER(PlayInCurrentStyle);
    HANDLER(PlayOnce);
}

DESCRIBE(TweenController) {
    FIELD(_durationInSeconds);
}

DESCRIBE(TweenSequenceController) {
    FIELD(_controllers);
    FIELD(OnActiveTweenControllerChanged);
}

} // namespace velmora
