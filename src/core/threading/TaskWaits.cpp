/*
 * Turns tasks on other threads into waits for a routine by polling their completion. WaitForTask
 * and RunAsyncAndWait both end up in WaitForTasks, and ReportIfFinished does the logging for every
 * path.
 */
#include "core/threading/TaskWaits.h"

#include "engine/core/Log.h"

namespace velmora {

namespace {

bool ReportIfFinished(const Ptr<TaskBase>& task) {
    if (!task->IsCompleted()) {
        return false;
    }
    if (task->IsCanceled()) {
        Log::Error("Task was canceled");
    } else {
        Guarded([&] { task->ThrowIfFailed(); }, "a task");
    }
    return true;
}

} // namespace

bool ReportIfAllFinished(const std::vector<Ptr<TaskBase>>& tasks) {
    if (!std::ranges::all_of(tasks, [](const Ptr<TaskBase>& task) { return task->IsCompleted(); })) {
        return false;
    }
    // Nothing is logged until all are done, so a caller that gets false can pass the same tasks to
    // WaitForTasks without logging them twice.
    std::ranges::for_each(tasks, ReportIfFinished);
    return true;
}

Wait WaitForTask(Ptr<TaskBase> task) {
    return WaitForTasks({std::move(task)});
}

Wait WaitForTasks(std::vector<Ptr<TaskBase>> tasks) {
    return WaitUntil([tasks = std::move(tasks)]() mutable {
        // Erasing a task as it is reported keeps it from being logged again at the next poll.
        std::erase_if(tasks, ReportIfFinished);
        return tasks.empty();
    });
}

Wait RunAsyncAndWait(std::function<void()> action) {
    return WaitForTask(RunTask(std::move(action)));
}

} // namespace velmora
