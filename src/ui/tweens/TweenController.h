#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/BoundEvent.h"

namespace velmora {

class TweenBase;

NAMED_ENUM(TweenStyle, Loop, PingPong, Once, OnceReverse);

/// Owns a clip time from 0 to 1 and moves it with game time. The two callbacks of a one-shot belong to that one pass.
class TweenControllerBase : public Component {
    DESCRIBED(TweenControllerBase, Component)
public:
    TweenStyle Style() const { return _style; }
    void SetStyle(TweenStyle style) { _style = style; }
    float ClipTime() const { return _clipTime; }
    /// Moves the children at once.
    void SetClipTime(float time);
    bool CanUpdateChildren() const { return Enabled(); }
    bool IsPlaying() const { return _play; }
    /// Whether it plays round and round with nobody waiting for the end of a pass, as a glow that breathes does. Such
    /// a tween holds still while the window holds its picture.
    bool IsIdling() const {
        return _style == TweenStyle::PingPong || (_style == TweenStyle::Loop && !_onCompleteCurrentLoop);
    }
    virtual float DurationInSeconds() const = 0;
    virtual void SetDurationInSeconds(float seconds) = 0;

    void Play() { _play = true; }
    void Play(TweenStyle style);
    void Stop() { _play = false; }
    /// Leaves it stopped at 0, with no callbacks.
    void ResetController();
    void PlayOneShot(Action<> onComplete = {}, Action<> onReset = {});
    void PlayOneShotWithoutReset(Action<> onComplete = {}, Action<> onReset = {});
    void PlayOneShotReverse(Action<> onComplete = {}, Action<> onReset = {});
    void SetOnCompleteCallback(Action<> callback) { _onComplete = std::move(callback); }
    /// Ignored unless the style is Loop.
    void SetOnCompleteCurrentLoopCallback(Action<> callback);

    Signal<> OnCompleteEvent;
    Signal<> OnResetEvent;

protected:
    virtual void UpdateChildren() = 0;

private:
    void OnEnable() override;
    void Update() override;
    void OnAnimationApplied() override { SetClipTime(_clipTime); }
    /// True when this step has ended a one-shot.
    bool Advance(float step);
    void Complete();
    void PlayInCurrentStyle() { Play(); }
    void PlayOnce() { PlayOneShot(); }

    TweenStyle _style = TweenStyle::Loop;
    float _clipTime = 0;
    bool _play = false;
    bool _resetOnEnable = false;
    bool _resetAndPlayOnEnable = false;
    bool _flip = false;
    Action<> _onComplete;
    Action<> _onReset;
    Action<> _onCompleteCurrentLoop;
};

/// Drives the tweens on and under its object.
class TweenController : public TweenControllerBase {
    DESCRIBED(TweenController, TweenControllerBase)
public:
    float DurationInSeconds() const override { return _durationInSeconds; }
    void SetDurationInSeconds(float seconds) override { _durationInSeconds = seconds; }
    void RegisterChild(const Ref<TweenBase>& child) { _tweenChildren.push_back(child); }
    void UnregisterChild(const Ref<TweenBase>& child) { std::erase(_tweenChildren, child); }

private:
    void UpdateChildren() override;

    std::vector<Ref<TweenBase>> _tweenChildren;
    float _durationInSeconds = 1;
};

/// Drives other controllers one after another, each for its own duration.
class TweenSequenceController : public TweenControllerBase {
    DESCRIBED(TweenSequenceController, TweenControllerBase)
public:
    float DurationInSeconds() const override;
    void SetDurationInSeconds(float) override {}
    void RegisterChild(const Ref<TweenControllerBase>& child) { _controllers.push_back(child); }
    void UnregisterChild(const Ref<TweenControllerBase>& child) { std::erase(_controllers, child); }
    int ActiveIndex() const { return _activeIndex; }
    void SetActiveIndex(int index);

    BoundEvent<> OnActiveTweenControllerChanged;

private:
    void UpdateChildren() override;

    std::vector<Ref<TweenControllerBase>> _controllers;
    int _activeIndex = 0;
};

} // namespace velmora
