#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <utility>

namespace velmora {

template <class T>
class Ref;

/// Shared ownership. T may be incomplete, an interface, or any plain type made with New. Following an absent Ptr
/// throws.
template <class T>
class Ptr {
public:
    using element_type = T;

    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(const Ptr& other) : Ptr(other._pointer, other._owner) {}
    Ptr(Ptr&& other) noexcept : _pointer(other._pointer), _owner(other._owner) {
        other._pointer = nullptr;
        other._owner = nullptr;
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(U* object) : Ptr(object, detail::ObjectOf(object)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(const Ptr<U>& other) : Ptr(other.Get(), other.Owner()) {}

    /// Pins the target of a weak handle; absent when that is gone.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(const Ref<U>& other) : Ptr(other.Get(), other.Owner()) {}

    /// Points at something that lives as long as `owner`.
    Ptr(T* pointer, Object* owner) : _pointer(pointer), _owner(pointer ? owner : nullptr) {
        if (_owner) {
            _owner->Retain();
        }
    }

    ~Ptr() {
        if (_owner) {
            _owner->Release();
        }
    }

    Ptr& operator=(Ptr other) noexcept {
        T* pointer = _pointer;
        Object* owner = _owner;
        _pointer = other._pointer;
        _owner = other._owner;
        other._pointer = pointer;
        other._owner = owner;
        return *this;
    }

    T* Get() const { return _pointer; }
    Object* Owner() const { return _owner; }
    explicit operator bool() const { return _pointer != nullptr; }

    T* operator->() const {
        if (!_pointer) {
            detail::ThrowAbsent(__PRETTY_FUNCTION__);
        }
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; absent when it is none.
    template <class U>
    Ptr<U> As() const {
        return Ptr<U>(dynamic_cast<U*>(_owner), _owner);
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(_owner) != nullptr;
    }

    bool operator==(std::nullptr_t) const { return !_pointer; }
    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return _owner == other.Owner();
    }
    template <class U>
    bool operator==(U* other) const {
        return _owner == detail::ObjectOf(other);
    }

private:
    T* _pointer = nullptr;
    Object* _owner = nullptr;
};

namespace detail {

/// Gives a plain value the ownership of an Object.
template <class T>
struct Box final : Object {
    template <class... Args>
    explicit Box(Args&&... args) : value(std::forward<Args>(args)...) {}
    T value;
};

} // namespace detail

template <class T, class... Args>
Ptr<T> New(Args&&... args) {
    if constexpr (std::is_base_of_v<Object, T>) {
        T* object = new T(std::forward<Args>(args)...);
        Ptr<T> result(object, object);
        object->Object::Release();
        return result;
    } else {
        Ptr<detail::Box<T>> box = New<detail::Box<T>>(std::forward<Args>(args)...);
        return Ptr<T>(&box->value, box.Owner());
    }
}

} // namespace velmora

template <class T>
struct std::hash<velmora::Ptr<T>> {
    size_t operator()(const velmora::Ptr<T>& ptr) const { return std::hash<const void*>()(ptr.Owner()); }
};
