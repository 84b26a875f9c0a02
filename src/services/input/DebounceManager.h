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
    /// The press read on through a view that takes a tap anywhere, such as a story. Once the view has gone the pause
    /// lasts until the finger has rested for `kReadOnRhythm`, however often it pressed meanwhile: a player who taps
    /// through a story goes on tapping for a moment after its end, and those taps set nothing off under it. It never
    /// lasts past `kReadOnLimit` after the view went, so that a finger that never rests is not shut out for good.
    void HoldWhileTapsGoOn(const Ref<GameObject>& view);
    bool HasDelayElapsed() const;
    /// The view held by `HoldWhileTapsGoOn` has gone and the taps that read it still go on.
    bool ReadingOnPastTheView() const;

    /// Longer than the pause between the taps of a player who reads through a story.
    static constexpr double kReadOnRhythm = 0.6;
    /// Longer than a reader's taps run on past a story's end.
    static constexpr double kReadOnLimit = 3.0;

    /// In seconds of game time.
    float DebounceDelay() const { return _baseDebounceDelay; }
    void SetDebounceDelay(float seconds) { _baseDebounceDelay = seconds; }
    float DevicePerformanceScalar() const { return 1; }

private:
    void Update() override;

    float _baseDebounceDelay = 0.3f;
    double _lastTouchUpTime = 0;
    /// The view that the last press came from, held by `EndWhenGone`; empty when the press named none.
    Ref<GameObject> _pressedView;
    bool _endsWithView = false;
    /// The view read on by taps, held by `HoldWhileTapsGoOn`, and the last time a finger lifted since.
    Ref<GameObject> _readOnView;
    bool _holdsWhileTapsGoOn = false;
    /// The buttons were told once the view had gone.
    bool _toldButtons = false;
    double _lastLiftTime = 0;
    /// When the held view was first seen gone; below 0 while it stands.
    double _viewGoneTime = -1;
    Signal<> _debounceEvents;
};

} // namespace velmora
