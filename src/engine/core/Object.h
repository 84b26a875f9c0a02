#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace velmora {

/// Thrown on following an absent Ptr or Ref, or on calling an empty Delegate.
class AbsentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The base of everything that a Ref, a Delegate or a Ptr made from `this` can point at.
///
/// An object starts with one owner: the Ptr that New returns, or the scope that holds it. So `this` may be handed out
/// from a constructor, and an object on the stack or inside another may be the target of a Ref or a Delegate.
class Object {
public:
    /// What weak handles share. It outlives the object.
    struct Life {
        Object* object;
        int holders;
    };

    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// True once the scene has destroyed the object. Its memory stays while a Ptr pins it.
    bool IsDestroyed() const { return _destroyed; }

    void Retain() const { __atomic_add_fetch(&_owners, 1, __ATOMIC_RELAXED); }
    void Release() const;
    /// How many Ptrs hold the object (a new one counts its first).
    int Owners() const { return __atomic_load_n(&_owners, __ATOMIC_RELAXED); }
    Life* RetainLife() const;
    static void ReleaseLife(Life* life);

protected:
    /// Makes every Ref to the object test false.
    void MarkDestroyed();

private:
    mutable Life* _life = nullptr;
    mutable int _owners = 1;
    bool _destroyed = false;
};

/// The base of interfaces. A class that implements one also derives from Object.
class Interface {
public:
    virtual ~Interface() = default;
};

/// A class's name without its namespace, such as "PauseView".
std::string TypeName(const std::type_info& type);

namespace detail {

[[noreturn]] void ThrowAbsent(const char* signature);

template <class T>
Object* ObjectOf(T* pointer) {
    static_assert(sizeof(T) > 0, "include the type's header");
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    } else {
        return pointer ? const_cast<Object*>(&dynamic_cast<const Object&>(*pointer)) : nullptr;
    }
}

} // namespace detail

} // namespace velmora
