#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"

namespace velmora {

/// Keeps idle scene objects, switched off, as its children: one stack for each key. Copies of a template go by the
/// template's path. It never makes an object; whoever finds a stack empty does that.
class ObjectPool : public Component {
    DESCRIBED(ObjectPool, Component)

public:
    /// An idle object, switched on and still under the pool; absent when there is none.
    Ref<GameObject> InstantiateObject(const std::string& poolKey);
    /// The same, under `parent`: a rectangle where its anchors hold it, anything else at the parent's origin.
    Ref<GameObject> InstantiateOnObject(const Ref<GameObject>& parent, const std::string& poolKey);

    /// False, leaving the object alone, when the key's stack already holds `limit` objects.
    bool AddObject(const Ref<GameObject>& object, const std::string& poolKey, int limit);
    /// As `AddObject`, but the object can be taken only from the next frame on, and counts from then.
    bool AddObjectAsync(const Ref<GameObject>& object, const std::string& poolKey, int limit);
    void PoolOrDestroy(const Ref<GameObject>& object, const std::string& poolName, int limit);

    bool HasObject(const std::string& poolKey) const { return ObjectCount(poolKey) > 0; }
    int ObjectCount(const std::string& poolKey) const;
    /// The idle objects of every key that begins with `prefix`.
    int ObjectCountStartingWith(std::string_view prefix) const;
    /// Destroys idle objects of the key until at most `newLimit` are left; a negative limit destroys none.
    void Trim(const std::string& poolKey, int newLimit);
    void Clear(bool immediate);
    /// Destroys every idle object of the keys that begin with `prefix`, such as the copies of one screen's templates
    /// once that screen has gone.
    void ClearKeysStartingWith(std::string_view prefix);

private:
    struct PendingObject {
        std::string poolKey;
        Ref<GameObject> objectToPool;
    };

    void Awake() override;
    void OnDestroy() override;

    bool Accept(const Ref<GameObject>& object, const std::string& poolKey, int limit);
    Routine AddPendingObjects();

    OrderedMap<std::string, std::vector<Ref<GameObject>>> _objects;
    std::vector<PendingObject> _pendingObjects;
};

namespace ObjectPoolFactory {

inline const std::string kDefaultPoolKey;

/// The pool registered under the key. The first call makes one that outlives scene loads.
Ref<ObjectPool> GetObjectPool(const std::string& objectPoolKey = kDefaultPoolKey);
void SetObjectPoolForKey(const Ref<ObjectPool>& objectPool, const std::string& objectPoolKey = kDefaultPoolKey);
void RemoveObjectPoolForKey(const std::string& objectPoolKey = kDefaultPoolKey);
void ClearAll(bool immediate);

} // namespace ObjectPoolFactory

} // namespace velmora
