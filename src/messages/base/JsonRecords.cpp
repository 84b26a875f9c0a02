/*
 * Translates between Json values and C++ members by following run-time type descriptions. Writing
 * goes from FromRecord to FromValue, which recurses through nested records, optionals, pairs and
 * collections until it reaches plain texts and numbers. Reading mirrors this in the two ReadInto
 * overloads; records and collections go on after a misfit and return false at the end. The void
 * pointers are cast without a check, so an address must really hold the type that is passed with
 * it.
 */
#include "engine/crypto/Base64.h"
#include "messages/base/Json.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/base/Values.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

// A map whose keys are texts or numbers is an object; any other is an array of [key, value] pairs.
bool IsWrittenAsObject(const CollectionType& type) {
    // Lists and sets have no key type, so the first test makes them arrays. Reading and writing
    // both ask this function, which keeps the two forms in step.
    return type.Key() && (type.Key()->IsNumber() || type.Key()->kind == ValueKind::Text);
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "True" || text == "TRUE" || text == "1") {
            return true;
        }
        if (text == "false" || text == "False" || text == "FALSE" || text == "0") {
            return false;
        }
        return std::nullopt;
    } else {
        T number{};
        const char* end = text.data() + text.size();
        // from_chars stops at the first character it cannot use, so the end test refuses a partly
        // numeric text. The text "12.5" therefore gives no int, although the number 12.5 gives 12;
        // a leading space or plus sign fails too.
        const std::from_chars_result result = std::from_chars(text.data(), end, number);
        return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
    }
}

template <class To, class From>
std::optional<To> ConvertNumber(From number) {
    if constexpr (std::is_same_v<To, bool> || std::is_same_v<From, bool> || std::is_floating_point_v<To>) {
        // Nothing is refused here: 0.5 becomes true, true becomes 1, and a large int64_t may be
        // rounded when it becomes a double.
        return To(number);
    } else if constexpr (std::is_floating_point_v<From>) {
        // The fraction goes before the range test, so 2147483647.9 still fits an int32_t. The
        // upper bound is an exclusive power of two, 2^31 in that case, because the largest int64_t
        // has no exact double. NaN fails the comparisons and gives nullopt, as casting it to an
        // integer would be undefined.
        const double whole = std::trunc(number);
        const bool fits =
            whole >= double(std::numeric_limits<To>::min()) && whole < std::ldexp(1.0, std::numeric_limits<To>::digits);
        return fits ? std::optional(To(whole)) : std::nullopt;
    } else {
        return std::in_range<To>(number) ? std::optional(To(number)) : std::nullopt;
    }
}

bool ReadPair(const Json& json, const ValueType& firstType, void* first, const ValueType& secondType, void* second) {
    const Json::Array& halves = json.Elements();
    // Elements() is empty for anything but an array, so a wrong shape fails on the size. If only
    // the second half does not fit, the first has already been stored.
    return halves.size() == 2 && halves[0].ReadInto(firstType, first) && halves[1].ReadInto(secondType, second);
}

bool ReadMapFromObject(const Json& json, const CollectionType& type, void* map) {
    bool allFit = true;
    for (const Json::Member& member : json.Items()) {
        type.Add(map, [&](void* key, void* value) {
            // The key goes back through Json as a text, so ParseNumber turns "5" into 5 for a
            // numeric key. The &= does not short-circuit: later members are read even after a
            // misfit.
            allFit &= Json(member.first).ReadInto(*type.Key(), key);
            allFit &= member.second.ReadInto(type.Element(), value);
        });
    }
    return allFit;
}

bool ReadCollection(const Json& json, const CollectionType& type, void* collection) {
    // The shape is tested before Clear, so a value of the wrong shape leaves the old contents in
    // place.
    if (IsWrittenAsObject(type) ? !json.IsObject() : !json.IsArray()) {
        return false;
    }
    type.Clear(collection);
    if (json.IsObject()) {
        return ReadMapFromObject(json, type, collection);
    }
    bool allFit = true;
    for (const Json& element : json.Elements()) {
        // Whoever walks a list of records expects a record at every place.
        if (type.Element().kind == ValueKind::Record && !type.Key() && !element.IsObject()) {
            // A null is dropped without counting as a misfit, any other non-object with one: [{},
            // null, 7] gives one record and false.
            allFit &= element.IsNull();
            continue;
        }
        type.Add(collection, [&](void* key, void* value) {
            allFit &= key ? ReadPair(element, *type.Key(), key, type.Element(), value)
                          : element.ReadInto(type.Element(), value);
        });
    }
    return allFit;
}

