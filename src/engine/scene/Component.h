#pragma once

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Routine.h"
#include "engine/types/TypeInfo.h"

#include <array>
#include <cstdint>

namespace velmora {

class GameObject;
class Transform;

/// The callbacks that the frame loop makes of the running components.
enum class FrameCallback : uint8_t { FixedUpdate, Update, LateUpdate };
constexpr size_t kFrameCallbackCount = 3;

/// A behaviour on a scene object. docs/architecture.md gives the order of the callbacks. An exception that leaves one
/// is logged, and the frame goes on. A constructor only sets members: the object is not there yet.
class Component : public Described, public ComponentSearch<Component> {
    DESCRIBED(Component, Described)

public:
    Component() = default;
    Component(const Component&) = delete;

    /// Never null. These throw once the frame in which the component was destroyed is over.
    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
    const std::string& ObjectName() const;
    void SetObjectActive(bool active);

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _running; }
    bool HasAwoken() const { return _awake; }

    /// Runs the routine's first step now. It is stopped when this component is destroyed or its object deactivated;
    /// on an inactive object it is refused, with an error.
    Routine StartCoroutine(Routine routine);
    void StopCoroutine(const Routine& routine) { routine.Stop(); }
    void StopAllCoroutines();

    /// Each answers false when the component describes no such name.
    bool CallHandler(std::string_view name, const Value& argument = {});
    bool SetField(std::string_view name, const Value& value);

    /// Once, when its object is first active, enabled or not. A template's fields are all set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first Update.
    virtual void Start() {}
    /// The frame loop leaves a component out of each of these three that it does not override, once it has called
    /// the empty one; an override therefore never calls them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only when it has awoken. The other components of everything being destroyed can still be found.
    virtual void OnDestroy() {}

    // These three reach every awoken component of an active object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// The object or one of its ancestors has a new parent. For awoken components.
    virtual void OnTransformParentChanged() {}
    /// A direct child was added, removed or moved among its siblings. For awoken components.
    virtual void OnTransformChildrenChanged() {}
    /// A clip has written to its fields.
    virtual void OnAnimationApplied() {}
    /// The content check calls this on a template's copy, which never awakens. Throw to report a fault.
    virtual void CheckContent() {}

private:
    friend class GameObject;
    friend class World;

    /// Makes the calls that the object's activity and the enabled flag ask for.
    void Synchronize();
    void StopRunning();
    void Call(void (Component::*callback)());
    void Skip(FrameCallback callback);
    bool Skips(FrameCallback callback) const;

    GameObject* _object = nullptr;
    std::vector<Routine> _routines;
    /// Where the component stands in the world's list of each frame callback; -1 out of it.
    std::array<int, kFrameCallbackCount> _callIndexes{-1, -1, -1};
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    /// A bit for each frame callback whose empty version the component has reached: it does not override it.
    uint8_t _skippedCallbacks = 0;
};

} // namespace velmora
