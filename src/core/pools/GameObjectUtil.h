#pragma once

#include "engine/scene/GameObject.h"

/// Blank scratch objects from the default pool.
namespace velmora::GameObjectUtil {

inline const std::string OBJECT_POOL_NAME = "GameObjectUtil";

/// An active, empty object: an idle one, still under the pool, or a new one at the scene's root.
Ref<GameObject> GetGameObject();
Ref<GameObject> GetGameObjectWithName(std::string name);
/// Strips the object and pools it as a blank one, or destroys it when the pool is full.
void DestroyOrAddToObjectPool(const Ref<GameObject>& object);

/// Finds "Room*Sofa": an active object named Room, and at any depth under it one named Sofa.
Ref<GameObject> FindWithWildcard(std::string_view path);
bool IsSelfPoolingOneShotParticle(const Ref<GameObject>& object);

} // namespace velmora::GameObjectUtil
