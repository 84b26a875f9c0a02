#pragma once

#include "engine/templates/Blueprint.h"
#include "engine/types/FieldReader.h"

namespace velmora {

/// Turns a template's elements into a sleeping original and the blueprint that copies it. Every name is resolved
/// here, once, and every fault is a ContentError.
class TemplateCompiler : private FieldReader {
public:
    TemplateCompiler(const Node& root, const std::string& name);

    const Ptr<Blueprint>& Result() const { return _blueprint; }
    /// The checks that only the content build needs: unbound fields, and each component's own.
    void Check() const;

private:
    struct Part {
        const Node* node;
        GameObject* object;
        /// Each component with the element that gave it.
        std::vector<std::pair<Component*, const Node*>> components;
    };

    Ptr<GameObject> BuildShape(const Node& node, const std::string& name, GameObject* parent);
    void AddComponent(Part& part, std::string_view typeName, const Node& node);
    void ApplyFields(const Part& part);
    void ApplyObjectAttribute(const Part& part, const Node::Attribute& attribute);
    void BindField(const Part& part, const std::string& fieldName);
    void Assign(Component& component, const FieldInfo& field, Value value, const Node& node);

    Value ReadReference(const FieldType& type, std::string_view text) const override;
    Value ReadListeners(std::string_view text) const override;
    Value ReadListener(std::string_view text) const;
    GameObject& FindObject(std::string_view nameOrPath) const;

    std::vector<Part> _parts;
    Ptr<Blueprint> _blueprint;
    /// The object whose attributes are being read.
    GameObject* _current = nullptr;
};

} // namespace velmora
