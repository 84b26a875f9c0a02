/*
 * Tracks which components receive frame callbacks and carries out destruction in two stages. A
 * running component sits in one list per callback it may override, and its _callIndexes mirror its
 * slots there; removal nulls a slot, and EndFrame closes the gaps. RunStarts sets the flag that
 * RunCallback requires before it calls a component. Destruction stops components and unlinks them
 * at once, but the dead lists hold the memory until EndFrame, so that pointers on the stack
 * outlast the callbacks.
 */
#include "engine/scene/World.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace velmora {

namespace {

Global<World> world;

// RunCallback indexes this with the enumerator's value, so the order must match FrameCallback.
constexpr std::array<void (Component::*)(), kFrameCallbackCount> kFrameCallbacks{
    &Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

constexpr FrameCallback CallbackAt(size_t index) {
    return static_cast<FrameCallback>(index);
}

} // namespace

World& World::Instance() {
    return *world;
}

void World::AddRunning(Component& component) {
    for (size_t which = 0; which < kFrameCallbackCount; ++which) {
        if (!component.Skips(CallbackAt(which))) {
            component._callIndexes[which] = static_cast<int>(_called[which].size());
            _called[which].push_back(&component);
        }
    }
    if (!component._started) {
        _unstarted.emplace_back(&component);
    }
}

void World::RemoveRunning(Component& component) {
    for (size_t which = 0; which < kFrameCallbackCount; ++which) {
        // The slot is nulled, not erased: RunCallback may be walking the list, and erasing would
        // shift the slots that other components have noted. The -1 makes a second removal do
        // nothing.
        if (const int index = std::exchange(component._callIndexes[which], -1); index >= 0) {
            _called[which][index] = nullptr;
        }
    }
}

void World::RunStarts() {
    // The size is read anew each round, so that a component added by a Start is started in the
    // same pass.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            component->Call(&Component::Start);
        }
    }
    _unstarted.clear();
}

void World::RunCallback(FrameCallback callback) {
    const auto which = static_cast<size_t>(callback);
    std::vector<Component*>& called = _called[which];
    // The count is fixed beforehand, so components added by a callback wait for the next run.
    // Slots are reached by index because such an addition may reallocate the vector.
    for (size_t i = 0, count = called.size(); i < count; ++i) {
        Component* component = called[i];
        if (!component || !component->_started) {
            continue;
        }
        if (!component->Skips(callback)) {
            component->Call(kFrameCallbacks[which]);
        }
        // Unless the call stopped it, a component that has reached the empty callback is not called again.
        if (called[i] == component && component->Skips(callback)) {
            // Slot and index are cleared together. A stale index would let a later RemoveRunning
            // null a slot that CloseGaps has since given to another component.
            called[i] = nullptr;
            component->_callIndexes[which] = -1;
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
    Dismantle(components, &object);
    // A callback may have destroyed an ancestor, and this object with it.
    if (object.IsDestroyed()) {
        return;
    }
    // Read after the callbacks, since one of them may have moved the object to another parent.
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
    component._object->ComponentsChanged();
    component.MarkDestroyed();
    _deadComponents.push_back(pinned);
}

void World::Dismantle(const std::vector<Ptr<Component>>& components, const GameObject* root) {
    const auto stillUnder = [root](const Component& component) {
        for (const GameObject* object = component._object; object; object = object->_parent) {
            if (object == root) {
                return true;
            }
        }
        return false;
    };
    for (const Ptr<Component>& component : components) {
        if (root && !stillUnder(*component)) {
            continue;
        }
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

// Marks the whole subtree and calls no callbacks. Its components need no entry in _deadComponents,
// since their objects hold them.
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
        // The exchange leaves an empty list for DestroyLater calls made by an OnDestroy, and the
        // outer loop takes those up in the same call. Entries not yet due go to a separate list,
        // or the loop would not end: one with time 10.5 is put off at 10.2 and destroyed at 10.5.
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
    for (size_t which = 0; which < kFrameCallbackCount; ++which) {
        CloseGaps(CallbackAt(which));
    }
    for (const Ptr<Component>& component : std::exchange(_deadComponents, {})) {
        component->_object = nullptr;
    }
    std::exchange(_deadObjects, {});
}

void World::CloseGaps(FrameCallback callback) {
    const auto which = static_cast<size_t>(callback);
    std::vector<Component*>& called = _called[which];
    // Only what follows the first gap moves, and is numbered again.
    auto kept = static_cast<size_t>(std::ranges::find(called, nullptr) - called.begin());
    // Keeps the order: A, null, B, null, C has its first gap at 1, so B moves to 1, C to 2, and
    // the list shrinks to 3.
    for (size_t i = kept; i < called.size(); ++i) {
        if (Component* component = called[i]) {
            component->_callIndexes[which] = static_cast<int>(kept);
            called[kept++] = component;
        }
    }
    called.resize(kept);
}

} // namespace velmora
