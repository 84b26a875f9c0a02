#pragma once

#include "engine/core/Ptr.h"

#include <atomic>
#include <exception>
#include <functional>
#include <optional>

namespace velmora {

/// Marks work on another thread whose result a frame will pick up. A stepped clock does not move while any is
/// outstanding, which makes a run repeatable. Drop it once the result can be seen from the main thread.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) = delete;
    ~PendingWork();

    static int Count();
    /// Blocks until nothing is outstanding or the wall-clock limit passes; true in the first case.
    static bool WaitForAll(double limitSeconds);
};

/// Work that runs on a thread of its own, seen without its result.
class TaskBase : public Object {
public:
    /// True once it has finished in any way.
    bool IsCompleted() const { return _completed; }
    bool IsFaulted() const { return _completed && _error; }
    bool IsCanceled() const { return _completed && _skipped; }
    /// Keeps the work from starting, if it has not yet.
    void Cancel() { _cancelRequested = true; }
    void Wait() const { _completed.wait(false); }
    /// Waits, then throws what the work threw.
    void ThrowIfFailed() const;

    /// Waits for every task's thread to end. The engine does so before it shuts down.
    static void JoinAll();

protected:
    void Launch(std::function<void()> work);

private:
    std::atomic<bool> _completed = false;
    std::atomic<bool> _cancelRequested = false;
    bool _skipped = false;
    std::exception_ptr _error;
};

template <class T = void>
class Task : public TaskBase {
public:
    void Start(std::function<T()> work) {
        Launch([this, work = std::move(work)] { _result = work(); });
    }

    /// Waits for the result; throws what the work threw.
    T& Result() {
        ThrowIfFailed();
        return *_result;
    }

private:
    std::optional<T> _result;
};

template <>
class Task<void> : public TaskBase {
public:
    void Start(std::function<void()> work) { Launch(std::move(work)); }
};

/// Runs `work` on another thread. It must not touch the scene.
template <class F>
auto RunTask(F work) {
    auto task = New<Task<std::invoke_result_t<F&>>>();
    task->Start(std::move(work));
    return task;
}

} // namespace velmora
