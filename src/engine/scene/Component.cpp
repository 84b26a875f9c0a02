/*
 * Moves a component between asleep, awake and running, and runs its handlers, fields and routines
 * by request. Synchronize compares the object's activity and the enabled flag with the calls
 * already made, then makes those still due; SetEnabled and GameObject call it after a change. A
 * component that starts or stops running enters or leaves World's lists and moves a shared
 * revision. Lifecycle callbacks go through Call, which logs their exceptions.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyRevision.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

uint64_t runningRevision = 1;

} // namespace

uint64_t RunningRevision() {
    return runningRevision;
}

GameObject* Component::GetGameObject() const {
    if (!_object) {
        throw AbsentError(Concat("This ", TypeName(typeid(*this)), " is on no object"));
    }
    return _object;
}

Transform* Component::GetTransform() const {
    return GetGameObject()->GetTransform();
}

const std::string& Component::ObjectName() const {
    return GetGameObject()->Name();
}

void Component::SetObjectActive(bool active) {
    GetGameObject()->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled != enabled) {
        _enabled = enabled;
        Synchronize();
    }
}

Routine Component::StartCoroutine(Routine routine) {
    if (_dying || !_object || !_object->ActiveInHierarchy()) {
        Log::Error("{0} could not start a routine: its object is inactive", TypeName(typeid(*this)));
        return {};
    }
    // Finished routines are dropped at each start, so the list does not grow with all that ever
    // ran.
    std::erase_if(_routines, [](const Routine& old) { return !old.IsRunning(); });
    // Listed before its first step runs, so that StopAllCoroutines finds it if that step
    // deactivates the object.
    _routines.push_back(routine);
    RoutineScheduler::Start(routine);
    return routine;
}

void Component::StopAllCoroutines() {
    // The member list is emptied first, so a routine started while others stop does not disturb
    // this loop.
    for (const Routine& routine : std::exchange(_routines, {})) {
        if (routine.IsRunning()) {
            routine.Stop();
        }
    }
}

bool Component::CallHandler(std::string_view name, const Value& argument) {
    const HandlerInfo* handler = GetType().FindHandler(name);
    if (!handler) {
        return false;
    }
    if (Routine routine = handler->call(static_cast<Described*>(this), argument)) {
        StartCoroutine(routine);
    }
    return true;
}

bool Component::SetField(std::string_view name, const Value& value) {
    const FieldInfo* field = GetType().FindField(name);
    if (field) {
        field->Set(*this, value);
    }
    return field != nullptr;
}

void Component::Synchronize() {
    // Asked afresh each time, because Awake may deactivate or destroy the object; OnEnable is then
    // not called.
    auto isActive = [this] { return !_dying && _object && _object->ActiveInHierarchy(); };
    if (isActive() && !_awake) {
        _awake = true;
        Call(&Component::Awake);
    }
    if (!isActive() || !_enabled) {
        StopRunning();
    } else if (!_running) {
        // Set before the callback, so that a nested Synchronize does not enable the component
        // twice.
        _running = true;
        ++runningRevision;
        World::Instance().AddRunning(*this);
        Call(&Component::OnEnable);
    }
}

void Component::StopRunning() {
    if (_running) {
        _running = false;
        ++runningRevision;
        World::Instance().RemoveRunning(*this);
        Call(&Component::OnDisable);
    }
}

void Component::FixedUpdate() {
    Skip(FrameCallback::FixedUpdate);
}

void Component::Update() {
    Skip(FrameCallback::Update);
}

void Component::LateUpdate() {
    Skip(FrameCallback::LateUpdate);
}

void Component::Skip(FrameCallback callback) {
    // LateUpdate has the value 2, so it sets bit 1 << 2, which is 4.
    _skippedCallbacks |= static_cast<uint8_t>(1u << static_cast<unsigned>(callback));
}

bool Component::Skips(FrameCallback callback) const {
    return (_skippedCallbacks & (1u << static_cast<unsigned>(callback))) != 0;
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        Log::Exception(error, TypeName(typeid(*this)));
    }
}

DESCRIBE(Component) {
    PROPERTY(Enabled);
    HANDLER(SetObjectActive);
}

} // namespace velmora
