/*
 * Resolves a track's field name to a component plus a reflected field, an axis or a material
 * property, then reads and writes through that. Find decides the form once; Type, Get and Set tell
 * the forms apart by _materialProperty, _field and _axis. A null _field without a property name
 * means the object's own activity.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/core/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

// Both spellings give the same index: "y" and "g" are 1, "w" and "a" are 3. The length test is
// needed because find alone would also accept "xy" or an empty name.
std::optional<int> AxisNamed(std::string_view name) {
    for (const std::string_view axes : {"xyzw", "rgba"}) {
        if (name.size() == 1 && axes.find(name) != axes.npos) {
            return static_cast<int>(axes.find(name));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<AnimatedField> AnimatedField::Find(GameObject& object, std::string_view name) {
    AnimatedField found;
    std::vector<std::string> words = Split(name, '.');
    if (name == "active") {
        found._owner = object.GetTransform();
        return found;
    }
    if (words.size() == 2 && words[0] == "material") {
        found._owner = object.GetComponent<Renderer>();
        found._materialProperty = words[1];
        return found._owner ? std::optional(found) : std::nullopt;
    }
    // The last word is an axis only when something stands before it, so a field named just "x"
    // stays a field. "Transform.position.y" gives axis 1 and leaves two words, the first naming
    // the component type.
    if (const std::optional<int> axis = AxisNamed(words.back()); axis && words.size() > 1) {
        found._axis = *axis;
        words.pop_back();
    }
    const TypeInfo* ownerType = words.size() == 2 ? TypeInfo::Find(words[0]) : &Component::StaticType();
    if (!ownerType || words.size() > 2) {
        return std::nullopt;
    }
    for (const Ptr<Component>& component : object.Components()) {
        // Every component has "enabled", but a transform's means nothing.
        const bool isSkipped = name == "enabled" && component == object.GetTransform();
        const FieldInfo* field = component->GetType().FindField(words.back());
        // The axis must lie below the field's size, so "w" is refused on a field of three. The
        // first component that fits wins.
        if (field && !isSkipped && component->GetType().IsA(*ownerType) && found._axis < field->type->size) {
            found._owner = component;
            found._field = field;
            return found;
        }
    }
    return std::nullopt;
}

const FieldType& AnimatedField::Type() const {
    if (_axis != kWhole || !_materialProperty.empty()) {
        return FieldTypeOf<float>();
    }
    return _field ? *_field->type : FieldTypeOf<bool>();
}

bool AnimatedField::IsContinuous() const {
    return Type().kind == FieldType::Kind::Float || Type().kind == FieldType::Kind::Vector;
}

bool AnimatedField::Covers(const AnimatedField& other) const {
    return _owner == other._owner && _field == other._field && _materialProperty == other._materialProperty &&
           (_axis == other._axis || _axis == kWhole);
}

Value AnimatedField::Get() const {
    if (!_owner || (_field && !_field->IsReadable())) {
        return {};
    }
    if (_field) {
        return _axis == kWhole ? _field->Get(*_owner) : Value(_field->Get(*_owner).AsVector()[_axis]);
    }
    if (_materialProperty.empty()) {
        return Value(_owner->GetGameObject()->ActiveSelf());
    }
    // A property that the renderer does not set itself reads as the shared material's value, or as
    // 0 without a material.
    const Ref<Renderer> renderer = _owner.As<Renderer>();
    const float shared = renderer->SharedMaterial() ? renderer->SharedMaterial()->GetFloat(_materialProperty) : 0;
    return Value(renderer->Properties().GetFloat(_materialProperty, shared));
}

void AnimatedField::Set(const Value& value) const {
    if (!_owner || value.IsEmpty()) {
        return;
    }
    if (!_materialProperty.empty()) {
        _owner.As<Renderer>()->Properties().SetFloat(_materialProperty, value.AsFloat());
    } else if (!_field) {
        _owner->SetObjectActive(value.AsBool());
    } else if (_axis == kWhole) {
        _field->Set(*_owner, value);
    } else {
        // The whole vector is read, changed in one place and written back, so the other axes keep
        // their present values.
        Vec4 vector = _field->Get(*_owner).AsVector();
        vector[_axis] = value.AsFloat();
        _field->Set(*_owner, Value(vector));
    }
}

} // namespace velmora
