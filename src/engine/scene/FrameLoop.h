#pragma once

#include "engine/types/TypeInfo.h"

/// Has a `void()` function called once in every frame, in a phase. Within a phase, systems run in the order of their
/// function names.
#define FRAME_SYSTEM(phase, function)                                                                                  \
    static const ::velmora::FrameLoop::Registration VELMORA_JOIN(frameSystem, __COUNTER__)(                            \
        ::velmora::FramePhase::phase, #function, &function)

namespace velmora {

/// Where the engine's systems run, in the order of a frame.
enum class FramePhase {
    /// After scene loads. Input is latched, and what other threads have finished is delivered.
    Input,
    /// Pointer events. Start, FixedUpdate, Update and routines follow.
    Events,
    /// Start, for components enabled in this frame, runs just before; LateUpdate and deferred destroys follow.
    Animation,
    Layout,
    /// Particles age. Trails age in LateUpdate, and sounds follow real time.
    Effects,
    /// Routines that wait for the end of the frame follow, then deferred destroys once more; then the destroyed
    /// objects are freed, and the assets that nothing holds let go if that was asked for (`UnloadUnusedAtEndOfFrame`).
    Render,
};

namespace FrameLoop {

struct Registration {
    Registration(FramePhase phase, const char* name, void (*system)());
};

/// Runs one frame that follows the last by so much real time.
void Step(double realSeconds);

} // namespace FrameLoop

} // namespace velmora
