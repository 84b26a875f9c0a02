/*
 * Compiles a content tree into a Blueprint by building a real hierarchy and setting its fields.
 * BuildShape creates the objects and notes in _parts which nodes configure which components;
 * ApplyFields and BindField then work through those parts. Their values go through Assign, which
 * sets the original and records the same value for the copies. While ApplyFields runs, _current is
 * the object whose text is read, and names in references and listeners are looked up from it.
 * Check relies on the finished original and reads the fields back from it.
 */
#include "engine/templates/TemplateCompiler.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <optional>
#include <span>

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

/// One step of a bound path such as `_card.scores[2].name`: a field's name, and an item of it when it is a list.
struct Step {
    std::string name;
    std::optional<size_t> item;
};

std::vector<Step> ReadPath(const Node& node, std::string_view path) {
    std::vector<Step> steps;
    for (const std::string& part : Split(path, '.')) {
        Step step{part, std::nullopt};
        if (const size_t open = part.find('['); open != std::string::npos) {
            size_t item = 0;
            // For scores[2] the bracket is at 6 and the size is 9, so 1 digit is taken. For a lone
            // a[ the length wraps round, substr cuts it to what is left, and the empty digits are
            // refused below.
            const std::string_view digits = std::string_view(part).substr(open + 1, part.size() - open - 2);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), item);
            if (!part.ends_with(']') || digits.empty() || error != std::errc() ||
                end != digits.data() + digits.size()) {
                node.Fail(Concat("\"", path, "\" is not a field, a record's field or an item of a list"));
            }
            step = {part.substr(0, open), item};
        }
        if (step.name.empty()) {
            node.Fail(Concat("\"", path, "\" is not a field, a record's field or an item of a list"));
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

const FieldInfo* RecordField(const FieldType& type, std::string_view name) {
    return type.kind == Kind::Record ? type.record().FindField(name) : nullptr;
}

/// The reference type that a path ends in, below a field of this type, with the item that its first step picks; absent
/// when the path leads elsewhere.
const FieldType* ReferenceAt(const FieldType* type, std::optional<size_t> item, std::span<const Step> rest) {
    // An item steps from a list to its element type. For rows[2].icon, item 2 leads from the list
    // to its record, the next step finds icon there, and the path is accepted if icon is a
    // reference.
    if (item) {
        type = type->kind == Kind::List ? type->element : nullptr;
    }
    if (!type) {
        return nullptr;
    }
    if (rest.empty()) {
        // A path may end in a list without naming an item; Placed then appends to it, so the
        // element type decides.
        const FieldType* leaf = type->kind == Kind::List ? type->element : type;
        return leaf->kind == Kind::Reference ? leaf : nullptr;
    }
    const FieldInfo* field = RecordField(*type, rest.front().name);
    return field ? ReferenceAt(field->type, rest.front().item, rest.subspan(1)) : nullptr;
}

/// The field's value with the target placed where the path ends: an item added to a list, else the reference set.
Value Placed(const FieldType& type, const Value& value, std::optional<size_t> item, std::span<const Step> rest,
             const Value& target) {
    // ReferenceAt must have accepted the path, as the types are not checked again here. Each level
    // copies its list, changes one entry and returns the result to the level above.
    if (item) {
        Value::List items = value.AsList();
        // Grows the list but does not cut it: item 2 of a list with 1 entry gives 3, with the
        // middle one empty.
        items.resize(std::max(items.size(), *item + 1));
        items[*item] = Placed(*type.element, items[*item], std::nullopt, rest, target);
        return Value(std::move(items));
    }
    if (rest.empty()) {
        if (type.kind != Kind::List) {
            return target;
        }
        Value::List items = value.AsList();
        items.push_back(target);
        return Value(std::move(items));
    }
    const std::deque<FieldInfo>& fields = type.record().Fields();
    const FieldInfo* field = RecordField(type, rest.front().name);
    const size_t index = static_cast<size_t>(
        std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& each) { return &each == field; }) -
        fields.begin());
    // A record's value is a list in the order of its fields, and is filled up here when it has
    // fewer entries.
    Value::List values = value.AsList();
    values.resize(fields.size());
    values[index] = Placed(*field->type, values[index], rest.front().item, rest.subspan(1), target);
    return Value(std::move(values));
}

/// The names of the required references left unbound in a record's value, each with the path that leads to it.
void AddUnbound(const FieldType& type, const Value& value, const std::string& path, std::vector<std::string>& unbound) {
    if (type.kind == Kind::List && type.element->kind == Kind::Record) {
        // An empty list has no items and so nothing unbound; in others a missing icon is named
        // like rows[1].icon.
        const Value::List& items = value.AsList();
        for (size_t i = 0; i < items.size(); ++i) {
            AddUnbound(*type.element, items[i], Concat(path, "[", i, "]"), unbound);
        }
        return;
    }
    if (type.kind != Kind::Record) {
        return;
    }
    const std::deque<FieldInfo>& fields = type.record().Fields();
    const Value::List& values = value.AsList();
    for (size_t i = 0; i < fields.size(); ++i) {
        const Value& field = i < values.size() ? values[i] : Value();
        const std::string named = Concat(path, ".", fields[i].name);
        if (fields[i].required && !field.AsObject()) {
            unbound.push_back(named);
        }
        AddUnbound(*fields[i].type, field, named, unbound);
    }
}

