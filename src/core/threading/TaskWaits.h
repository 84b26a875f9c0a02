#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Routine.h"

#include <vector>

// What a routine yields to wait for work on other threads. A task that fails or is canceled is logged once and ends its
// wait like any other; the routine looks at the outcome itself.

namespace velmora {

/// Whether every task has finished already, each that failed or was canceled logged as a wait logs it: a routine that
/// finds them so need not wait a frame for them.
bool ReportIfAllFinished(const std::vector<Ptr<TaskBase>>& tasks);
Wait WaitForTask(Ptr<TaskBase> task);
Wait WaitForTasks(std::vector<Ptr<TaskBase>> tasks);
/// Starts `action` on another thread.
Wait RunAsyncAndWait(std::function<void()> action);

} // namespace velmora
