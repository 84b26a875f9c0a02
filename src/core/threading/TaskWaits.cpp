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

Wait WaitForTask(Ptr<TaskBase> task) {
    return WaitForTasks({std::move(task)});
}

Wait WaitForTasks(std::vector<Ptr<TaskBase>> tasks) {
    return WaitUntil([tasks = std::move(tasks)]() mutable {
        std::erase_if(tasks, ReportIfFinished);
        return tasks.empty();
    });
}

Wait RunAsyncAndWait(std::function<void()> action) {
    return WaitForTask(RunTask(std::move(action)));
}

} // namespace velmora
