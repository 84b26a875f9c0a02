#pragma once

#include "engine/scene/Routine.h"
#include "engine/types/ValueTraits.h"

#include <deque>

// A class lists once, at the end of its source file, what content may touch:
//
//     class PauseView : public Component {
//         DESCRIBED(PauseView, Component)
//         ...
//     };
//
//     DESCRIBE(PauseView) {
//         FIELD(_musicToggle);         // a Ref field must be bound by the template,
//         OPTIONAL_FIELD(_helpButton); // unless it is optional
//         PROPERTY(Alpha);             // through Alpha() and SetAlpha()
//         HANDLER(ContinuePressed);    // no argument or one; a Routine result is started
//     }
//
// Names in content ignore case and leading underscores. Declarations that follow DESCRIBED are private.

#define DESCRIBED(Class, BaseClass)                                                                                    \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Base = BaseClass;                                                                                            \
    static const ::velmora::TypeInfo& StaticType();                                                                    \
    static void Describe(::velmora::TypeInfo& type);                                                                   \
    const ::velmora::TypeInfo& GetType() const override {                                                              \
        return StaticType();                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:

/// For a plain struct that is the type of a field. It takes a DESCRIBE block too.
#define DESCRIBED_RECORD(Struct)                                                                                       \
    using Self = Struct;                                                                                               \
    using IsRecord = void;                                                                                             \
    static const ::velmora::TypeInfo& StaticType();                                                                    \
    static void Describe(::velmora::TypeInfo& type);

#define VELMORA_JOIN_NOW(a, b) a##b
#define VELMORA_JOIN(a, b) VELMORA_JOIN_NOW(a, b)

#define DESCRIBE(Class)                                                                                                \
    const ::velmora::TypeInfo& Class::StaticType() {                                                                   \
        static const ::velmora::TypeInfo type(#Class, ::velmora::detail::BaseTypeOf<Class>(),                          \
                                              ::velmora::detail::FactoryOf<Class>(), &Class::Describe);                \
        return type;                                                                                                   \
    }                                                                                                                  \
    static const ::velmora::TypeInfo::Registration VELMORA_JOIN(typeRegistration, __COUNTER__)(#Class,                 \
                                                                                               &Class::StaticType);    \
    void Class::Describe([[maybe_unused]] ::velmora::TypeInfo& type)

#define VELMORA_SELF(owner) ::velmora::detail::OwnerAs<Self>(owner)

/// A member under another name than its own.
#define NAMED_FIELD(name, member)                                                                                      \
    type.AddField(name, ::velmora::FieldTypeOf<decltype(std::declval<Self&>().member)>(),                              \
                  [](void* owner) -> void* { return &VELMORA_SELF(owner)->member; })
#define FIELD(member) NAMED_FIELD(#member, member).Required()
#define OPTIONAL_FIELD(member) NAMED_FIELD(#member, member)

#define NAMED_PROPERTY(name, getter, setter)                                                                           \
    type.AddProperty(                                                                                                  \
        name, ::velmora::FieldTypeOf<std::remove_cvref_t<decltype(std::declval<Self&>().getter())>>(),                 \
        [](void* owner) { return ::velmora::ToValue(VELMORA_SELF(owner)->getter()); },                                 \
        [](void* owner, const ::velmora::Value& value) {                                                               \
            Self* self = VELMORA_SELF(owner);                                                                          \
            self->setter(::velmora::FromValue<std::remove_cvref_t<decltype(self->getter())>>(value));                  \
        })
#define PROPERTY(Name) NAMED_PROPERTY(#Name, Name, Set##Name)

/// A field that can only be written, such as a shorthand for several others.
#define SETTER(name, method) type.AddSetter<Self, &Self::method>(name)

#define HANDLER(method) type.AddHandler<Self, &Self::method>(#method)

namespace velmora {

class TypeInfo;

/// The base of the classes that content makes and sets up by name: components, state behaviours and data assets.
class Described : public Object {
public:
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
};

/// An owner is a `Described*`, or a pointer to a record.
class FieldInfo {
public:
    Value Get(void* owner) const;
    void Set(void* owner, const Value& value) const;
    Value Get(Described& owner) const { return Get(static_cast<void*>(&owner)); }
    void Set(Described& owner, const Value& value) const { Set(static_cast<void*>(&owner), value); }

    /// A scene reference must be bound; other kinds are unaffected.
    FieldInfo& Required();
    /// Another view of state that other fields hold, so a clone skips it.
    FieldInfo& Derived();
    bool IsReadable() const { return address || getter; }

    std::string name;
    const FieldType* type = nullptr;
    bool required = false;
    bool cloned = true;
    void* (*address)(void* owner) = nullptr;
    Value (*getter)(void* owner) = nullptr;
    void (*setter)(void* owner, const Value& value) = nullptr;
};

struct HandlerInfo {
    std::string name;
    /// Absent when the handler takes no argument.
    const FieldType* parameter = nullptr;
    /// The result is present when the handler is a routine.
    Routine (*call)(void* owner, const Value& argument) = nullptr;
};

namespace detail {

template <class T>
T* OwnerAs(void* owner) {
    if constexpr (std::is_base_of_v<Described, T>) {
        return static_cast<T*>(static_cast<Described*>(owner));
    } else {
        return static_cast<T*>(owner);
    }
}

template <class C, class R>
void ParameterOf(R (C::*)());
template <class C, class R>
void ParameterOf(R (C::*)() const);
template <class C, class R, class A>
std::remove_cvref_t<A> ParameterOf(R (C::*)(A));
template <class C, class R, class A>
std::remove_cvref_t<A> ParameterOf(R (C::*)(A) const);

template <class T, auto Method, class... Args>
Routine CallMethod(void* owner, Args... args) {
    if constexpr (std::is_same_v<decltype((OwnerAs<T>(owner)->*Method)(args...)), Routine>) {
        return (OwnerAs<T>(owner)->*Method)(args...);
    } else {
        (OwnerAs<T>(owner)->*Method)(args...);
        return {};
    }
}

} // namespace detail

/// The fields and handlers of one described class, those of its bases first.
class TypeInfo {
public:
    using Factory = Ptr<Described> (*)();

    struct Registration {
        Registration(const char* name, const TypeInfo& (*type)());
    };

    TypeInfo(const char* name, const TypeInfo* base, Factory factory, void (*describe)(TypeInfo&));
    static const TypeInfo* Find(std::string_view name);

    const std::string& Name() const { return _name; }
    bool IsA(const TypeInfo& other) const;
    /// Absent for records and for classes that are abstract or have no public default constructor.
    Ptr<Described> Create() const;

    const std::deque<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;

    FieldInfo& AddField(const char* name, const FieldType& type, void* (*address)(void*));
    FieldInfo& AddProperty(const char* name, const FieldType& type, Value (*getter)(void*),
                           void (*setter)(void*, const Value&));

    template <class T, auto Method>
    FieldInfo& AddSetter(const char* name) {
        using Parameter = decltype(detail::ParameterOf(Method));
        return AddProperty(name, FieldTypeOf<Parameter>(), nullptr, [](void* owner, const Value& value) {
            detail::CallMethod<T, Method>(owner, FromValue<Parameter>(value));
        });
    }

    template <class T, auto Method>
    void AddHandler(const char* name) {
        using Parameter = decltype(detail::ParameterOf(Method));
        if constexpr (std::is_void_v<Parameter>) {
            AddHandler(name, nullptr, [](void* owner, const Value&) { return detail::CallMethod<T, Method>(owner); });
        } else {
            AddHandler(name, &FieldTypeOf<Parameter>(), [](void* owner, const Value& argument) {
                return detail::CallMethod<T, Method>(owner, FromValue<Parameter>(argument));
            });
        }
    }
    void AddHandler(const char* name, const FieldType* parameter, Routine (*call)(void*, const Value&));

private:
    std::string _name;
    const TypeInfo* _base;
    Factory _factory;
    std::deque<FieldInfo> _fields;
    std::deque<HandlerInfo> _handlers;
};

namespace detail {

template <class T>
const TypeInfo* BaseTypeOf() {
    if constexpr (std::is_base_of_v<Described, T>) {
        return &T::Base::StaticType();
    } else {
        return nullptr;
    }
}

template <class T>
TypeInfo::Factory FactoryOf() {
    if constexpr (std::is_base_of_v<Described, T> && std::is_default_constructible_v<T>) {
        return []() -> Ptr<Described> { return New<T>(); };
    } else {
        return nullptr;
    }
}

} // namespace detail

} // namespace velmora
