/*
 * Hands out blank objects from a named pool and takes them back stripped of what was added to
 * them. Also looks up scene objects by a path with wildcards.
 */
#include "core/pools/GameObjectUtil.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/OneShotParticle.h"
#include "engine/core/Strings.h"

namespace velmora {

namespace {

constexpr int kMaxBlankObjects = 100;
constexpr char kBlankName[] = "GameObject";

} // namespace

Ref<GameObject> GameObjectUtil::GetGameObject() {
    // Must use the same pool name as DestroyOrAddToObjectPool, or returned objects would never be
    // found again.
    const Ref<GameObject> idle = ObjectPoolFactory::GetObjectPool()->InstantiateObject(OBJECT_POOL_NAME);
    return idle ? idle : GameObject::Create(kBlankName);
}

Ref<GameObject> GameObjectUtil::GetGameObjectWithName(std::string name) {
    const Ref<GameObject> object = GetGameObject();
    object->SetName(std::move(name));
    return object;
}

void GameObjectUtil::DestroyOrAddToObjectPool(const Ref<GameObject>& object) {
    if (!object) {
        return;
    }
    DestroyAllMonobehaviours(object);
    ResetTransform(object->GetTransform());
    // Pooled a frame late, so that its components and children are gone before anybody takes it.
    if (!ObjectPoolFactory::GetObjectPool()->AddObjectAsync(object, OBJECT_POOL_NAME, kMaxBlankObjects)) {
        // The pool turned the object down, so it is destroyed whole and needs no renaming or
        // emptying.
        Destroy(object);
        return;
    }
    object->SetName(kBlankName);
    DestroyAllChildren(object);
}

Ref<GameObject> GameObjectUtil::FindWithWildcard(std::string_view path) {
    const std::vector<std::string> names = Split(path, '*');
    // The first name is looked up in the whole scene and each later one below the previous match.
    // A path without "*" is a plain Find, and a miss at any step ends the loop with null.
    Ref<GameObject> current = GameObject::Find(names.front());
    for (size_t i = 1; current && i < names.size(); ++i) {
        current = FindRecursively(current, names[i]);
    }
    return current;
}

bool GameObjectUtil::IsSelfPoolingOneShotParticle(const Ref<GameObject>& object) {
    const Ref<OneShotParticle> effect = GetComponentIfNotNull<OneShotParticle>(object);
    return effect && effect->shouldPool;
}

} // namespace velmora
