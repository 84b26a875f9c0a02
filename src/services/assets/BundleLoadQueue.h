#pragma once

#include "engine/assets/Package.h"
#include "engine/core/Delegate.h"

#include <vector>

namespace velmora {

class GameObject;

/// What one caller wants done when a bundle's load ends. Either callback may be empty.
struct BundleCallbacks {
    Action<Ptr<AssetBundle>> success;
    Action<> failure;
    Ref<GameObject> callingObject;
};

/// The bundle loads that wait their turn on a low-end device: the oldest first, unless a room has been moved forward.
class BundleLoadQueue {
public:
    struct QueuedLoadRequest {
        std::string bundleName;
        /// The smallest goes first: the Unix milliseconds of queuing, or a small rank given by `Prioritize`.
        int64_t requestTime = 0;
        std::vector<BundleCallbacks> callers;
    };

    bool IsEmpty() const { return _requests.empty(); }
    void Clear() { _requests.clear(); }

    /// A callback that the same calling object already has waiting for the bundle is not added again.
    void Add(const std::string& bundleName, BundleCallbacks callbacks);
    /// Moves these bundles to the front, and those that were there before behind them.
    void Prioritize(const std::vector<std::string>& bundleNames);
    /// The queue must not be empty.
    QueuedLoadRequest TakeNext();

private:
    std::vector<QueuedLoadRequest> _requests;
};

} // namespace velmora
