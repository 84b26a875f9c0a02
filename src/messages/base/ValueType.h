#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/NamedEnum.h"
#include "messages/base/Record.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velmora {

class Json;

enum class ValueKind {
    Bool,
    Int32,
    Int64,
    UInt32,
    UInt64,
    Float,
    Double,
    Text,
    Bytes,
    Json,
    Record,
    Optional,
    Pair,
    List,
    Set,
    Map,
};

/// What the wire, JSON, patch and comparison code knows about a member's C++ type. Those algorithms are compiled once
/// and walk these descriptions; a new member type costs only the few accessors below.
class ValueType {
public:
    constexpr explicit ValueType(ValueKind kind) : kind(kind) {}

    bool IsNumber() const { return kind <= ValueKind::Double; }
    bool IsCollection() const { return kind >= ValueKind::List; }

    /// The description's own class, which the caller knows from the kind.
    template <class Description>
    const Description& As() const {
        return static_cast<const Description&>(*this);
    }

    virtual void Assign(void* target, const void* source) const = 0;
    /// Null unless this is a named enumeration.
    virtual const EnumTable* Names() const { return nullptr; }

    const ValueKind kind;
};

template <class T>
const ValueType& ValueTypeOf();

/// A Ptr to a record.
class RecordPtrType : public ValueType {
public:
    using ValueType::ValueType;

    virtual const RecordType& Target() const = 0;
    virtual Record* Get(const void* pointer) const = 0;
    virtual Record& GetOrCreate(void* pointer) const = 0;
};

/// A std::optional, for the JSON members whose absence means something other than their zero.
class OptionalType : public ValueType {
public:
    using ValueType::ValueType;

    virtual const ValueType& Element() const = 0;
    virtual const void* Get(const void* optional) const = 0;
    virtual void* GetOrCreate(void* optional) const = 0;
};

class PairType : public ValueType {
public:
    using ValueType::ValueType;

    virtual const ValueType& FirstType() const = 0;
    virtual const ValueType& SecondType() const = 0;
    virtual void* First(const void* pair) const = 0;
    virtual void* Second(const void* pair) const = 0;
};

/// Borrows a callable that takes the key and the value of one entry. Lists and sets have no key.
class EntryCallback {
public:
    template <class Callable>
    EntryCallback(const Callable& callable)
        : _callable(&callable), _invoke([](const void* erased, void* key, void* value) {
              (*static_cast<const Callable*>(erased))(key, value);
          }) {}

    void operator()(const void* key, const void* value) const {
        _invoke(_callable, const_cast<void*>(key), const_cast<void*>(value));
    }

private:
    const void* _callable;
    void (*_invoke)(const void* callable, void* key, void* value);
};

/// A list, a set or a map.
class CollectionType : public ValueType {
public:
    constexpr CollectionType(ValueKind kind, size_t entrySize) : ValueType(kind), entrySize(entrySize) {}

    /// Null unless this is a map.
    virtual const ValueType* Key() const = 0;
    virtual const ValueType& Element() const = 0;
    virtual size_t Count(const void* collection) const = 0;
    virtual void Clear(void* collection) const = 0;
    virtual void ForEach(const void* collection, EntryCallback visit) const = 0;
    /// Adds the entry that `fill` makes of a blank one. A map's entry replaces the value of an equal key.
    virtual void Add(void* collection, EntryCallback fill) const = 0;
    /// Makes room for `count` more entries, so that adding them one by one does not grow the collection each time.
    virtual void Reserve(void* collection, size_t count) const = 0;

    /// Whether this is a map of texts by text, which AddTexts fills straight from the texts' bytes.
    bool MapsTextToText() const { return Key() && Key()->kind == ValueKind::Text && Element().kind == ValueKind::Text; }
    /// Only for a map of texts by text: adds the entry, or replaces the value of an equal key, as Add does.
    virtual void AddTexts(void* map, std::string_view key, std::string_view value) const = 0;

    /// Only for a list of numbers, to handle a long one at once: adds `count` blank elements and answers the first
    /// element of all. The others follow it in memory.
    virtual void* Extend(void* list, size_t count) const = 0;
    const void* Data(const void* list) const { return Extend(const_cast<void*>(list), 0); }

    const size_t entrySize;
};

namespace value_types {

template <class T, class Base>
class Typed : public Base {
public:
    using Base::Base;

    void Assign(void* target, const void* source) const final { Of(target) = Of(source); }

protected:
    static T& Of(const void* value) { return *static_cast<T*>(const_cast<void*>(value)); }
};

template <class T>
constexpr ValueKind PlainKind() {
    if constexpr (std::is_enum_v<T>) {
        return PlainKind<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return ValueKind::Bool;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == sizeof(int32_t)) {
        return std::is_signed_v<T> ? ValueKind::Int32 : ValueKind::UInt32;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == sizeof(int64_t)) {
        return std::is_signed_v<T> ? ValueKind::Int64 : ValueKind::UInt64;
    } else if constexpr (std::is_same_v<T, float>) {
        return ValueKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return ValueKind::Double;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        static_assert(std::is_same_v<T, std::string>, "Text is held in a std::string");
        return ValueKind::Text;
    } else if constexpr (std::is_same_v<T, Bytes>) {
        return ValueKind::Bytes;
    } else {
        static_assert(std::is_same_v<T, Json>, "A record cannot hold this type; nested records are held by Ptr");
        return ValueKind::Json;
    }
}

template <class T>
class Description final : public Typed<T, ValueType> {
public:
    constexpr Description() : Typed<T, ValueType>(PlainKind<T>()) {}

