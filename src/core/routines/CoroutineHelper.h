#pragma once

#include "core/events/Singleton.h"
#include "engine/core/Signal.h"

namespace velmora {

/// A handle on a routine that runs on a shared component, and so goes on after whoever started it has gone. The owner
/// keeps the handle to stop it; another routine can yield the handle to wait for it. Pausing and stopping take effect
/// when the routine's present wait is over.
class CoroutineHelper : public WaitCondition {
public:
    /// Told true when the routine was stopped, false when it ran to its end.
    using CoroutineHelperFinished = Action<bool>;

    static Ptr<CoroutineHelper> StartCoroutine(Routine coroutine, CoroutineHelperFinished coroutineFinished = {},
                                               bool manualStart = false);

    /// Calls back after so much game time, even when stopped meanwhile: act only on false.
    static Ptr<CoroutineHelper> DoAfterDelay(float delay, CoroutineHelperFinished callback);
    static Ptr<CoroutineHelper> WaitOneFrame(Action<> callback);

    /// These three are not started; a caller runs them on a component of its own.
    static Routine WaitForSeconds(float delay);
    static Routine DoAfterDelayCoroutine(float delay, Action<> callback);
    static Routine WaitOneFrameCoroutine(Action<> callback);

    /// Does not start it.
    CoroutineHelper(Routine coroutine, CoroutineHelperFinished coroutineFinished);

    /// Runs the first step now. Does nothing once it has been stopped.
    void Start();
    void Stop();
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    bool IsPaused() const { return _paused; }
    bool IsRunning() const { return _running; }

    bool KeepWaiting() override { return _running; }

    /// Raised after the finished callback. A routine that throws reports to neither.
    Signal<bool> CoroutineFinished;

private:
    class RunScope;

    Routine Drive();

    Routine _coroutine;
    CoroutineHelperFinished _coroutineFinished;
    bool _manualStop = false;
    bool _running = false;
    bool _paused = false;
};

/// Hosts the routines of every `CoroutineHelper`.
class FrameRoutineManager : public Singleton<FrameRoutineManager> {
    DESCRIBED(FrameRoutineManager, Component)
};

} // namespace velmora
