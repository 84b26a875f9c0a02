/*
 * Runs a routine on a shared component and reports how it ended. Starting launches a driver that
 * steps the wrapped routine and passes on whatever it waits for. Stopping only sets flags; the
 * driver sees them when it next resumes, and then makes the callbacks.
 */
#include "core/routines/CoroutineHelper.h"

namespace velmora {

/// Ends the run however it is left, by an exception too, so that nobody waits for it for ever.
class CoroutineHelper::RunScope {
public:
    explicit RunScope(CoroutineHelper& helper) : _helper(helper) {}
    RunScope(const RunScope&) = delete;

    // Lets go of those who wait on the helper, and stops the wrapped routine if it was left
    // halfway.
    ~RunScope() {
        _helper._running = false;
        _helper._coroutine.Stop();
    }

private:
    CoroutineHelper& _helper;
};

Ptr<CoroutineHelper> CoroutineHelper::StartCoroutine(Routine coroutine, CoroutineHelperFinished coroutineFinished,
                                                     bool manualStart) {
    Ptr<CoroutineHelper> helper = New<CoroutineHelper>(coroutine, std::move(coroutineFinished));
    if (!manualStart) {
        helper->Start();
    }
    return helper;
}

Ptr<CoroutineHelper> CoroutineHelper::DoAfterDelay(float delay, CoroutineHelperFinished callback) {
    return StartCoroutine(WaitForSeconds(std::max(delay, 0.f)), std::move(callback));
}

Ptr<CoroutineHelper> CoroutineHelper::WaitOneFrame(Action<> callback) {
    return StartCoroutine(WaitOneFrameCoroutine(std::move(callback)));
}

Routine CoroutineHelper::WaitForSeconds(float delay) {
    // The qualifier is needed: the bare name would find this very method instead of the engine's
    // wait.
    co_yield velmora::WaitForSeconds(delay);
}

Routine CoroutineHelper::DoAfterDelayCoroutine(float delay, Action<> callback) {
    co_yield velmora::WaitForSeconds(delay);
    callback.InvokeIfSet();
}

Routine CoroutineHelper::WaitOneFrameCoroutine(Action<> callback) {
    co_yield NextFrame();
    callback.InvokeIfSet();
}

CoroutineHelper::CoroutineHelper(Routine coroutine, CoroutineHelperFinished coroutineFinished)
    : _coroutine(coroutine), _coroutineFinished(std::move(coroutineFinished)) {}

void CoroutineHelper::Start() {
    if (_running || _manualStop || !_coroutine) {
        return;
    }
    // Must be set before the driver starts, as its loop ends as soon as this is false.
    _running = true;
    FrameRoutineManager::Instance().StartCoroutine(Drive());
}

void CoroutineHelper::Stop() {
    // This is not cleared again, so a stopped helper cannot be restarted.
    _manualStop = true;
    _running = false;
}

Routine CoroutineHelper::Drive() {
    // The scope belongs to the loop, so the run has already ended when the callbacks below are
    // made: they find the helper no longer running. An exception skips them but still ends the
    // run.
    for (RunScope scope(*this); _running;) {
        if (_paused) {
            co_yield NextFrame();
        } else if (_coroutine.Step()) {
            co_yield _coroutine.Current();
        } else {
            break;
        }
    }
    _coroutineFinished.InvokeIfSet(_manualStop);
    CoroutineFinished.Invoke(_manualStop);
}

DESCRIBE(FrameRoutineManager) {}

} // namespace velmora
