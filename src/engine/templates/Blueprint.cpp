/*
 * Copies a hierarchy by numbering its parts and replaying recorded field assignments onto new
 * ones. Index numbers the original's objects and components on construction, and CopyShape fills a
 * list of copies in the same order, so that one number names a part and its counterpart. Build
 * makes the whole shape before it sets a field, which lets a reference point at a part that comes
 * later.
 */
#include "engine/templates/Blueprint.h"

namespace velmora {

namespace {

bool HoldsReferences(const Value& value) {
    const Value::List& items = value.AsList();
    return std::holds_alternative<Ref<Object>>(value.data) || std::any_of(items.begin(), items.end(), HoldsReferences);
}

Ptr<Component> MakeLike(const Component& component) {
    Ptr<Component> copy = component.GetType().Create().As<Component>();
    if (!copy) {
        throw std::logic_error(Concat("A ", TypeName(typeid(component)), " cannot be copied"));
    }
    return copy;
}

} // namespace

Ptr<Blueprint> Blueprint::OfLiveObject(const Ptr<GameObject>& original) {
    Ptr<Blueprint> blueprint = New<Blueprint>(original);
    for (const Ref<Component>& component : original->GetComponentsInChildren<Component>(true)) {
        for (const FieldInfo& field : component->GetType().Fields()) {
            if (field.cloned) {
                blueprint->Record(*component, field, field.Get(*component));
            }
        }
    }
    return blueprint;
}

Blueprint::Blueprint(Ptr<GameObject> original) : _original(std::move(original)) {
    Index(*_original);
}

void Blueprint::Record(Component& component, const FieldInfo& field, Value value) {
    // Worked out before the value is moved into the assignment. The lookup below throws for a
    // component that was not in the hierarchy when the blueprint was made.
    bool holdsReferences = HoldsReferences(value);
    _assignments.push_back({_indexes.at(&component), &field, std::move(value), holdsReferences});
}

Ptr<GameObject> Blueprint::Build() const {
    std::vector<Object*> copies;
    copies.reserve(_indexes.size());
    Ptr<GameObject> root = CopyShape(*_original, nullptr, copies);
    for (const Assignment& assignment : _assignments) {
        auto& target = static_cast<Described&>(*copies[assignment.target]);
        if (assignment.holdsReferences) {
            assignment.field->Set(target, Redirected(assignment.value, copies));
        } else {
            assignment.field->Set(target, assignment.value);
        }
    }
    return root;
}

void Blueprint::Index(const GameObject& object) {
    // CopyShape must push in this order: the object, its components, then each child. A root with
    // a transform and one more component takes 0 to 2, and its first child takes 3.
    _indexes.emplace(&object, _indexes.size());
    for (const Ptr<Component>& component : object.Components()) {
        _indexes.emplace(component.Get(), _indexes.size());
    }
    for (const Ptr<GameObject>& child : object.ChildObjects()) {
        Index(*child);
    }
}

Ptr<GameObject> Blueprint::CopyShape(const GameObject& object, GameObject* parent, std::vector<Object*>& copies) const {
    Ptr<GameObject> copy = New<GameObject>(object.Name(), MakeLike(*object.GetTransform()).As<Transform>());
    copy->SetTag(object.Tag());
    copy->SetLayer(object.Layer());
    copy->SetActive(object.ActiveSelf());
    // Component 0 is the transform, which the constructor has already been given.
    for (size_t i = 1; i < object.Components().size(); ++i) {
        copy->AddComponent(MakeLike(*object.Components()[i]));
    }
    copies.push_back(copy.Get());
    for (const Ptr<Component>& component : copy->Components()) {
        copies.push_back(component.Get());
    }
    if (parent) {
        copy->Attach(parent->GetTransform());
    }
    for (const Ptr<GameObject>& child : object.ChildObjects()) {
        CopyShape(*child, copy.Get(), copies);
    }
    return copy;
}

Value Blueprint::Redirected(const Value& value, const std::vector<Object*>& copies) const {
    if (const auto* items = std::get_if<Value::List>(&value.data)) {
        Value::List redirected;
        for (const Value& item : *items) {
            redirected.push_back(Redirected(item, copies));
        }
        return Value(std::move(redirected));
    }
    // A reference to something outside the original is not in the index, so the copies share its
    // target.
    auto index = _indexes.find(value.AsObject());
    return index == _indexes.end() ? value : Value(Ref<Object>(copies[index->second]));
}

} // namespace velmora
