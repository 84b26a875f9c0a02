#pragma once

#include "core/events/Singleton.h"
#include "engine/core/Signal.h"

namespace velmora {

/// The pause after a press that buttons, the back button and tappable objects all observe, so that a quick second tap
/// does not set off a second thing.
class DebounceManager : public Singleton<DebounceManager> {
    DESCRIBED(DebounceManager, Component)

public:
    /// The actions are called at every `TouchUp`.
    void AddDebounceEvent(Action<> action) { _debounceEvents += std::move(action); }
    void RemoveDebounceEvent(const Action<>& action) { _debounceEvents -= action; }

    /// Starts the pause.
    void TouchUp();
    bool HasDelayElapsed() const;

    /// In seconds of game time.
    float DebounceDelay() const { return _baseDebounceDelay; }
    void SetDebounceDelay(float seconds) { _baseDebounceDelay = seconds; }
    float DevicePerformanceScalar() const { return 1; }

private:
    float _baseDebounceDelay = 0.3f;
    double _lastTouchUpTime = 0;
    Signal<> _debounceEvents;
};

} // namespace velmora