bool ReadBytes(const Json& json, Bytes& bytes) {
    if (!json.IsText()) {
        return false;
    }
    try {
        // The assignment happens only once decoding has succeeded, so a text that is not Base64
        // leaves the old bytes.
        bytes = Base64::Decode(json.To<std::string>());
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

} // namespace

Json Json::FromRecord(const Record& record) {
    if (const auto* message = dynamic_cast<const ProtobufMessage*>(&record)) {
        // The hook may change the message even though it is written through a const reference:
        // ProtobufDictionary refills its lists from data here, and the fields below would be stale
        // without it.
        const_cast<ProtobufMessage*>(message)->BeforeProtbufSerialize();
    }
    Members members;
    for (const MetaFieldInfo& field : record.MetaType().Fields()) {
        // Only an optional without a value is left out. Other fields are written even at zero, and
        // an absent nested record as null.
        if (field.GetFieldType().kind != ValueKind::Optional || !field.IsUnset(record)) {
            members.emplace_back(field.GetFieldName(), FromValue(field.GetFieldType(), field.GetValue(record)));
        }
    }
    return members;
}

Json Json::FromValue(const ValueType& type, const void* value) {
    switch (type.kind) {
    case ValueKind::Text: return *static_cast<const std::string*>(value);
    case ValueKind::Bytes: return Base64::Encode(*static_cast<const Bytes*>(value));
    case ValueKind::Json: return *static_cast<const Json*>(value);
    case ValueKind::Record: {
        const Record* record = type.As<RecordPtrType>().Get(value);
        return record ? FromRecord(*record) : Json();
    }
    case ValueKind::Optional: {
        const void* element = type.As<OptionalType>().Get(value);
        return element ? FromValue(type.As<OptionalType>().Element(), element) : Json();
    }
    case ValueKind::Pair: {
        const auto& pair = type.As<PairType>();
        return Array{FromValue(pair.FirstType(), pair.First(value)), FromValue(pair.SecondType(), pair.Second(value))};
    }
    case ValueKind::List:
    case ValueKind::Set:
    case ValueKind::Map: return FromCollection(type.As<CollectionType>(), value);
    default: return values::WithNumberType(type.kind, [&]<class T>(T) { return Json(values::Load<T>(value)); });
    }
}

Json Json::FromCollection(const CollectionType& type, const void* collection) {
    if (IsWrittenAsObject(type)) {
        Members members;
        type.ForEach(collection, [&](void* key, void* value) {
            // Object keys must be texts, so a numeric key is converted: 5 becomes "5", which
            // ReadMapFromObject parses back.
            members.emplace_back(FromValue(*type.Key(), key).To<std::string>(), FromValue(type.Element(), value));
        });
        return members;
    }
    Array elements;
    type.ForEach(collection, [&](void* key, void* value) {
        Json element = FromValue(type.Element(), value);
        elements.push_back(key ? Json(Array{FromValue(*type.Key(), key), std::move(element)}) : std::move(element));
    });
    return elements;
}

template <class T>
std::optional<T> Json::AsNumber() const {
    // Arrays, objects and null hold no number and give nullopt; a bool counts as arithmetic and
    // converts like a number.
    return std::visit(
        []<class Held>(const Held& held) -> std::optional<T> {
            if constexpr (std::is_arithmetic_v<Held>) {
                return ConvertNumber<T>(held);
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return ParseNumber<T>(held);
            } else {
                return std::nullopt;
            }
        },
        _value);
}

bool Json::ReadInto(Record& record) const {
    if (!IsObject()) {
        return false;
    }
    bool allFit = true;
    for (const auto& [key, value] : Items()) {
        // An unknown key is skipped and does not count as a misfit. A key that occurs twice is
        // read twice, so the last number that fits wins.
        if (const MetaFieldInfo* field = record.MetaType().Find(key)) {
            allFit &= value.ReadInto(field->GetFieldType(), field->GetValue(record));
        }
    }
    // Runs after all members are in, even if some did not fit, because ProtobufDictionary rebuilds
    // data from the finished lists.
    if (auto* message = dynamic_cast<ProtobufMessage*>(&record)) {
        message->AfterProtobufDeserialize();
    }
    return allFit;
}

bool Json::ReadInto(const ValueType& type, void* value) const {
    // Null fits every type and changes nothing. Testing it first also keeps an absent optional or
    // nested record from being created below.
    if (IsNull()) {
        return true;
    }
    switch (type.kind) {
    case ValueKind::Text:
        if (IsArray() || IsObject()) {
            return false;
        }
        *static_cast<std::string*>(value) = IsText() ? std::get<std::string>(_value) : ToString();
        return true;
    case ValueKind::Bytes: return ReadBytes(*this, *static_cast<Bytes*>(value));
    case ValueKind::Json: *static_cast<Json*>(value) = *this; return true;
    // IsObject is tested first so that a misfit does not create an empty record. An existing
    // record is read into, and its members that the object does not name keep their values.
    case ValueKind::Record: return IsObject() && ReadInto(type.As<RecordPtrType>().GetOrCreate(value));
    case ValueKind::Optional: {
        const auto& optional = type.As<OptionalType>();
        return ReadInto(optional.Element(), optional.GetOrCreate(value));
    }
    case ValueKind::Pair: {
        const auto& pair = type.As<PairType>();
        return ReadPair(*this, pair.FirstType(), pair.First(value), pair.SecondType(), pair.Second(value));
    }
    case ValueKind::List:
    case ValueKind::Set:
    case ValueKind::Map: return ReadCollection(*this, type.As<CollectionType>(), value);
    default:
        return values::WithNumberType(type.kind, [&]<class T>(T) {
            const std::optional<T> number = AsNumber<T>();
            // Stores only after a successful conversion, so To can return its fallback untouched.
            if (number) {
                values::Store(value, *number);
            }
            return number.has_value();
        });
    }
}

} // namespace velmora
