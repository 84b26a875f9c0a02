#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// What a track writes on one object: "active", "[Component.]field[.axis]" or "material.PROPERTY".
class AnimatedField {
public:
    /// Absent when the object has no such field.
    static std::optional<AnimatedField> Find(GameObject& object, std::string_view name);

    const FieldType& Type() const;
    /// Whether there are values between two keys; other fields jump from key to key.
    bool IsContinuous() const;
    const Ref<Component>& Owner() const { return _owner; }
    /// Whether writing this writes all of the other.
    bool Covers(const AnimatedField& other) const;

    /// Both do nothing once the owner is gone.
    Value Get() const;
    void Set(const Value& value) const;

private:
    static constexpr int kWhole = -1;

    Ref<Component> _owner;
    /// Null for the object's activity, and for a material property.
    const FieldInfo* _field = nullptr;
    int _axis = kWhole;
    std::string _materialProperty;
};

} // namespace velmora
