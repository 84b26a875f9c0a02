#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// Pins its object to another one in the same space. A change of target or offset moves it at once.
class FollowRectTransformUIObject : public Component {
    DESCRIBED(FollowRectTransformUIObject, Component)
public:
    Ref<Transform> TargetTransform() const { return _targetTransform; }
    void SetTargetTransform(const Ref<Transform>& target);
    /// In world units.
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset);
    /// A target is lost when it is gone or inactive.
    bool DestroyIfTargetLost() const { return _destroyIfTargetLost; }
    void SetDestroyIfTargetLost(bool destroy) { _destroyIfTargetLost = destroy; }
    /// Follows the middle of the target's rectangle rather than its pivot, for a target pinned by a corner.
    void SetCentreOnTarget(bool centre) { _centreOnTarget = centre; }
    void UpdatePosition();

    /// Pins the first follower under `container`, active or not, to `target`; nothing when either is missing.
    static void PinUnder(const Ref<GameObject>& container, const Ref<Component>& target);

private:
    void LateUpdate() override { UpdatePosition(); }
    Vec3 FollowedPoint() const;

    Ref<Transform> _targetTransform;
    Vec3 _offset{0};
    bool _destroyIfTargetLost = true;
    bool _centreOnTarget = false;
};

} // namespace velmora
