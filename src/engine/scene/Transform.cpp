/*
 * Keeps an object's placement relative to its parent and derives the world placement from it.
 * Setters write the local values and mark the transform and those below it as stale; LocalToWorld
 * rebuilds the matrix when it is next asked for, parents first. World setters convert to local
 * values and go through the local setters. Questions about the hierarchy are answered from the
 * GameObject, which holds the parent and the children.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace velmora {

namespace {

// Gives 0 for a factor near zero instead of a huge or infinite one: (2, 0, 4) becomes (0.5, 0,
// 0.25).
Vec3 Reciprocal(Vec3 scale) {
    auto invert = [](float factor) { return std::abs(factor) < 1e-12f ? 0 : 1 / factor; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

} // namespace

Ref<Transform> Transform::Parent() const {
    GameObject* parent = GetGameObject()->ParentObject();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPlacement) {
    GetGameObject()->SetParent(parent ? parent->GetGameObject() : nullptr, keepWorldPlacement);
}

Ref<Transform> Transform::Root() const {
    return Parent() ? Parent()->Root() : const_cast<Transform*>(this);
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    return ancestor == this || (Parent() && Parent()->IsChildOf(ancestor));
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject()->ChildObjects().size());
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(Concat("\"", ObjectName(), "\" has no child ", index));
    }
    return GetGameObject()->ChildObjects()[index]->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    for (const Ptr<GameObject>& child : GetGameObject()->ChildObjects()) {
        children.emplace_back(child->GetTransform());
    }
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    // A name may itself hold slashes, so a child's whole name is matched against the start of the path.
    for (const Ptr<GameObject>& child : GetGameObject()->ChildObjects()) {
        const std::string& name = child->Name();
        if (path == name) {
            return child->GetTransform();
        }
        // The path is longer than the name here, since equal ones returned above, so the index is
        // in range. With children "A" and "A/B", the path "A/B/C" is tried as "B/C" under "A",
        // then as "C" under "A/B".
        if (path.starts_with(name) && path[name.size()] == '/') {
            if (Ref<Transform> found = child->GetTransform()->Find(path.substr(name.size() + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    return GetGameObject()->SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    GetGameObject()->SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SetLocalPosition(Vec3 position) {
    if (_localPosition != position) {
        _localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    // The old angles no longer describe the rotation; LocalEulerAngles derives them from the
    // quaternion until new ones are written.
    _writtenAngles.reset();
    Invalidate();
}

Vec3 Transform::LocalEulerAngles() const {
    return _writtenAngles ? *_writtenAngles : velmora::EulerAngles(_localRotation);
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    if (_writtenAngles != degrees) {
        SetLocalRotation(EulerRotation(degrees));
        // Stored after SetLocalRotation, which clears them. Writing 370 thus reads back as 370,
        // not 10.
        _writtenAngles = degrees;
    }
}

float Transform::Angle() const {
    return LocalEulerAngles().z;
}

void Transform::SetAngle(float degrees) {
    SetLocalEulerAngles({Vec2(LocalEulerAngles()), degrees});
}

void Transform::SetLocalScale(Vec3 scale) {
    if (_localScale != scale) {
        _localScale = scale;
        Invalidate();
    }
}

Vec3 Transform::Position() const {
    return LocalToWorld()[3];
}

void Transform::SetPosition(Vec3 position) {
    GameObject* parent = GetGameObject()->ParentObject();
    SetLocalPosition(parent ? parent->GetTransform()->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    GameObject* parent = GetGameObject()->ParentObject();
    return parent ? parent->GetTransform()->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

Vec3 Transform::EulerAngles() const {
    return velmora::EulerAngles(Rotation());
}

void Transform::SetEulerAngles(Vec3 degrees) {
    SetRotation(EulerRotation(degrees));
}

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), an unscaled child
// turned 90 degrees about Z still reports (2, 1, 1), though its own Y axis is the one stretched.
Vec3 Transform::LossyScale() const {
    GameObject* parent = GetGameObject()->ParentObject();
    return parent ? parent->GetTransform()->LossyScale() * _localScale : _localScale;
}

void Transform::Rotate(Vec3 degrees) {
    // Multiplying on the right turns about the own axes; normalizing keeps rounding errors from
    // adding up over many calls.
    SetLocalRotation(glm::normalize(_localRotation * EulerRotation(degrees)));
}

Mat4 Transform::LocalToParent() const {
    Mat4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns equals multiplying by a scale matrix on the right: a point is
        // scaled, then rotated, then moved.
        local[axis] *= _localScale[axis];
    }
    local[3] = Vec4(_localPosition, 1);
    return local;
}

const Mat4& Transform::LocalToWorld() const {
    if (_stale) {
        Mat4 local = LocalToParent();
        GameObject* parent = GetGameObject()->ParentObject();
        _localToWorld = parent ? parent->GetTransform()->LocalToWorld() * local : local;
        _stale = false;
    }
    return _localToWorld;
}

Mat4 Transform::WorldToLocal() const {
    // Undoes move, rotation and scale in that order, read from right to left. It is built from its
    // parts because a matrix with a zero scale has no inverse.
    Mat4 inverse = glm::scale(Mat4(1), Reciprocal(_localScale)) * glm::mat4_cast(glm::inverse(_localRotation));
    inverse = glm::translate(inverse, -_localPosition);
    GameObject* parent = GetGameObject()->ParentObject();
    return parent ? inverse * parent->GetTransform()->WorldToLocal() : inverse;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return LocalToWorld() * Vec4(local, 1);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    GameObject* parent = GetGameObject()->ParentObject();
    Vec3 inParent = parent ? parent->GetTransform()->InverseTransformPoint(world) : world;
    // The conjugate is the inverse of a unit quaternion. Without parent or rotation, position 3
    // and scale 2 take world 7 to (7 - 3) * 0.5 = 2.
    return glm::conjugate(_localRotation) * (inParent - _localPosition) * Reciprocal(_localScale);
}

Vec3 Transform::TransformVector(Vec3 local) const {
    // A w of 0 leaves out the translation; rotation and scale still apply.
    return LocalToWorld() * Vec4(local, 0);
}

void Transform::Invalidate() {
    _hasChanged = true;
    // Already stale means that the children are too, since a child becomes fresh only through
    // LocalToWorld, which freshens its parents first. Moving a parent many times between reads
    // thus walks the subtree once.
    if (std::exchange(_stale, true)) {
        return;
    }
    for (const Ptr<GameObject>& child : GetGameObject()->ChildObjects()) {
        child->GetTransform()->Invalidate();
    }
}

DESCRIBE(Transform) {
    NAMED_PROPERTY("position", LocalPosition, SetLocalPosition);
    NAMED_PROPERTY("pos", LocalPosition, SetLocalPosition).Derived();
    NAMED_PROPERTY("rotation", LocalEulerAngles, SetLocalEulerAngles);
    PROPERTY(Angle).Derived();
    NAMED_PROPERTY("scale", LocalScale, SetLocalScale);
}

} // namespace velmora
