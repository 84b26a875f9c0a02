#include "ui/tweens/ActionTweens.h"

#include "core/pools/ObjectPool.h"

namespace velmora {

void TweenEvent::Awake() {
    TweenBase::Awake();
    ParentController()->OnResetEvent += Bind(this, &TweenEvent::OnControllerReset);
}

void TweenEvent::OnEnable() {
    _triggered &= _repeatMode == RepeatMode::Once;
}

void TweenEvent::OnControllerReset() {
    _triggered = false;
    _resetting = true;
    _onReset.Invoke();
}

void TweenEvent::UpdateTween(float clipTime) {
    const float previous = std::exchange(_previousClipTime, clipTime);
    const bool isArmed = !_triggered || _repeatMode == RepeatMode::Always;
    if (!std::exchange(_resetting, false) && isArmed && Crosses(previous, clipTime)) {
        _triggered = true;
        _triggeredEvent.Invoke();
    }
}

bool TweenEvent::Crosses(float from, float to) const {
    const Direction direction = from < to ? Direction::Forward : Direction::Backwards;
    return !Approximately(from, to) && (_direction == Direction::Both || _direction == direction) &&
           std::min(from, to) <= _triggerTime && _triggerTime <= std::max(from, to);
}

void TweenDestroy::UpdateTween(float clipTime) {
    if (clipTime < 1 || !GetGameObject()->ActiveSelf()) {
        return;
    }
    if (_poolingPrefabName.empty()) {
        Destroy(GetGameObject());
    } else {
        ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(GetGameObject(), _poolingPrefabName, _poolingLimit);
    }
}

void TweenParticleSystem::Apply(ParticleSystem& particles, float t) {
    if (t == 0) {
        _alreadyPlayed = false;
        particles.Stop();
    }
    if (t >= TriggerTime && !std::exchange(_alreadyPlayed, true)) {
        particles.Play();
    }
}

DESCRIBE(TweenEvent) {
    FIELD(_triggerTime);
    FIELD(_direction);
    FIELD(_repeatMode);
    FIELD(_triggeredEvent);
    FIELD(_onReset);
}

DESCRIBE(TweenDestroy) {
    FIELD(_poolingPrefabName);
    FIELD(_poolingLimit);
}

DESCRIBE(TweenParticleSystem) {
    FIELD(TriggerTime);
}

DESCRIBE(SimpleAnimEventPS) {
    FIELD(TargetEffect);
    HANDLER(PlayEffect);
    HANDLER(StopEffect);
}

DESCRIBE(EventListForwarder) {
    FIELD(_event);
    HANDLER(SendEvent);
}

} // namespace velmora
