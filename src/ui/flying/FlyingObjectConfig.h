#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// One launch of pickups.
struct FlyingObjectConfig {
    bool IsValid() const { return !prefabName.empty(); }

    /// Also the key of the views' pool.
    std::string prefabName;
    /// Empty for the main one.
    std::string viewManagerName;
    std::string imageUrl;
    std::string text;
    Vec3 startWorldPosition;
    Vec3 targetWorldPosition;
    /// What is left out stays as the template has it.
    std::optional<Vec3> startSize;
    std::optional<Vec3> targetSize;
    std::optional<float> duration;
    int count = 1;
    /// Before a single object starts, or between the starts of several.
    float delay = 0;
    Action<Ref<GameObject>> viewLoadedCallback;
    /// Told when the last object lands.
    Action<> completionCallback;
    Action<int> progressCallback;
};

} // namespace velmora
