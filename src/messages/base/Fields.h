#pragma once

/// The vocabulary of a record's table. Only the source file that holds the table includes this.
///
///     RECORD_FIELDS(MoveMessage) {
///         PROTO(1, move);
///         PROTO(5, remainingGoals).Packed();
///     }
///
///     RECORD_FIELDS(RewardItemJson) {
///         JSON_FIELD(id);
///         JSON_FIELD(quantity);
///     }

#include "messages/base/RecordType.h"

/// The tables are never destroyed, so that a save that is still running at exit can finish.
#define RECORD_FIELDS(Class)                                                                                           \
    const RecordType& Class::GetMetaType() {                                                                           \
        static const RecordType* const table = new RecordType(#Class, sizeof(Class), &DescribeFields);                 \
        return *table;                                                                                                 \
    }                                                                                                                  \
    const RecordType& Class::MetaType() const {                                                                        \
        return GetMetaType();                                                                                          \
    }                                                                                                                  \
    void Class::DescribeFields([[maybe_unused]] RecordType& table)

#define RECORD_FIELD(number, name, member)                                                                             \
    table.Add(MetaFieldInfo(number, name, static_cast<decltype(RecordSelf::member) Record::*>(&RecordSelf::member)))

/// A field of a message. The options that may follow it are those of MetaFieldInfo.
#define PROTO(number, member) RECORD_FIELD(number, #member, member)

/// A member of a record that is only ever JSON.
#define JSON_FIELD(member) RECORD_FIELD(0, #member, member)

/// The same, for a key that C++ does not allow as a member's name.
#define JSON_FIELD_NAMED(key, member) RECORD_FIELD(0, key, member)

#define BASE_FIELDS(Base) table.Inherit(Base::GetMetaType())

#define COMPARE_BY_VALUE() table.CompareByValue()
