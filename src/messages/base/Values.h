#pragma once

#include "messages/base/RecordType.h"

#include <cstring>

/// Operations on a member whose type is known only from its description.
namespace velmora::values {

/// Numbers are copied bytewise, because the member may be an enumeration over T.
template <class T>
T Load(const void* value) {
    T number;
    std::memcpy(&number, value, sizeof(T));
    return number;
}

template <class T>
void Store(void* value, T number) {
    std::memcpy(value, &number, sizeof(T));
}

/// Calls `action` with a zero of the C++ type that a number of this kind has.
template <class Action>
decltype(auto) WithNumberType(ValueKind kind, const Action& action) {
    switch (kind) {
    case ValueKind::Bool: return action(bool());
    case ValueKind::Int32: return action(int32_t());
    case ValueKind::Int64: return action(int64_t());
    case ValueKind::UInt32: return action(uint32_t());
    case ValueKind::UInt64: return action(uint64_t());
    case ValueKind::Float: return action(float());
    default: return action(double());
    }
}

/// Whether the value is absent, empty, or a number equal to `defaultNumber`.
bool IsUnset(const ValueType& type, const void* value, int64_t defaultNumber = 0);

enum class Comparison {
    /// Every field counts, at any depth.
    Structural,
    /// Fields marked NotCompared are left out, and nested messages answer with their own Equals.
    Declared,
};

bool FieldsEqual(const Record& left, const Record& right, Comparison comparison);

/// Agrees with Comparison::Declared.
int32_t HashFields(const Record& record);

} // namespace velmora::values
