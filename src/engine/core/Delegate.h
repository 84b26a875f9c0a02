#pragma once

#include "engine/core/Ref.h"

#include <cstring>

namespace velmora {

namespace detail {

/// What a delegate calls, without its signature.
struct Callee : Object {
    Ref<Object> target;
    Ptr<Object> ownedTarget;
    bool hasTarget = false;
    /// The bytes of a method or function pointer; all zero for a lambda, which equals only itself.
    size_t key[2] = {};

    bool SameAs(const Callee& other) const {
        return (key[0] || key[1]) && key[0] == other.key[0] && key[1] == other.key[1] && target == other.target;
    }
};

/// The result of Bind. It converts to any Delegate whose arguments fit.
template <class T, class F>
struct Binding {
    T* object;
    F function;
    bool owning;
};

template <class T, class F, class... Args>
concept BindingAccepts = (std::is_member_function_pointer_v<F> && std::is_invocable_v<F, T*, Args...>) ||
                         (!std::is_member_function_pointer_v<F> && std::is_invocable_v<F&, Args...>);

} // namespace detail

template <class Signature>
class Delegate;

/// A callback. Two are equal when they call the same method on the same object, or the same function; a lambda equals
/// only its copies. Calling an empty delegate throws; calling one whose target has gone does nothing.
///
///     Action<int> a = Bind(this, &View::SetScore);            // weak target
///     Action<int> b = BindOwning(this, &Controller::Finish);  // keeps the controller alive
///     Action<int> c = Bind(this, [this](int n) { Add(n); });  // a lambda that runs only while `this` lives
///     Action<int> d = [tile](int n) { tile->Damage(n); };     // captures values and handles only
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F> || requires { function.IsAlive(); }) {
            if (!function) {
                return;
            }
        }
        _callee = New<Function<F>>(std::move(function));
    }

    template <class T, class F>
        requires detail::BindingAccepts<T, F, Args...>
    Delegate(detail::Binding<T, F> binding) {
        Object* owner = detail::ObjectOf(binding.object);
        if constexpr (std::is_member_function_pointer_v<F>) {
            _callee = New<Method<T, F>>(binding.object, binding.function);
        } else {
            _callee = New<Function<F>>(std::move(binding.function));
        }
        _callee->hasTarget = true;
        _callee->target = owner;
        if (binding.owning) {
            _callee->ownedTarget = owner;
        }
    }

    R operator()(Args... args) const {
        Ptr<Callable> callee = _callee;
        Ptr<Object> pinned = callee->target.Pin();
        if (callee->hasTarget && !pinned) {
            return R();
        }
        return callee->Call(std::forward<Args>(args)...);
    }

    /// Calls the delegate unless it is empty.
    void InvokeIfSet(Args... args) const {
        if (_callee) {
            (*this)(std::forward<Args>(args)...);
        }
    }

    explicit operator bool() const { return static_cast<bool>(_callee); }
    /// False when the delegate is empty or its target has gone.
    bool IsAlive() const { return _callee && (!_callee->hasTarget || _callee->target); }
    Ref<Object> Target() const { return _callee ? _callee->target : nullptr; }

    bool operator==(const Delegate& other) const {
        return _callee == other._callee || (_callee && other._callee && _callee->SameAs(*other._callee));
    }

private:
    struct Callable : detail::Callee {
        virtual R Call(Args&&... args) = 0;
    };

    template <class F>
    struct Function final : Callable {
        explicit Function(F f) : function(std::move(f)) {
            if constexpr (std::is_pointer_v<F>) {
                std::memcpy(this->key, &function, sizeof(function));
            }
        }
        R Call(Args&&... args) override { return static_cast<R>(function(static_cast<Args&&>(args)...)); }
        F function;
    };

    template <class T, class F>
    struct Method final : Callable {
        Method(T* o, F m) : object(o), method(m) { std::memcpy(this->key, &method, sizeof(method)); }
        R Call(Args&&... args) override { return static_cast<R>((object->*method)(static_cast<Args&&>(args)...)); }
        T* object;
        F method;
    };

    Ptr<Callable> _callee;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

/// Binds a method, or a lambda, to an owner (a pointer, Ref or Ptr) without keeping it alive.
template <class Owner, class F>
auto Bind(const Owner& owner, F function) {
    auto* object = &*owner;
    return detail::Binding<std::remove_pointer_t<decltype(object)>, F>{object, std::move(function), false};
}

/// As Bind, but the delegate keeps its owner alive. For controllers that nobody else holds.
template <class Owner, class F>
auto BindOwning(const Owner& owner, F function) {
    auto binding = Bind(owner, std::move(function));
    binding.owning = true;
    return binding;
}

} // namespace velmora
