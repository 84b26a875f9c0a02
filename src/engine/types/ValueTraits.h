/*
 * Picks at compile time how a C++ type travels through a Value. Each ValueTraits specialisation
 * supplies Type, To and From, and ToValue and FromValue forward to them. FieldTypeOf wraps the
 * same functions behind void pointers, so code that holds only a field's address and its FieldType
 * can still read and write it. Lists convert item by item through the same templates, so they nest
 * to any depth, while records hand over to functions that work from a TypeInfo.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/types/Value.h"

namespace velmora {

/// Converts a field's type to and from a Value. A field may be a number, flag, text, vector, colour, Rect,
/// enumeration, `Ref` to a scene object or component, `Ptr` to an asset, described record, BoundEvent, any class with
/// `static T Parse(std::string_view)`, or a vector of those.
template <class T>
struct ValueTraits;

template <class T>
Value ToValue(const T& field) {
    return ValueTraits<T>::To(field);
}

template <class T>
T FromValue(const Value& value) {
    return ValueTraits<T>::From(value);
}

// Built on the first call and then kept for the whole run, so its address can be stored, as a list
// does for its `element`. The read and write functions cast the pointer without a check: the field
// passed in must really be a T.
template <class T>
const FieldType& FieldTypeOf() {
    static const FieldType type = [] {
        FieldType made = ValueTraits<T>::Type();
        made.cppType = &typeid(T);
        made.read = [](const void* field) { return ToValue(*static_cast<const T*>(field)); };
        made.write = [](void* field, const Value& value) {
            // A trait with an Assign is handed the existing field to update; without one, the
            // field is replaced by a newly made T.
            if constexpr (requires(T& existing) { ValueTraits<T>::Assign(existing, value); }) {
                ValueTraits<T>::Assign(*static_cast<T*>(field), value);
            } else {
                *static_cast<T*>(field) = FromValue<T>(value);
            }
        };
        return made;
    }();
    return type;
}

template <>
struct ValueTraits<bool> {
    static FieldType Type() { return {.kind = FieldType::Kind::Bool, .parse = ValueParsers::Bool}; }
    static Value To(bool field) { return Value(field); }
    static bool From(const Value& value) { return value.AsBool(); }
};

// A bool is integral too, but the full specialisation for it wins over this one. An enumeration
// without names is read and written as its number. From casts without a range check, so 300 read
// into a uint8_t becomes 44.
template <class T>
    requires(std::is_integral_v<T> || (std::is_enum_v<T> && !NamedEnum<T>))
struct ValueTraits<T> {
    static FieldType Type() { return {.kind = FieldType::Kind::Int, .parse = ValueParsers::Int}; }
    static Value To(T field) { return Value(static_cast<int64_t>(field)); }
    static T From(const Value& value) { return static_cast<T>(value.AsInt()); }
};

template <NamedEnum T>
struct ValueTraits<T> {
    static FieldType Type() {
        return {.kind = FieldType::Kind::Enum,
                .parse = [](std::string_view text) { return ValueParsers::Enum(text, EnumTableOf(T{})); }};
    }
    // Stored as a number and not as a name, so flags that the parser joined from "a|b" come back
    // through From as one T.
    static Value To(T field) { return Value(static_cast<int64_t>(field)); }
    static T From(const Value& value) { return static_cast<T>(value.AsInt()); }
};

template <std::floating_point T>
struct ValueTraits<T> {
    static FieldType Type() { return {.kind = FieldType::Kind::Float, .parse = ValueParsers::Float}; }
    // A double is narrowed to a float here, so only about seven digits of it survive the way
    // through a Value.
    static Value To(T field) { return Value(static_cast<float>(field)); }
    static T From(const Value& value) { return value.AsFloat(); }
};

template <>
struct ValueTraits<std::string> {
    static FieldType Type() { return {.kind = FieldType::Kind::Text, .parse = ValueParsers::Text}; }
    static Value To(const std::string& field) { return Value(field); }
    static std::string From(const Value& value) { return value.AsText(); }
};

template <glm::length_t N>
struct ValueTraits<glm::vec<N, float>> {
    static FieldType Type() {
        return {.kind = FieldType::Kind::Vector,
                .parse = [](std::string_view text) { return ValueParsers::Vector(text, N); },
                .size = N};
    }
    // Components beyond N stay zero: a vector of (3, 4) is stored as (3, 4, 0, 0), and From drops
    // the last two again. The copy relies on the components lying one after another in memory.
    static Value To(const glm::vec<N, float>& field) {
        Vec4 wide(0);
        std::copy_n(&field.x, N, &wide.x);
        return Value(wide);
    }
    static glm::vec<N, float> From(const Value& value) { return glm::vec<N, float>(value.AsVector()); }
};

template <>
struct ValueTraits<Color> {
    static FieldType Type() { return {.kind = FieldType::Kind::Vector, .parse = ValueParsers::Colour, .size = 4}; }
    static Value To(Color field) { return Value(field.ToVec4()); }
    static Color From(const Value& value) { return Color::FromVec4(value.AsVector()); }
};

template <>
struct ValueTraits<Rect> {
    static FieldType Type() { return ValueTraits<Vec4>::Type(); }
    // The corner comes first and then the size, not the opposite corner; From must pass the four
    // numbers on in this same order. The text form is that of a Vec4, so a single number fills all
    // four.
    static Value To(const Rect& field) { return Value(Vec4(field.Min(), field.Size())); }
    static Rect From(const Value& value) {
        Vec4 v = value.AsVector();
        return {v.x, v.y, v.z, v.w};
    }
};

template <class T>
    requires requires(std::string_view text) {
        { T::Parse(text) } -> std::same_as<T>;
    }
struct ValueTraits<T> {
    static FieldType Type() {
        return {.kind = FieldType::Kind::Parsed, .parse = [](std::string_view text) { return To(T::Parse(text)); }};
    }
    // The variant has no alternative for such a T, so a copy is boxed in an Object of its own.
    static Value To(const T& field) { return Value(Ptr<Object>(New<detail::Box<T>>(field))); }
    static T From(const Value& value) {
        // An empty Value, or one with another object in it, fails the cast and gives a default T
        // instead of an error.
        auto* box = dynamic_cast<detail::Box<T>*>(value.AsObject());
        return box ? box->value : T();
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static FieldType Type() {
        return {.kind = FieldType::Kind::Reference,
                .accepts = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }};
    }
    static Value To(const Ref<T>& field) { return Value(Ref<Object>(field.Owner())); }
    // Passes both the object and its view as a T. If the object is not a T, the view is null.
    static Ref<T> From(const Value& value) { return Ref<T>(dynamic_cast<T*>(value.AsObject()), value.AsObject()); }
};

template <class T>
struct ValueTraits<Ptr<T>> {
    static FieldType Type() {
        FieldType type{.kind = FieldType::Kind::Asset, .parse = Parse};
        // Only asset types with a FromNode can be written in place; for the others parseInline
        // stays null.
        if constexpr (requires(const Node& node) { T::FromNode(node); }) {
            type.parseInline = [](const Node& node) { return To(T::FromNode(node)); };
        }
        return type;
    }
    static Value To(const Ptr<T>& field) { return Value(Ptr<Object>(field.Owner())); }
    static Ptr<T> From(const Value& value) { return Ptr<T>(dynamic_cast<T*>(value.AsObject()), value.AsObject()); }

    static Value Parse(std::string_view path) {
        Ptr<T> asset = Assets::Load<T>(path);
        // An empty path that loads nothing stands for "no asset" and gives a Value with a null
        // Ptr. A path that names something which cannot be loaded is an error in the content, so
        // it throws.
        if (!asset && !path.empty()) {
            throw std::invalid_argument(Concat("unknown ", T::kKind, " \"", path, "\""));
        }
        return To(asset);
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    // Asking for the item's FieldType builds that one first, so for a list of lists the innermost
    // type is finished before the outer ones.
    static FieldType Type() { return {.kind = FieldType::Kind::List, .element = &FieldTypeOf<T>()}; }
    static Value To(const std::vector<T>& field) {
        Value::List items;
        for (const T& item : field) {
            items.push_back(ToValue(item));
        }
        return Value(std::move(items));
    }
    // Builds a new vector, so the items a field had before are not merged with the new ones. A
    // Value that is not a list gives an empty vector.
    static std::vector<T> From(const Value& value) {
        std::vector<T> field;
        for (const Value& item : value.AsList()) {
            field.push_back(FromValue<T>(item));
        }
        return field;
    }
};

namespace detail {
// Both work on a bare address, so `type` has to describe the very object that `record` points at.
Value ReadRecord(const TypeInfo& type, const void* record);
void WriteRecord(const TypeInfo& type, void* record, const Value& value);
} // namespace detail

template <class T>
    requires requires { typename T::IsRecord; }
struct ValueTraits<T> {
    // Stores the address of StaticType without calling it, so the record's TypeInfo is not needed
    // until somebody asks for it.
    static FieldType Type() { return {.kind = FieldType::Kind::Record, .record = &T::StaticType}; }
    static Value To(const T& field) { return detail::ReadRecord(T::StaticType(), &field); }
    static T From(const Value& value) {
        // Starts from a value-initialised record, so whatever WriteRecord leaves alone keeps its
        // default.
        T record{};
        detail::WriteRecord(T::StaticType(), &record, value);
        return record;
    }
};

} // namespace velmora