/// The shallowest descendant at the end of such a path.
GameObject* FindBelow(GameObject& top, std::string_view path) {
    std::vector<GameObject*> queue = {&top};
    // The queue grows while it is walked, which gives breadth first order; indexes stay good when
    // a push reallocates it, as iterators would not.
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

// The blueprint numbers its parts on construction, so the shape must be complete by then. All
// fields are applied before the first binding: a binding adds to the value that a field already
// has, and applying fields later would overwrite it.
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
        // A component set by two nodes has two entries and is checked for both, with a fault
        // reported at the first. The unbound names are gathered, so that one error lists them
        // together.
        for (auto [component, node] : part.components) {
            std::vector<std::string> unbound;
            for (const FieldInfo& field : component->GetType().Fields()) {
                const Value value = field.IsReadable() ? field.Get(*component) : Value();
                if (field.required && !value.AsObject()) {
                    unbound.push_back(field.name);
                }
                AddUnbound(*field.type, value, field.name, unbound);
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
    // Only a Rect left on layer 0 without a layer attribute goes to UI: one that inherits 3 stays
    // on 3, and one that asks for layer 0 by name gets it.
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
    // Added before the children are built, so that parents precede their descendants when fields
    // and bindings are applied.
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
            // The node gets an entry of its own. ApplyFields reads the entries in order, so the
            // later element wins where both set a field.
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
        // The transform and the components from the view attribute carry the object's own node,
        // whose attributes are handled below.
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
    // Image.color splits at 5 into Image and color. Without a dot, npos + 1 wraps to 0 and the
    // whole name is the field.
    std::string fieldName = attribute.name.substr(dot + 1);
    // An unprefixed name goes to the first component that has such a field, so the order of
    // components matters.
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
    const std::vector<Step> path = ReadPath(*part.node, fieldName);
    const std::span<const Step> rest = std::span(path).subspan(1);
    // Enclosing objects come first, so that a view nested in another of its kind binds to the outer one.
    std::vector<GameObject*> owners;
    for (GameObject* owner = part.object->ParentObject(); owner; owner = owner->ParentObject()) {
        owners.push_back(owner);
    }
    owners.push_back(part.object);

    // Nearest parent first, then outwards, and the object itself last. A field of the right name
    // is passed over when the path through it does not end in a reference.
    for (GameObject* owner : owners) {
        for (const Ptr<Component>& component : owner->Components()) {
            const FieldInfo* field = component->GetType().FindField(path.front().name);
            const FieldType* reference = field ? ReferenceAt(field->type, path.front().item, rest) : nullptr;
            if (!reference) {
                continue;
            }
            Object* target = Fitting(*part.object, *reference);
            if (!target) {
                part.node->Fail(Concat("\"", part.object->Name(), "\" has nothing that fits ", fieldName, ", a ",
                                       TypeName(*reference->cppType)));
            }
            // The whole field is assigned again. Two objects bound to the list rows record first
            // one entry, then both, and a replay ends with both.
            const Value value =
                Placed(*field->type, field->Get(*component), path.front().item, rest, Value(Ref<Object>(target)));
            Assign(*component, *field, value, *part.node);
            return;
        }
    }
    part.node->Fail(Concat("no enclosing component has a reference field \"", fieldName, "\""));
}

void TemplateCompiler::Assign(Component& component, const FieldInfo& field, Value value, const Node& node) {
    try {
        // Set comes first, so a value that the field refuses is not recorded for the copies.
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
        // Blank entries are skipped, so Open; Close; gives two listeners.
        if (!Trim(listener).empty()) {
            listeners.push_back(ReadListener(Trim(listener)));
        }
    }
    return Value(std::move(listeners));
}

Value TemplateCompiler::ReadListener(std::string_view text) const {
    // Menu.Show(2.5) has its bracket at 9, so the head is Menu.Show and the method Show; the dot
    // in the argument is not seen, as only the head is searched. The argument is 14 - 9 - 2 = 3
    // characters, 2.5. Text without a closing bracket is all head.
    size_t open = text.ends_with(')') ? text.find('(') : text.npos;
    std::string_view head = text.substr(0, open);
    size_t dot = head.rfind('.');
    std::string method(head.substr(dot + 1));
    bool namesTarget = dot != head.npos;

    // Show is sought on the current object and then its ancestors, .Show on the current object
    // alone, and Menu.Show on Menu alone.
    GameObject* owner = namesTarget && dot > 0 ? &FindObject(head.substr(0, dot)) : _current;
    for (; owner; owner = namesTarget ? nullptr : owner->ParentObject()) {
        for (const Ptr<Component>& component : owner->Components()) {
            const HandlerInfo* handler = component->GetType().FindHandler(method);
            // A field can stand in for a handler only when the target is named; within one
            // component the handler is preferred.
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
            // The component is stored as a reference within the list, so Blueprint redirects it to
            // each copy's own.
            return Value(Value::List{Value(Ref<Object>(component)), Value(method), argument});
        }
    }
    throw std::invalid_argument(Concat("unknown handler \"", head, "\""));
}

GameObject& TemplateCompiler::FindObject(std::string_view nameOrPath) const {
    if (nameOrPath == "/") {
        return *_blueprint->Original();
    }
    // At the root, .. has no parent to give and falls through to the search by name.
    if (nameOrPath == "." || (nameOrPath == ".." && _current->ParentObject())) {
        return nameOrPath == "." ? *_current : *_current->ParentObject();
    }
    // The search widens from the current object outwards, so of several objects with one name the
    // nearest scope's is taken.
    for (GameObject* scope = _current; scope; scope = scope->ParentObject()) {
        if (GameObject* found = FindBelow(*scope, nameOrPath)) {
            return *found;
        }
    }
    // FindBelow looks among descendants, so the root's own name is tried last.
    if (_blueprint->Original()->Name() == nameOrPath) {
        return *_blueprint->Original();
    }
    throw std::invalid_argument(Concat("there is no object \"", nameOrPath, "\""));
}

} // namespace velmora