    const EnumTable* Names() const override {
        if constexpr (NamedEnum<T>) {
            return &EnumTableOf(T{});
        } else {
            return nullptr;
        }
    }
};

template <class T>
class Description<Ptr<T>> final : public Typed<Ptr<T>, RecordPtrType> {
public:
    constexpr Description() : Typed<Ptr<T>, RecordPtrType>(ValueKind::Record) {}

    const RecordType& Target() const override { return T::GetMetaType(); }
    Record* Get(const void* pointer) const override { return this->Of(pointer).Get(); }

    Record& GetOrCreate(void* pointer) const override {
        Ptr<T>& record = this->Of(pointer);
        if (!record) {
            record = New<T>();
        }
        return *record;
    }
};

template <class T>
class Description<std::optional<T>> final : public Typed<std::optional<T>, OptionalType> {
public:
    constexpr Description() : Typed<std::optional<T>, OptionalType>(ValueKind::Optional) {}

    const ValueType& Element() const override { return ValueTypeOf<T>(); }
    const void* Get(const void* optional) const override { return this->Of(optional) ? &*this->Of(optional) : nullptr; }

    void* GetOrCreate(void* optional) const override {
        std::optional<T>& value = this->Of(optional);
        return value ? &*value : &value.emplace();
    }
};

template <class A, class B>
class Description<std::pair<A, B>> final : public Typed<std::pair<A, B>, PairType> {
public:
    constexpr Description() : Typed<std::pair<A, B>, PairType>(ValueKind::Pair) {}

    const ValueType& FirstType() const override { return ValueTypeOf<A>(); }
    const ValueType& SecondType() const override { return ValueTypeOf<B>(); }
    void* First(const void* pair) const override { return &this->Of(pair).first; }
    void* Second(const void* pair) const override { return &this->Of(pair).second; }
};

template <class T>
concept Collection = requires(T& collection) {
    typename T::value_type;
    collection.clear();
} && !std::is_same_v<T, std::string> && !std::is_same_v<T, Bytes>;

template <Collection T>
class Description<T> final : public Typed<T, CollectionType> {
    static constexpr bool kIsMap = requires { typename T::mapped_type; };
    static constexpr bool kIsSet = !kIsMap && requires { typename T::key_type; };
    static constexpr ValueKind kKind = kIsMap ? ValueKind::Map : kIsSet ? ValueKind::Set : ValueKind::List;
    static constexpr bool kMapsTexts = [] {
        if constexpr (kIsMap) {
            return std::is_same_v<typename T::key_type, std::string> &&
                   std::is_same_v<typename T::mapped_type, std::string>;
        } else {
            return false;
        }
    }();

public:
    constexpr Description() : Typed<T, CollectionType>(kKind, sizeof(typename T::value_type)) {}

    const ValueType* Key() const override {
        if constexpr (kIsMap) {
            return &ValueTypeOf<typename T::key_type>();
        } else {
            return nullptr;
        }
    }

    const ValueType& Element() const override {
        if constexpr (kIsMap) {
            return ValueTypeOf<typename T::mapped_type>();
        } else {
            return ValueTypeOf<typename T::value_type>();
        }
    }

    size_t Count(const void* collection) const override { return this->Of(collection).size(); }
    void Clear(void* collection) const override { this->Of(collection).clear(); }

    void ForEach(const void* collection, EntryCallback visit) const override {
        for (const auto& entry : this->Of(collection)) {
            if constexpr (kIsMap) {
                visit(&entry.first, &entry.second);
            } else {
                visit(nullptr, &entry);
            }
        }
    }

    void Add(void* collection, EntryCallback fill) const override {
        if constexpr (kIsMap) {
            typename T::key_type key{};
            typename T::mapped_type value{};
            fill(&key, &value);
            this->Of(collection).insert_or_assign(std::move(key), std::move(value));
        } else {
            typename T::value_type value{};
            fill(nullptr, &value);
            if constexpr (kIsSet) {
                this->Of(collection).insert(std::move(value));
            } else {
                this->Of(collection).push_back(std::move(value));
            }
        }
    }

    void AddTexts(void* map, std::string_view key, std::string_view value) const override {
        if constexpr (kMapsTexts) {
            // A new value is made in its place in the map, not moved there.
            if (auto [entry, added] = this->Of(map).try_emplace(std::string(key), value); !added) {
                entry.value().assign(value);
            }
        } else {
            throw std::logic_error("Not a map of texts by text");
        }
    }

    void Reserve(void* collection, size_t count) const override {
        T& entries = this->Of(collection);
        if constexpr (requires { entries.reserve(count); }) {
            entries.reserve(entries.size() + count);
        }
    }

    void* Extend(void* list, size_t count) const override {
        if constexpr (kKind == ValueKind::List && std::is_scalar_v<typename T::value_type>) {
            this->Of(list).resize(this->Of(list).size() + count);
            return this->Of(list).data();
        } else {
            return nullptr;
        }
    }
};

template <class T>
inline constexpr Description<T> kDescription;

} // namespace value_types

template <class T>
const ValueType& ValueTypeOf() {
    return value_types::kDescription<T>;
}

} // namespace velmora
