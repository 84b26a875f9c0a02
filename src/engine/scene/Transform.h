#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// An object's place in the hierarchy and in space. Every object has exactly one.
class Transform : public Component {
    DESCRIBED(Transform, Component)

public:
    Ref<Transform> Parent() const;
    /// An absent parent makes the object a root of the scene that it is in. It becomes the last child.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPlacement = true);
    Ref<Transform> Root() const;
    /// True for the transform itself too.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    int ChildCount() const;
    /// Throws when there is no such child.
    Ref<Transform> GetChild(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> Children() const;
    /// A direct child by name, or a descendant by a path such as "Panel/Title"; inactive ones count.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    /// The local turn about Z, counter-clockwise on screen.
    float Angle() const;
    void SetAngle(float degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Vec3 LossyScale() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Set whenever its placement in the world changes, its parents' included; cleared only by its users.
    bool HasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed) { _hasChanged = changed; }
    /// About its own axes.
    void Rotate(Vec3 degrees);

    Mat4 LocalToParent() const;
    const Mat4& LocalToWorld() const;
    /// An axis scaled to zero maps to zero.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformVector(Vec3 local) const;

protected:
    /// Called on the moved transform alone, awake or not, before its world placement is restored.
    virtual void OnParentSet() {}

private:
    friend class GameObject;

    void Invalidate();

    bool _hasChanged = true;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    /// The angles as they were set, so that a clip can turn past a full circle.
    std::optional<Vec3> _writtenAngles = Vec3(0);
    mutable Mat4 _localToWorld;
    mutable bool _stale = true;
};

} // namespace velmora
