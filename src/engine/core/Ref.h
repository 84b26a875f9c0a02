#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// A weak handle: it tests false once its object is destroyed or freed. Following an absent Ref throws.
/// Two handles to one object stay equal after it has gone, so they can key a map.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) : Ref(other._pointer, other._life) {}
    Ref(Ref&& other) noexcept : _pointer(other._pointer), _life(other._life) {
        other._pointer = nullptr;
        other._life = nullptr;
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : Ref(object, detail::ObjectOf(object)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ptr<U>& other) : Ref(other.Get(), other.Owner()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other.Identity()) {}

    /// Points at something that lives as long as `owner`.
    Ref(T* pointer, const Object* owner) : _pointer(pointer), _life(pointer ? owner->RetainLife() : nullptr) {}

    ~Ref() {
        if (_life) {
            Object::ReleaseLife(_life);
        }
    }

    Ref& operator=(Ref other) noexcept {
        Object::Life* life = _life;
        _pointer = other._pointer;
        _life = other._life;
        other._life = life;
        return *this;
    }

    T* Get() const { return _life && _life->object ? _pointer : nullptr; }
    Object* Owner() const { return _life ? _life->object : nullptr; }
    Object::Life* Identity() const { return _life; }
    explicit operator bool() const { return _life && _life->object; }

    T* operator->() const {
        if (!_life || !_life->object) {
            detail::ThrowAbsent(__PRETTY_FUNCTION__);
        }
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// Keeps the object's memory for as long as the result lives.
    Ptr<T> Pin() const { return Ptr<T>(Get(), Owner()); }

    /// The same object as a U; absent when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Owner()), Owner());
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(Owner()) != nullptr;
    }

    bool operator==(std::nullptr_t) const { return !Owner(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life == other.Identity();
    }
    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return Owner() == other.Owner();
    }
    template <class U>
    bool operator==(U* other) const {
        return Owner() == detail::ObjectOf(other);
    }

private:
    Ref(T* pointer, Object::Life* life) : _pointer(pointer), _life(life) {
        if (_life) {
            __atomic_add_fetch(&_life->holders, 1, __ATOMIC_RELAXED);
        }
    }

    T* _pointer = nullptr;
    Object::Life* _life = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const Ptr<T>&) -> Ref<T>;
template <class T>
Ptr(T*) -> Ptr<T>;
template <class T>
Ptr(const Ref<T>&) -> Ptr<T>;

} // namespace velmora

template <class T>
struct std::hash<velmora::Ref<T>> {
    size_t operator()(const velmora::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
