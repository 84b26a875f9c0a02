#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Waits until the particle effect on its object has played out, then pools or destroys the object. It starts over each
/// time it is enabled.
class OneShotParticle : public Component {
    DESCRIBED(OneShotParticle, Component)

public:
    static constexpr int kDefaultLimit = 10;

    /// Copies the effect under `parent`; absent when there is no such template. A template that has this component
    /// keeps its own settings.
    static Ref<OneShotParticle> InstantiateOnObject(const Ref<GameObject>& parent, const std::string& path,
                                                    int limit = kDefaultLimit, bool shouldPool = true);

    /// The pool key: the template's path.
    std::string prefabName;
    /// The most idle copies that the pool may keep.
    int limit = 0;
    bool shouldPool = false;

private:
    void OnEnable() override;

    Routine WaitToEnable();
    void DestroyThisObject();
};

} // namespace velmora
