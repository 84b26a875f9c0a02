#pragma once

#include "engine/scene/Routine.h"

namespace velmora {

/// An action that runs at most once: either at once, or after a delay in game time.
class DelayedAction : public Object {
public:
    DelayedAction(Action<> action, float delay) : _action(std::move(action)), _delay(delay) {}

    /// A routine for the caller to start on a component of its own; the action is dropped if that goes first.
    static Routine PerformDelayedAction(Action<> action, float delay);

    void Process();
    Routine ProcessAfterDelay();

    const Action<>& GetAction() const { return _action; }
    float Delay() const { return _delay; }
    bool WasStarted() const { return _wasStarted; }

private:
    Action<> _action;
    float _delay;
    bool _wasStarted = false;
};

} // namespace velmora
