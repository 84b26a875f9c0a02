#include "engine/scene/World.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace velmora {

namespace {

Global<World> world;

} // namespace

World& World::Instance() {
    return *world;
}

void World::AddRunning(Component& component) {
    component._runningIndex = static_cast<int>(_running.size());
    _running.push_back(&component);
    if (!component._started) {
        _unstarted.emplace_back(&component);
    }
}

void World::RemoveRunning(Component& component) {
    _running[std::exchange(component._runningIndex, -1)] = nullptr;
}

void World::RunStarts() {
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            component->Call(&Component::Start);
        }
    }
    _unstarted.clear();
}

void World::RunCallback(void (Component::*callback)()) {
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        if (Component* component = _running[i]; component && component->_started) {
            component->Call(callback);
        }
    }
}

void World::DestroyLater(const Ref<Object>& target, float afterSeconds) {
    if (target) {
        _doomed.push_back({target, Time::PreciseNow() + afterSeconds});
    }
}

void World::DestroyNow(GameObject& object) {
    if (std::exchange(object._dying, true)) {
        return;
    }
    Ptr<GameObject> pinned = &object;
    object.RefreshActivity();
    std::vector<Ptr<Component>> components;
    object.CollectComponents(components);
    Dismantle(components);
    // A callback may have destroyed an ancestor, and this object with it.
    if (object.IsDestroyed()) {
        return;
    }
    GameObject* parent = object._parent;
    object.Unlink();
    Bury(object);
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

void World::DestroyNow(Component& component) {
    if (component._dying) {
        return;
    }
    if (&component == component.GetTransform()) {
        Log::Error("The transform of \"{0}\" can only be destroyed with its object", component.ObjectName());
        return;
    }
    Ptr<Component> pinned = &component;
    Dismantle({pinned});
    std::erase(component._object->_components, pinned);
    component.MarkDestroyed();
    _deadComponents.push_back(pinned);
}

void World::Dismantle(const std::vector<Ptr<Component>>& components) {
    for (const Ptr<Component>& component : components) {
        if (std::exchange(component->_dying, true)) {
            continue;
        }
        component->StopAllCoroutines();
        component->StopRunning();
        if (component->_awake) {
            component->Call(&Component::OnDestroy);
        }
    }
}

void World::Bury(GameObject& object) {
    object._dying = true;
    object.MarkDestroyed();
    _deadObjects.emplace_back(&object);
    for (const Ptr<Component>& component : object._components) {
        component->_dying = true;
        component->MarkDestroyed();
    }
    for (const Ptr<GameObject>& child : object._children) {
        Bury(*child);
    }
}

void World::RunDestroys() {
    std::vector<Doomed> later;
    while (!_doomed.empty()) {
        for (const Doomed& doomed : std::exchange(_doomed, {})) {
            if (doomed.target && doomed.time > Time::PreciseNow()) {
                later.push_back(doomed);
            } else if (Ref<GameObject> object = doomed.target.As<GameObject>()) {
                DestroyNow(*object);
            } else if (Ref<Component> component = doomed.target.As<Component>()) {
                DestroyNow(*component);
            }
        }
    }
    _doomed = std::move(later);
}

void World::EndFrame() {
    std::erase(_running, nullptr);
    for (size_t i = 0; i < _running.size(); ++i) {
        _running[i]->_runningIndex = static_cast<int>(i);
    }
    for (const Ptr<Component>& component : std::exchange(_deadComponents, {})) {
        component->_object = nullptr;
    }
    std::exchange(_deadObjects, {});
}

} // namespace velmora
