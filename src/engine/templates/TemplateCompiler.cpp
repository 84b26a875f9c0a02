#include "engine/templates/TemplateCompiler.h"

#include "engine/core/Strings.h"

namespace velmora {

namespace {

using Kind = FieldType::Kind;

constexpr std::string_view kComponentPrefix = "c:";
constexpr std::string_view kObjectAttributes[] = {"name", "tag", "layer", "active", "view", "bind"};

template <class T>
Ptr<T> Create(std::string_view typeName, const Node& node) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    Ptr<T> made = type ? type->Create().As<T>() : nullptr;
    if (!made) {
        node.Fail(Concat("unknown component \"", typeName, "\""));
    }
    return made;
}

/// The object itself, or the first of its components that a field of this type can point at.
Object* Fitting(GameObject& object, const FieldType& type) {
    if (type.accepts(&object)) {
        return &object;
    }
    for (const Ptr<Component>& component : object.Components()) {
        if (type.accepts(component.Get())) {
            return component.Get();
        }
    }
    return nullptr;
}

const FieldType* ReferenceType(const FieldInfo* field) {
    if (!field) {
        return nullptr;
    }
    const FieldType* type = field->type->kind == Kind::List ? field->type->element : field->type;
    return type->kind == Kind::Reference ? type : nullptr;
}

/// The shallowest descendant at the end of such a path.
GameObject* FindBelow(GameObject& top, std::string_view path) {
    std::vector<GameObject*> queue = {&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (Ref<Transform> found = queue[i]->GetTransform()->Find(path)) {
            return found->GetGameObject();
        }
        for (const Ptr<GameObject>& child : queue[i]->ChildObjects()) {
            queue.push_back(child.Get());
        }
    }
    return nullptr;
}

} // namespace

TemplateCompiler::TemplateCompiler(const Node& root, const std::string& name) {
    _blueprint = New<Blueprint>(BuildShape(root, name, nullptr));
    for (const Part& part : _parts) {
        ApplyFields(part);
    }
    for (const Part& part : _parts) {
        for (const std::string& fieldName : SplitWords(part.node->Text("bind"))) {
            BindField(part, fieldName);
        }
    }
}

void TemplateCompiler::Check() const {
    for (const Part& part : _parts) {
        for (auto [component, node] : part.components) {
            std::vector<std::string> unbound;
            for (const FieldInfo& field : component->GetType().Fields()) {
                if (field.required && !field.Get(*component).AsObject()) {
                    unbound.push_back(field.name);
                }
            }
            if (!unbound.empty()) {
                node->Fail(Concat(component->GetType().Name(), " needs these bound: ", Join(unbound, ", ")));
            }
            try {
                component->CheckContent();
            } catch (const std::exception& error) {
                node->Fail(error.what());
            }
        }
    }
}

Ptr<GameObject> TemplateCompiler::BuildShape(const Node& node, const std::string& name, GameObject* parent) {
    if (node.name != "Object" && node.name != "Rect" && (node.name != "Scene" || parent)) {
        node.Fail(Concat("unknown element <", node.name, ">"));
    }
    auto object = New<GameObject>(name, Create<Transform>(node.name == "Rect" ? "RectTransform" : "Transform", node));
    object->SetTag(node.Text("tag"));
    object->SetActive(node.Get("active", true));
    int inherited = parent ? parent->Layer() : 0;
    int layer = node.Has("layer") ? Layers::FromName(node.Text("layer")) : inherited;
    if (layer < 0) {
        node.Fail(Concat("unknown layer \"", node.Text("layer"), "\""));
    }
    object->SetLayer(node.name == "Rect" && layer == 0 && !node.Has("layer") ? Layers::FromName("UI") : layer);
    if (parent) {
        object->Attach(parent->GetTransform());
    }

    Part part{&node, object.Get(), {{object->GetTransform(), &node}}};
    for (const Ptr<Node>& child : node.children) {
        if (child->name.starts_with(kComponentPrefix)) {
            AddComponent(part, child->name.substr(kComponentPrefix.size()), *child);
        }
    }
    for (const std::string& typeName : SplitWords(node.Text("view"))) {
        AddComponent(part, typeName, node);
    }
    _parts.push_back(std::move(part));

    for (const Ptr<Node>& child : node.children) {
        if (!child->name.starts_with(kComponentPrefix)) {
            BuildShape(*child, child->Text("name", child->name), object.Get());
        }
    }
    return object;
}

void TemplateCompiler::AddComponent(Part& part, std::string_view typeName, const Node& node) {
    // Naming a component again sets more of its fields, unless the element asks for another.
    for (const Ptr<Component>& existing : part.object->Components()) {
        if (existing->GetType().Name() == typeName && !node.Get("another", false)) {
            part.components.emplace_back(existing.Get(), &node);
            return;
        }
    }
    Ptr<Component> component = Create<Component>(typeName, node);
    part.object->AddComponent(component);
    part.components.emplace_back(component.Get(), &node);
}

void TemplateCompiler::ApplyFields(const Part& part) {
    _current = part.object;
    for (auto [component, node] : part.components) {
        if (node == part.node) {
            continue;
        }
        for (Assignment& assignment : ReadFields(*node, component->GetType(), "another")) {
            Assign(*component, *assignment.field, std::move(assignment.value), *node);
        }
    }
    for (const Node::Attribute& attribute : part.node->attributes) {
        if (!std::count(std::begin(kObjectAttributes), std::end(kObjectAttributes), attribute.name)) {
            ApplyObjectAttribute(part, attribute);
        }
    }
}

