/*
 * Runs each task on a detached thread and tracks outstanding work and running threads under one
 * mutex. Launch raises both counts before the thread starts, so a wait begun right after it cannot
 * miss the task. The thread lowers them when done, which wakes WaitForAll and JoinAll.
 */
#include "engine/core/Task.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmora {

namespace {

struct Counts {
    std::mutex mutex;
    std::condition_variable changed;
    int pending = 0;
    int threads = 0;

    void Add(int& count, int amount) {
        std::lock_guard lock(mutex);
        count += amount;
        changed.notify_all();
    }
};

// Never freed: a detached thread may still be leaving Add while the process ends.
Counts& counts = *new Counts;

} // namespace

PendingWork::PendingWork() {
    counts.Add(counts.pending, 1);
}

PendingWork::~PendingWork() {
    counts.Add(counts.pending, -1);
}

int PendingWork::Count() {
    std::lock_guard lock(counts.mutex);
    return counts.pending;
}

bool PendingWork::WaitForAll(double limitSeconds) {
    std::unique_lock lock(counts.mutex);
    return counts.changed.wait_for(lock, std::chrono::duration<double>(limitSeconds),
                                   [] { return counts.pending == 0; });
}

void TaskBase::ThrowIfFailed() const {
    Wait();
    if (_error) {
        std::rethrow_exception(_error);
    }
    if (_skipped) {
        throw std::runtime_error("The task was canceled");
    }
}

void TaskBase::JoinAll() {
    std::unique_lock lock(counts.mutex);
    counts.changed.wait(lock, [] { return counts.threads == 0; });
}

void TaskBase::Launch(std::function<void()> work) {
    counts.Add(counts.threads, 1);
    // `self` keeps the task alive even if the caller drops its Ptr at once.
    std::thread([self = Ptr(this), work = std::move(work), pending = std::make_unique<PendingWork>()]() mutable {
        try {
            // Read once; a later Cancel does not stop the work.
            self->_skipped = self->_cancelRequested;
            if (!self->_skipped) {
                work();
            }
        } catch (...) {
            self->_error = std::current_exception();
        }
        // Frees what the work captured before any waiter goes on.
        work = nullptr;
        // Set after the result, `_error` and `_skipped`, which other threads may read only once
        // this is true.
        self->_completed = true;
        self->_completed.notify_all();
        self = nullptr;
        pending.reset();
        // Comes last, so JoinAll returns only after the task has been let go.
        counts.Add(counts.threads, -1);
    }).detach();
}

} // namespace velmora
