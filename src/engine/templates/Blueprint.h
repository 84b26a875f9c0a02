#pragma once

#include "engine/scene/GameObject.h"

#include <unordered_map>

namespace velmora {

/// How to copy a hierarchy: its shape is read from an original, and its fields are a list of assignments to replay.
class Blueprint : public Object {
public:
    static Ptr<Blueprint> OfLiveObject(const Ptr<GameObject>& original);

    /// The original must have all its objects and components by now.
    explicit Blueprint(Ptr<GameObject> original);

    const Ptr<GameObject>& Original() const { return _original; }
    /// References in `value` to parts of the original will point into each copy.
    void Record(Component& component, const FieldInfo& field, Value value);
    Ptr<GameObject> Build() const;

private:
    struct Assignment {
        size_t target;
        const FieldInfo* field;
        Value value;
        bool holdsReferences;
    };

    void Index(const GameObject& object);
    Ptr<GameObject> CopyShape(const GameObject& object, GameObject* parent, std::vector<Object*>& copies) const;
    Value Redirected(const Value& value, const std::vector<Object*>& copies) const;

    Ptr<GameObject> _original;
    /// Objects and components, numbered depth first.
    std::unordered_map<const Object*, size_t> _indexes;
    std::vector<Assignment> _assignments;
};

} // namespace velmora
