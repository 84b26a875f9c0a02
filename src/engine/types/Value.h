#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/Ref.h"

#include <variant>

namespace velmora {

class Node;
class TypeInfo;

/// The content of any described field, apart from its C++ type: what templates, clips and clones pass around.
/// Vectors and colours are a Vec4, scene references a Ref, assets and parsed values a Ptr, lists and records a List.
class Value {
public:
    using List = std::vector<Value>;
    using Data = std::variant<std::monostate, bool, int64_t, float, std::string, Vec4, Ref<Object>, Ptr<Object>, List>;

    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    explicit Value(bool value);
    explicit Value(int value);
    explicit Value(int64_t value);
    explicit Value(float value);
    explicit Value(const char* value);
    explicit Value(std::string value);
    explicit Value(Vec4 value);
    explicit Value(Ref<Object> value);
    explicit Value(Ptr<Object> value);
    explicit Value(List value);

    bool IsEmpty() const;
    /// Numbers and flags convert into each other; any other mismatch reads as zero, empty or absent.
    bool AsBool() const;
    int64_t AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    /// A number fills all four components.
    Vec4 AsVector() const;
    /// The target of a scene reference, or the asset.
    Object* AsObject() const;
    const List& AsList() const;

    Data data;
};

/// How one C++ type reads and writes as a Value. ValueTraits.h has one for every type that a field can have.
struct FieldType {
    enum class Kind { Bool, Int, Float, Text, Vector, Enum, Parsed, Asset, Reference, List, Record, Event };

    Kind kind;
    const std::type_info* cppType = nullptr;
    Value (*read)(const void* field) = nullptr;
    void (*write)(void* field, const Value& value) = nullptr;
    /// Kinds up to Asset: the value that a text in content stands for. Throws std::invalid_argument.
    Value (*parse)(std::string_view text) = nullptr;
    /// Assets that can be written in place, inside the component that uses them.
    Value (*parseInline)(const Node& node) = nullptr;
    /// Vector: how many components count.
    int size = 0;
    /// Reference: whether the field can point at this object.
    bool (*accepts)(Object* object) = nullptr;
    /// List: the type of its items.
    const FieldType* element = nullptr;
    const TypeInfo& (*record)() = nullptr;
};

/// The parsers behind FieldType::parse.
namespace ValueParsers {

Value Bool(std::string_view text);
Value Int(std::string_view text);
Value Float(std::string_view text);
/// "\n" is a line break.
Value Text(std::string_view text);
Value Colour(std::string_view text);
/// "x y ...", at most `size` numbers, the rest zero; one number fills every component.
Value Vector(std::string_view text, int size);
/// A name, a number, or names joined by "|".
Value Enum(std::string_view text, const EnumTable& table);

} // namespace ValueParsers

} // namespace velmora