void TemplateCompiler::ApplyObjectAttribute(const Part& part, const Node::Attribute& attribute) {
    size_t dot = attribute.name.find('.');
    std::string typeName = dot == std::string::npos ? "" : attribute.name.substr(0, dot);
    std::string fieldName = attribute.name.substr(dot + 1);
    for (const Ptr<Component>& component : part.object->Components()) {
        const FieldInfo* field = component->GetType().FindField(fieldName);
        if (field && (typeName.empty() || component->GetType().Name() == typeName)) {
            Assign(*component, *field, ReadText(*part.node, fieldName, *field->type, attribute.value), *part.node);
            return;
        }
    }
    part.node->Fail(Concat("no component of \"", part.object->Name(), "\" has a field \"", attribute.name, "\""));
}

void TemplateCompiler::BindField(const Part& part, const std::string& fieldName) {
    // Enclosing objects come first, so that a view nested in another of its kind binds to the outer one.
    std::vector<GameObject*> owners;
    for (GameObject* owner = part.object->ParentObject(); owner; owner = owner->ParentObject()) {
        owners.push_back(owner);
    }
    owners.push_back(part.object);

    for (GameObject* owner : owners) {
        for (const Ptr<Component>& component : owner->Components()) {
            const FieldInfo* field = component->GetType().FindField(fieldName);
            if (!ReferenceType(field)) {
                continue;
            }
            Object* target = Fitting(*part.object, *ReferenceType(field));
            if (!target) {
                part.node->Fail(Concat("\"", part.object->Name(), "\" has nothing that fits ", fieldName, ", a ",
                                       TypeName(*ReferenceType(field)->cppType)));
            }
            Value value{Ref<Object>(target)};
            if (field->type->kind == Kind::List) {
                Value::List items = field->Get(*component).AsList();
                items.push_back(value);
                value = Value(std::move(items));
            }
            Assign(*component, *field, value, *part.node);
            return;
        }
    }
    part.node->Fail(Concat("no enclosing component has a reference field \"", fieldName, "\""));
}

void TemplateCompiler::Assign(Component& component, const FieldInfo& field, Value value, const Node& node) {
    try {
        field.Set(component, value);
    } catch (const std::exception& error) {
        node.Fail(Concat(field.name, ": ", error.what()));
    }
    _blueprint->Record(component, field, std::move(value));
}

Value TemplateCompiler::ReadReference(const FieldType& type, std::string_view text) const {
    if (text.empty()) {
        return Value(Ref<Object>());
    }
    Object* target = Fitting(FindObject(text), type);
    if (!target) {
        throw std::invalid_argument(Concat("\"", text, "\" has nothing that fits a ", TypeName(*type.cppType)));
    }
    return Value(Ref<Object>(target));
}

Value TemplateCompiler::ReadListeners(std::string_view text) const {
    Value::List listeners;
    for (const std::string& listener : Split(text, ';')) {
        if (!Trim(listener).empty()) {
            listeners.push_back(ReadListener(Trim(listener)));
        }
    }
    return Value(std::move(listeners));
}

Value TemplateCompiler::ReadListener(std::string_view text) const {
    size_t open = text.ends_with(')') ? text.find('(') : text.npos;
    std::string_view head = text.substr(0, open);
    size_t dot = head.rfind('.');
    std::string method(head.substr(dot + 1));
    bool namesTarget = dot != head.npos;

    GameObject* owner = namesTarget && dot > 0 ? &FindObject(head.substr(0, dot)) : _current;
    for (; owner; owner = namesTarget ? nullptr : owner->ParentObject()) {
        for (const Ptr<Component>& component : owner->Components()) {
            const HandlerInfo* handler = component->GetType().FindHandler(method);
            const FieldInfo* field = namesTarget ? component->GetType().FindField(method) : nullptr;
            if (!handler && !field) {
                continue;
            }
            const FieldType* parameter = handler ? handler->parameter : field->type;
            if (open != text.npos && !parameter) {
                throw std::invalid_argument(Concat(method, " takes no argument"));
            }
            Value argument =
                open == text.npos ? Value() : Parse(*parameter, text.substr(open + 1, text.size() - open - 2));
            return Value(Value::List{Value(Ref<Object>(component)), Value(method), argument});
        }
    }
    throw std::invalid_argument(Concat("unknown handler \"", head, "\""));
}

GameObject& TemplateCompiler::FindObject(std::string_view nameOrPath) const {
    if (nameOrPath == "/") {
        return *_blueprint->Original();
    }
    if (nameOrPath == "." || (nameOrPath == ".." && _current->ParentObject())) {
        return nameOrPath == "." ? *_current : *_current->ParentObject();
    }
    for (GameObject* scope = _current; scope; scope = scope->ParentObject()) {
        if (GameObject* found = FindBelow(*scope, nameOrPath)) {
            return *found;
        }
    }
    if (_blueprint->Original()->Name() == nameOrPath) {
        return *_blueprint->Original();
    }
    throw std::invalid_argument(Concat("there is no object \"", nameOrPath, "\""));
}

} // namespace velmora
