#pragma once

#include "engine/particles/ParticleSystem.h"
#include "ui/tweens/TweenBase.h"

// Tweens that do something at one moment, and the two components that let a clip's events do the like.

namespace velmora {

NAMED_ENUM(TweenEventDirection, Both, Forward, Backwards);
/// Once is armed again by a reset, OncePerEnable also by being enabled.
NAMED_ENUM(TweenEventRepeatMode, Always, Once, OncePerEnable);

/// Raises an event when the clip time crosses its trigger time. A reset's jump back is no crossing.
class TweenEvent : public TweenBase {
    DESCRIBED(TweenEvent, TweenBase)
public:
    using Direction = TweenEventDirection;
    using RepeatMode = TweenEventRepeatMode;

    void UpdateTween(float clipTime) override;
    BoundEvent<>& TriggeredEvent() { return _triggeredEvent; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnControllerReset();
    bool Crosses(float from, float to) const;

    float _triggerTime = 0;
    Direction _direction = Direction::Both;
    RepeatMode _repeatMode = RepeatMode::Always;
    BoundEvent<> _triggeredEvent;
    BoundEvent<> _onReset;
    float _previousClipTime = 0;
    bool _triggered = false;
    bool _resetting = false;
};

/// Removes its object at the end: into the shared pool when it has a key there and room, else for good.
class TweenDestroy : public TweenBase {
    DESCRIBED(TweenDestroy, TweenBase)
public:
    void UpdateTween(float clipTime) override;

private:
    std::string _poolingPrefabName;
    int _poolingLimit = 5;
};

/// Plays its particles once a pass.
class TweenParticleSystem : public TweenOf<ParticleSystem> {
    DESCRIBED(TweenParticleSystem, TweenBase)
public:
    float TriggerTime = 0;

private:
    void Apply(ParticleSystem& particles, float t) override;

    bool _alreadyPlayed = false;
};

/// Starts and stops effects by their index.
class SimpleAnimEventPS : public Component {
    DESCRIBED(SimpleAnimEventPS, Component)
public:
    void PlayEffect(int effectIndex) { TargetEffect.at(effectIndex)->Play(); }
    void StopEffect(int effectIndex) { TargetEffect.at(effectIndex)->Stop(); }

    std::vector<Ref<ParticleSystem>> TargetEffect;
};

/// Passes one call on to any number of listeners.
class EventListForwarder : public Component {
    DESCRIBED(EventListForwarder, Component)
public:
    void SendEvent() { _event.Invoke(); }

private:
    BoundEvent<> _event;
};

} // namespace velmora
