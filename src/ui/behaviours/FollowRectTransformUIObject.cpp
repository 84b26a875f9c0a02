#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

void FollowRectTransformUIObject::SetTargetTransform(const Ref<Transform>& target) {
    if (std::exchange(_targetTransform, target) != target) {
        UpdatePosition();
    }
}

void FollowRectTransformUIObject::SetOffset(Vec3 offset) {
    if (std::exchange(_offset, offset) != offset) {
        UpdatePosition();
    }
}

void FollowRectTransformUIObject::UpdatePosition() {
    if (_targetTransform && _targetTransform->GetGameObject()->ActiveInHierarchy()) {
        GetTransform()->SetPosition(_targetTransform->Position() + _offset);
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
}

} // namespace velmora
