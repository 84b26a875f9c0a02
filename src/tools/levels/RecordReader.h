#pragma once

#include "engine/assets/Node.h"
#include "messages/base/RecordType.h"

namespace velmora {

/// Fills any record from an element of content. An attribute is a field, with enumerations by name and lists separated
/// by blanks or ";". A child named after a field is its nested record, or one more item of its list or map (which takes
/// `key`, and `value` unless the value is a record). Faults are ContentErrors.
class RecordReader {
public:
    virtual ~RecordReader() = default;

    /// `skipped` names the attributes that are the caller's.
    void Read(const Node& node, Record& record, std::string_view skipped = {}) const;
    /// Throws std::invalid_argument.
    void ReadField(Record& record, std::string_view name, std::string_view text) const;

protected:
    /// A nested record written as a text. Throws std::invalid_argument.
    virtual void ReadShorthand(Record& record, std::string_view text) const;
    /// True when the child is one that the subclass has dealt with.
    virtual bool ReadSpecialChild(const Node& child, Record& record) const;
    virtual void Finish(Record& record) const;

private:
    void ReadText(const ValueType& type, void* value, std::string_view text) const;
    void ReadElement(const ValueType& type, void* value, const Node& node, std::string_view skipped) const;
};

} // namespace velmora
