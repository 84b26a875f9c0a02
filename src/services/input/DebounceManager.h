#pragma once

#include "core/events/Singleton.h"
#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"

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
    /// The press came from within this view: should the view go from the screen before the pause is over, the pause
    /// ends with it, so that the first tap after a dialog has gone reaches what lay under it. While the view is still
    /// shown the pause holds, and a tap beside a dialog that is still fading out sets nothing off.
    void EndWhenGone(const Ref<GameObject>& view);
    bool HasDelayElapsed() const;

    /// In seconds of game time.
    float DebounceDelay() const { return _baseDebounceDelay; }
    void SetDebounceDelay(float seconds) { _baseDebounceDelay = seconds; }
    float DevicePerformanceScalar() const { return 1; }

private:
    float _baseDebounceDelay = 0.3f;
    double _lastTouchUpTime = 0;
    /// The view that the last press came from, held by `EndWhenGone`; empty when the press named none.
    Ref<GameObject> _pressedView;
    bool _endsWithView = false;
    Signal<> _debounceEvents;
};

} // namespace velmora
