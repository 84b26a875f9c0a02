#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Pins its canvas object to an object of the world.
// TODO(screen-following): offsets, screen bounds, scaling with the zoom, and the loss of the target.
class FollowTransformUIObject : public Component {
    DESCRIBED(FollowTransformUIObject, Component)
public:
    Ref<Transform> TargetTransform() const { return _targetTransform; }
    void SetTargetTransform(const Ref<Transform>& target) { _targetTransform = target; }

private:
    void LateUpdate() override;

    Ref<Transform> _targetTransform;
};

} // namespace velmora
