#pragma once

#include "core/interfaces/ITargetable.h"
#include "engine/core/Curve.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

/// Maps its controller's clip time to one property. The controller is the nearest one at or above its object.
class TweenBase : public Component {
    DESCRIBED(TweenBase, Component)
public:
    Ref<TweenController> ParentController() const { return _controller; }
    void SetParentController(const Ref<TweenController>& controller);
    /// Updates the tween if the controller's time lies in its window.
    void FollowClip(float clipTime);
    /// `clipTime` runs from 0 to 1 over the tween's window, and may lie outside.
    virtual void UpdateTween(float /*clipTime*/) {}

    /// The tween's window on the controller's time.
    float DelayAnim = 0;
    float EndTime = 1;
    bool AlwaysEvaluate = false;

protected:
    void Awake() override;
    void OnDestroy() override;

    static Curve Straight() { return Curve::Linear(0, 0, 1, 1); }
    static Curve SlowLine() { return Curve::Linear(0.1f, 0.1f, 1, 1); }

private:
    Ref<TweenController> _controller;
    Ref<TweenController> _controllerOverride;
};

/// A tween of a component on its own object, which it finds when it awakens and leaves alone when there is none.
template <class Driven>
class TweenOf : public TweenBase {
public:
    void UpdateTween(float clipTime) final {
        if (_driven) {
            Apply(*_driven, clipTime);
        }
    }

protected:
    virtual void Apply(Driven& driven, float t) = 0;

    void Awake() override {
        TweenBase::Awake();
        if (!_driven) {
            _driven = GetComponent<Driven>();
        }
    }

    Ref<Driven> _driven;
};

/// The start and end of a tween, for code to set.
template <class T>
class TweenEnds : public ITargetable<T> {
public:
    explicit TweenEnds(T source = {}, T target = {}) : _source(source), _target(target) {}

    T Source() const override { return _source; }
    void SetSource(T source) override { _source = source; }
    T Target() const override { return _target; }
    void SetTarget(T target) override { _target = target; }

protected:
    T Between(float fraction) const { return LerpUnclamped(_source, _target, fraction); }

    T _source;
    T _target;
};

} // namespace velmora
