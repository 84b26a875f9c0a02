/*
 * Lends out idle scene objects from one stack per key, the newest first. Storing goes through a
 * shared check that also switches the object off and moves it under the pool; the object then
 * joins its stack at once or with the next frame's batch. Taking pops until a live handle turns
 * up, then switches that object on. A global registry leads from keys to pools, and a pool enters
 * itself there when it awakes.
 */
#include "core/pools/ObjectPool.h"

#include "core/extensions/DictionaryExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Global.h"
#include "engine/particles/ParticleSystem.h"

namespace velmora {

namespace {

Global<std::map<std::string, Ref<ObjectPool>>> objectPools;

// The stack must not be empty; callers check the count first.
Ref<GameObject> Pop(std::vector<Ref<GameObject>>& stack) {
    Ref<GameObject> top = std::move(stack.back());
    stack.pop_back();
    return top;
}

/// Waits a frame, so that the effects start where the new user has put the object.
Routine PlayParticleSystems(Ref<GameObject> object) {
    co_yield NextFrame();
    // The object may have been destroyed or switched off during the frame just waited.
    if (!object || !object->ActiveInHierarchy()) {
        co_return;
    }
    for (const Ref<ParticleSystem>& system : object->GetComponentsInChildren<ParticleSystem>()) {
        if (system->PlayOnAwake()) {
            system->Play();
        }
    }
}

} // namespace

Ref<GameObject> ObjectPool::InstantiateObject(const std::string& poolKey) {
    Ref<GameObject> object;
    // A stored handle may have lost its object, and such entries still count. With A, B and a dead
    // handle stacked in that order, the dead one is dropped and B is returned.
    while (!object && HasObject(poolKey)) {
        object = Pop(_objects[poolKey]);
    }
    if (!object) {
        return nullptr;
    }
    object->SetActive(true);
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
        renderer->Properties().Clear();
    }
    StartCoroutine(PlayParticleSystems(object));
    return object;
}

Ref<GameObject> ObjectPool::InstantiateOnObject(const Ref<GameObject>& parent, const std::string& poolKey) {
    // The parent is checked before anything is popped; otherwise an object would leave its stack
    // with nowhere to go.
    const Ref<GameObject> object = parent ? InstantiateObject(poolKey) : nullptr;
    if (object) {
        Transform& transform = *object->GetTransform();
        transform.SetParent(parent->GetTransform(), false);
        // A rectangle lies where its anchors hold it in the parent's rectangle, as a fresh copy of its template does.
        if (!dynamic_cast<RectTransform*>(&transform)) {
            transform.SetLocalPosition(Vec3(0));
        }
        transform.SetLocalRotation(Quat(1, 0, 0, 0));
    }
    return object;
}

bool ObjectPool::AddObject(const Ref<GameObject>& object, const std::string& poolKey, int limit) {
    if (!Accept(object, poolKey, limit)) {
        return false;
    }
    _objects[poolKey].push_back(object);
    return true;
}

bool ObjectPool::AddObjectAsync(const Ref<GameObject>& object, const std::string& poolKey, int limit) {
    if (!Accept(object, poolKey, limit)) {
        return false;
    }
    _pendingObjects.push_back({poolKey, object});
    // Only the first entry of a batch starts the routine; later ones ride along, as it takes the
    // whole list.
    if (_pendingObjects.size() == 1) {
        StartCoroutine(AddPendingObjects());
    }
    return true;
}

void ObjectPool::PoolOrDestroy(const Ref<GameObject>& object, const std::string& poolName, int limit) {
    if (!AddObject(object, poolName, limit)) {
        Destroy(object);
    }
}

int ObjectPool::ObjectCount(const std::string& poolKey) const {
    const auto found = _objects.find(poolKey);
    return found != _objects.end() ? static_cast<int>(found->second.size()) : 0;
}

void ObjectPool::Trim(const std::string& poolKey, int newLimit) {
    // The test for a negative limit must come first: 0 > -1 holds for an empty stack, which would
    // then be popped. With 5 idle objects and a limit of 3, the two newest go.
    while (newLimit >= 0 && ObjectCount(poolKey) > newLimit) {
        Destroy(Pop(_objects[poolKey]));
    }
}

void ObjectPool::Clear(bool immediate) {
    // The map is taken out first, so the pool already counts as empty while its objects are
    // destroyed.
    for (const auto& [poolKey, stack] : std::exchange(_objects, {})) {
        for (const Ref<GameObject>& object : stack) {
            if (immediate) {
                DestroyImmediate(object);
            } else {
                Destroy(object);
            }
        }
    }
}

int ObjectPool::ObjectCountStartingWith(std::string_view prefix) const {
    int count = 0;
    for (const auto& [poolKey, stack] : _objects) {
        if (poolKey.starts_with(prefix)) {
            count += static_cast<int>(stack.size());
        }
    }
    return count;
}

void ObjectPool::ClearKeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    for (const auto& [poolKey, stack] : _objects) {
        if (poolKey.starts_with(prefix) && !stack.empty()) {
            keys.push_back(poolKey);
        }
    }
    // Works from the collected keys, so that no object is destroyed while the map is being walked.
    // The keys stay, with empty stacks.
    for (const std::string& poolKey : keys) {
        for (const Ref<GameObject>& object : std::exchange(_objects[poolKey], {})) {
            Destroy(object);
        }
    }
}

void ObjectPool::Awake() {
    ObjectPoolFactory::SetObjectPoolForKey(this);
}

void ObjectPool::OnDestroy() {
    // Searches by pool, not by key: a pool may stand under several keys, and a key since given to
    // another pool must stay.
    std::erase_if(*objectPools, [this](const auto& entry) { return entry.second == this; });
}

// Refuses without touching the object; storing an accepted one is left to the caller. With a limit
// of 10, the tenth object is accepted and the eleventh refused; a limit of 0 refuses all.
bool ObjectPool::Accept(const Ref<GameObject>& object, const std::string& poolKey, int limit) {
    if (!object || poolKey.empty() || ObjectCount(poolKey) >= limit) {
        return false;
    }
    // Switched off first, so that an object from under an inactive parent does not come alive on the way.
    object->SetActive(false);
    object->GetTransform()->SetParent(GetTransform(), false);
    return true;
}

Routine ObjectPool::AddPendingObjects() {
    co_yield NextFrame();
    // Emptying the list here lets the next addition be the first again and start a new routine.
    for (const PendingObject& pending : std::exchange(_pendingObjects, {})) {
        _objects[pending.poolKey].push_back(pending.objectToPool);
    }
}

Ref<ObjectPool> ObjectPoolFactory::GetObjectPool(const std::string& objectPoolKey) {
    if (Ref<ObjectPool> pool = GetValueOrDefault(*objectPools, objectPoolKey)) {
        return pool;
    }
    const Ref<GameObject> object = GameObject::Create("ObjectPool");
    KeepAcrossScenes(object);
    return object->AddComponent<ObjectPool>();
}

void ObjectPoolFactory::SetObjectPoolForKey(const Ref<ObjectPool>& objectPool, const std::string& objectPoolKey) {
    (*objectPools)[objectPoolKey] = objectPool;
}

void ObjectPoolFactory::RemoveObjectPoolForKey(const std::string& objectPoolKey) {
    objectPools->erase(objectPoolKey);
}

void ObjectPoolFactory::ClearAll(bool immediate) {
    // Walks a copy, so that a pool may enter or leave the registry meanwhile.
    for (const auto& [key, pool] : std::map(*objectPools)) {
        pool->Clear(immediate);
    }
}

DESCRIBE(ObjectPool) {}

} // namespace velmora
