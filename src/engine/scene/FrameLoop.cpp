/*
 * Runs one frame as a fixed sequence of registered systems, component callbacks, routines and
 * deferred destroys. Registrations fill a table per phase, and Step runs each table at its place.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/assets/DeferredUnload.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <map>

namespace velmora {

namespace {

using Moment = RoutineScheduler::Moment;
using Systems = std::multimap<std::string_view, void (*)()>;

Systems& SystemsOf(FramePhase phase) {
    // Built on first use, so registrations made during static initialization find it ready
    // whatever the order of the source files.
    static std::map<FramePhase, Systems> systems;
    return systems[phase];
}

void Run(FramePhase phase) {
    for (const auto& [name, system] : SystemsOf(phase)) {
        Guarded(system, name);
    }
}

} // namespace

FrameLoop::Registration::Registration(FramePhase phase, const char* name, void (*system)()) {
    SystemsOf(phase).emplace(name, system);
}

void FrameLoop::Step(double realSeconds) {
    World& world = World::Instance();
    Time::BeginFrame(realSeconds);
    Scenes::RunOperations();
    Run(FramePhase::Input);
    Run(FramePhase::Events);

    world.RunStarts();
    // May run several times in a frame or not at all, depending on the time gathered.
    while (Time::TakeFixedStep()) {
        world.RunCallback(FrameCallback::FixedUpdate);
        RoutineScheduler::Run(Moment::AfterFixedUpdate);
    }
    world.RunCallback(FrameCallback::Update);
    RoutineScheduler::Run(Moment::AfterUpdate);

    // Components enabled since the first pass get Start before their first LateUpdate.
    world.RunStarts();
    Run(FramePhase::Animation);
    world.RunCallback(FrameCallback::LateUpdate);
    world.RunDestroys();

    Run(FramePhase::Layout);
    Run(FramePhase::Effects);
    Run(FramePhase::Render);

    RoutineScheduler::Run(Moment::EndOfFrame);
    // Takes the destroys asked for since the earlier pass, such as by end-of-frame routines.
    world.RunDestroys();
    world.EndFrame();
    Assets::RunUnloadAskedForThisFrame();
}

} // namespace velmora
