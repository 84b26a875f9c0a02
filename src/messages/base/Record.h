#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ContributedFields;
class RecordType;

/// A plain data class that lists its fields in a table, so that it can be read and written without code of its own.
/// Records that are only ever JSON (backend replies, authoring rows) derive from this; the rest from ProtobufMessage.
class Record : public Object {
public:
    virtual const RecordType& MetaType() const = 0;
    /// The fields that other folders add to this record's table; null in a record that takes none.
    virtual ContributedFields* Contributed() { return nullptr; }
};

/// Opens the body of every record and message class, and leaves the access public. The table that goes with it is
/// RECORD_FIELDS, from "messages/base/Fields.h", in the class's source file.
#define RECORD(Class)                                                                                                  \
    using RecordSelf = Class;                                                                                          \
    static void DescribeFields(RecordType& table);                                                                     \
                                                                                                                       \
public:                                                                                                                \
    static const RecordType& GetMetaType();                                                                            \
    const RecordType& MetaType() const override

} // namespace velmora
