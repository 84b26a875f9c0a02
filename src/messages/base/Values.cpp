/*
 * Compares and hashes record members, and tells whether they are unset, knowing their C++ types
 * only from ValueType descriptions. FieldsEqual and HashFields walk a record's table and pass each
 * member's address to Equal or Hash, which choose by kind; Equal calls itself for what optionals,
 * pairs and collections hold. Nested records go back to FieldsEqual under Structural, but answer
 * with their own Equals or GetHashCode otherwise. Equality and hash must change together, since
 * members equal under Declared have to hash alike.
 */
#include "messages/base/Values.h"

#include "messages/base/Json.h"
#include "messages/base/ProtobufMessage.h"

#include <algorithm>

namespace velmora::values {
namespace {

constexpr uint32_t kHashMultiplier = 397;

using Entries = std::vector<std::pair<const void*, const void*>>;

bool Equal(const ValueType& type, const void* left, const void* right, Comparison comparison);

// ForEach pushes entries at a callback, so it cannot walk two collections side by side; this lists
// the entries' addresses first. They point into the collection and hold only while it is
// unchanged. For lists and sets the key address is null.
Entries EntriesOf(const CollectionType& type, const void* collection) {
    Entries entries;
    entries.reserve(type.Count(collection));
    type.ForEach(collection, [&](void* key, void* value) { entries.emplace_back(key, value); });
    return entries;
}

template <class T>
bool EqualAs(const void* left, const void* right) {
    return *static_cast<const T*>(left) == *static_cast<const T*>(right);
}

bool RecordsEqual(const Record* left, const Record* right, Comparison comparison) {
    // Two nulls are equal, a null and a record are not, and a shared record equals itself without
    // a look at its fields, even if one holds a NaN.
    if (!left || !right || left == right) {
        return left == right;
    }
    if (comparison == Comparison::Structural) {
        return FieldsEqual(*left, *right, comparison);
    }
    // The casts are unchecked, so records compared under Declared have to be ProtobufMessages.
    return static_cast<const ProtobufMessage*>(left)->Equals(*static_cast<const ProtobufMessage*>(right));
}

bool CollectionsEqual(const CollectionType& type, const void* left, const void* right, Comparison comparison) {
    if (type.Count(left) != type.Count(right)) {
        return false;
    }
    // Entries are paired by their place in the iteration, so the same entries in another order
    // compare as unequal.
    return std::ranges::equal(EntriesOf(type, left), EntriesOf(type, right), [&](const auto& a, const auto& b) {
        return (!type.Key() || Equal(*type.Key(), a.first, b.first, comparison)) &&
               Equal(type.Element(), a.second, b.second, comparison);
    });
}

bool Equal(const ValueType& type, const void* left, const void* right, Comparison comparison) {
    switch (type.kind) {
    case ValueKind::Text: return EqualAs<std::string>(left, right);
    case ValueKind::Bytes: return EqualAs<Bytes>(left, right);
    case ValueKind::Json: return EqualAs<Json>(left, right);
    case ValueKind::Record: {
        const auto& pointer = type.As<RecordPtrType>();
        return RecordsEqual(pointer.Get(left), pointer.Get(right), comparison);
    }
    case ValueKind::Optional: {
        const auto& optional = type.As<OptionalType>();
        const void* a = optional.Get(left);
        const void* b = optional.Get(right);
        // With either side empty, the addresses match only if both are null.
        return a && b ? Equal(optional.Element(), a, b, comparison) : a == b;
    }
    case ValueKind::Pair: {
        const auto& pair = type.As<PairType>();
        return Equal(pair.FirstType(), pair.First(left), pair.First(right), comparison) &&
               Equal(pair.SecondType(), pair.Second(left), pair.Second(right), comparison);
    }
    case ValueKind::List:
    case ValueKind::Set:
    case ValueKind::Map: return CollectionsEqual(type.As<CollectionType>(), left, right, comparison);
    // Numbers are compared by value, not by bytes: 0.0 equals -0.0, and a NaN differs from itself.
    // A new kind that is no number needs a case above, or it would be loaded as a double.
    default: return WithNumberType(type.kind, [&]<class T>(T) { return Load<T>(left) == Load<T>(right); });
    }
}

// Collections and the rarer kinds add little or nothing, which is allowed: equal values still hash alike.
uint32_t Hash(const ValueType& type, const void* value) {
    if (type.IsNumber()) {
        return WithNumberType(type.kind, [&]<class T>(T) { return uint32_t(std::hash<T>()(Load<T>(value))); });
    }
    if (type.IsCollection()) {
        return uint32_t(type.As<CollectionType>().Count(value));
    }
    if (type.kind == ValueKind::Text) {
        return uint32_t(std::hash<std::string>()(*static_cast<const std::string*>(value)));
    }
    if (type.kind == ValueKind::Record) {
        const Record* record = type.As<RecordPtrType>().Get(value);
        return record ? uint32_t(static_cast<const ProtobufMessage*>(record)->GetHashCode()) : 0;
    }
    return 0;
}

} // namespace

// The default matters to numbers alone: with a default of 5, an Int32 of 5 is unset and one of 0
// is set. A pair always counts as set.
bool IsUnset(const ValueType& type, const void* value, int64_t defaultNumber) {
    switch (type.kind) {
    case ValueKind::Text: return static_cast<const std::string*>(value)->empty();
    case ValueKind::Bytes: return static_cast<const Bytes*>(value)->empty();
    case ValueKind::Json: return static_cast<const Json*>(value)->IsNull();
    case ValueKind::Record: return !type.As<RecordPtrType>().Get(value);
    case ValueKind::Optional: return !type.As<OptionalType>().Get(value);
    case ValueKind::Pair: return false;
    case ValueKind::List:
    case ValueKind::Set:
    case ValueKind::Map: return type.As<CollectionType>().Count(value) == 0;
    default: return WithNumberType(type.kind, [&]<class T>(T) { return Load<T>(value) == T(defaultNumber); });
    }
}

bool FieldsEqual(const Record& left, const Record& right, Comparison comparison) {
    const RecordType& table = left.MetaType();
    // Both records are read through one table's fields, so they must share that very table.
    if (&table != &right.MetaType()) {
        return false;
    }
    return std::ranges::all_of(table.Fields(), [&](const MetaFieldInfo& field) {
        return (comparison == Comparison::Declared && !field.IsCompared()) ||
               Equal(field.GetFieldType(), field.GetValue(left), field.GetValue(right), comparison);
    });
}

int32_t HashFields(const Record& record) {
    uint32_t hash = 0;
    for (const MetaFieldInfo& field : record.MetaType().Fields()) {
        if (field.IsCompared()) {
            // Fields that Declared skips must stay out, or equal records could hash apart. Order
            // counts: member hashes 3 then 4 give (3 * 397) ^ 4 = 1187, while 4 then 3 give 1591.
            // The sum is unsigned, so overflow wraps.
            hash = (hash * kHashMultiplier) ^ Hash(field.GetFieldType(), field.GetValue(record));
        }
    }
    return int32_t(hash);
}

} // namespace velmora::values
