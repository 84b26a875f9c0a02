#pragma once

#include "messages/base/ValueType.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

/// Thrown for text that is not JSON.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// JSON text, and a JSON value for the few callers that have no record class for what they read or write.
/// Objects keep their members in order and 64-bit integers stay exact. Any thread may use it.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    /// Reads a new record. Unknown keys are ignored; a member whose key is missing, null or of a type that does not
    /// fit keeps its starting value. Null when the text is blank or holds no object. Throws JsonError.
    template <class T>
    static Ptr<T> FromJson(std::string_view json) {
        return Parse(json).To<Ptr<T>>();
    }

    /// The compact text of a record, a Ptr to one, a list, a map, a number, a flag, a text or a Json.
    template <class T>
    static std::string ToJson(const T& value) {
        return From(value).ToString();
    }

    /// Blank text is null. Throws JsonError.
    static Json Parse(std::string_view text);

    template <class T>
    static Json From(const T& value) {
        if constexpr (std::is_base_of_v<Record, T>) {
            return FromRecord(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return Json(std::string_view(value));
        } else {
            return FromValue(ValueTypeOf<T>(), &value);
        }
    }

    static Json Object(std::initializer_list<Member> members = {}) { return Json(Members(members)); }

    Json() = default;
    Json(std::nullptr_t) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(Array elements) : _value(std::move(elements)) {}
    Json(Members members) : _value(std::move(members)) {}
    Json(double number) : _value(number) {}
    /// Takes the float's shortest decimal form, so that 0.1f is written 0.1.
    Json(float number);

    template <std::integral T>
    Json(T number) {
        if constexpr (std::is_same_v<T, bool>) {
            _value = number;
        } else if (std::in_range<int64_t>(number)) {
            _value = int64_t(number);
        } else {
            _value = uint64_t(number);
        }
    }

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsInteger() const { return Holds<int64_t>() || Holds<uint64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsText() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }

    /// Empty unless this is an array, and an object.
    const Array& Elements() const;
    const Members& Items() const;

    bool Contains(std::string_view key) const;
    /// Null when there is no such member.
    const Json& operator[](std::string_view key) const;

    /// A value that is not an object, or an array, becomes one first.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json element);

    /// This value as any type that a record can hold; the fallback when it does not fit. Numbers, flags and texts
    /// convert into each other where nothing but a fraction is lost.
    template <class T>
    T To(T fallback = {}) const {
        ReadInto(ValueTypeOf<T>(), &fallback);
        return fallback;
    }

    /// Sets the members that this object names. False when the value, or anything in it, did not fit.
    bool ReadInto(Record& record) const;
    bool ReadInto(const ValueType& type, void* value) const;

    /// Compact, and always valid JSON.
    std::string ToString() const;

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }

    static Json FromRecord(const Record& record);
    static Json FromValue(const ValueType& type, const void* value);
    static Json FromCollection(const CollectionType& type, const void* collection);

    const Json* Find(std::string_view key) const;
    void WriteTo(std::string& text) const;
    template <class T>
    std::optional<T> AsNumber() const;

    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Members> _value;
};

} // namespace velmora
