/*
 * Work handed over from other threads waits in one shared queue until the main thread drains it in
 * Update. Awake records which thread that is, and IsMainThread compares against it to choose
 * between running an action at once and queuing it.
 */
#include "core/threading/GameThreadRunner.h"

#include "engine/core/Log.h"

#include <atomic>
#include <thread>

namespace velmora {

namespace {

struct WorkQueue {
    std::mutex mutex;
    std::vector<Action<>> actions;
    /// Lets an idle frame skip the lock.
    std::atomic<bool> isEmpty = true;
    std::atomic<std::thread::id> mainThread;
};

Global<WorkQueue> queue;

} // namespace

bool GameThreadRunner::IsMainThread() {
    // Before Awake the stored id is the default one, which matches no running thread, so the
    // answer is false everywhere.
    return queue->mainThread.load() == std::this_thread::get_id();
}

void GameThreadRunner::RunOnGameThread(Action<> action) {
    if (!action) {
        throw std::invalid_argument("action");
    }
    if (IsMainThread()) {
        action();
        return;
    }
    std::lock_guard lock(queue->mutex);
    queue->actions.push_back(std::move(action));
    queue->isEmpty = false;
}

void GameThreadRunner::ExecutePendingActions() {
    if (queue->isEmpty) {
        return;
    }
    // The batch is taken under the lock but run after its release, so other threads can go on
    // queuing while actions run; what they add waits for the next call.
    std::vector<Action<>> batch;
    {
        std::lock_guard lock(queue->mutex);
        batch.swap(queue->actions);
        queue->isEmpty = true;
    }
    for (const Action<>& action : batch) {
        Guarded(action, "an action queued for the main thread");
    }
}

void GameThreadRunner::Awake() {
    queue->mainThread = std::this_thread::get_id();
}

void GameThreadRunner::Update() {
    ExecutePendingActions();
}

DESCRIBE(GameThreadRunner) {}

} // namespace velmora
