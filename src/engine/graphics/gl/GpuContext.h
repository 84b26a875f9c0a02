#pragma once

/// The process's one OpenGL ES 3 context. It belongs to the thread, not to a run of the engine, so it outlives a
/// shutdown.
namespace velmora::GpuContext {

/// 0 without a context; otherwise different for every context that there has been.
int Id();

/// Makes a context that has no window, unless there is one already.
bool OpenOffscreen();

/// For the window: says that its context has become current, or is about to go.
void Adopt();
void Forget();

} // namespace velmora::GpuContext
