/*
 * Places its object on a target's position plus an offset, late in every frame and whenever the
 * target or offset changes. Both objects must share one space, since no camera conversion takes
 * place. A lost target destroys the object unless that is switched off.
 */
#include "ui/behaviours/FollowRectTransformUIObject.h"

#include "engine/canvas/RectTransform.h"

namespace velmora {

void FollowRectTransformUIObject::SetTargetTransform(const Ref<Transform>& target) {
    if (std::exchange(_targetTransform, target) != target) {
        UpdatePosition();
    }
}

void FollowRectTransformUIObject::SetOffset(Vec3 offset) {
    // Set the target first: with the default settings, a changed offset without a live target
    // destroys the object at once.
    if (std::exchange(_offset, offset) != offset) {
        UpdatePosition();
    }
}

Vec3 FollowRectTransformUIObject::FollowedPoint() const {
    // A target that is not a RectTransform has no rectangle, so its position is used even when
    // centring is on.
    const auto* rect = _centreOnTarget ? dynamic_cast<const RectTransform*>(_targetTransform.Get()) : nullptr;
    if (!rect) {
        return _targetTransform->Position();
    }
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    // Corners 0 and 2 are diagonal, so their mean is the middle even when rotated: (0, 0) and (4,
    // 2) give (2, 1).
    return (corners[0] + corners[2]) * 0.5f;
}

void FollowRectTransformUIObject::UpdatePosition() {
    if (_targetTransform && _targetTransform->GetGameObject()->ActiveInHierarchy()) {
        GetTransform()->SetPosition(FollowedPoint() + _offset);
    } else if (_destroyIfTargetLost) {
        Destroy(GetGameObject());
    }
}

void FollowRectTransformUIObject::PinUnder(const Ref<GameObject>& container, const Ref<Component>& target) {
    const Ref<FollowRectTransformUIObject> follower =
        container ? container->GetComponentInChildren<FollowRectTransformUIObject>(true) : nullptr;
    if (follower && target) {
        follower->SetTargetTransform(target->GetTransform());
    }
}

DESCRIBE(FollowRectTransformUIObject) {
    OPTIONAL_FIELD(_targetTransform);
    FIELD(_offset);
    FIELD(_destroyIfTargetLost);
    FIELD(_centreOnTarget);
}

} // namespace velmora
