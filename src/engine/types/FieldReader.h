#pragma once

#include "engine/assets/Node.h"
#include "engine/types/TypeInfo.h"

namespace velmora {

/// Reads described fields from an element. An attribute is a field; a list's items are separated by ";", or by blanks
/// where an item has none. A child element named after a field holds a record's attributes, a list's `<Item>`s, or an
/// asset written in place. Faults are ContentErrors.
class FieldReader {
public:
    struct Assignment {
        const FieldInfo* field;
        Value value;
    };

    virtual ~FieldReader() = default;

    /// Sets every field that the element gives, but for the blank-separated attributes in `skipped`.
    void Apply(const Node& node, Described& target, std::string_view skipped = {}) const;
    std::vector<Assignment> ReadFields(const Node& node, const TypeInfo& type, std::string_view skipped = {}) const;
    Value ReadText(const Node& node, std::string_view field, const FieldType& type, std::string_view text) const;

protected:
    // Only templates have objects to refer to. Both throw std::invalid_argument.
    virtual Value ReadReference(const FieldType& type, std::string_view text) const;
    virtual Value ReadListeners(std::string_view text) const;

    Value Parse(const FieldType& type, std::string_view text) const;

private:
    Value ReadElement(const Node& node, const FieldType& type) const;
};

} // namespace velmora
