#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

namespace detail {

class GlobalSlot {
public:
    constexpr GlobalSlot() = default;
    GlobalSlot(const GlobalSlot&) = delete;

    bool Exists() const { return __atomic_load_n(&_value, __ATOMIC_ACQUIRE) != nullptr; }
    /// Drops the value; the next use makes a new one.
    void Reset();

protected:
    void* Create(void (*make)(GlobalSlot&), void (*created)(void*));
    void Hold(void* value, Object* owner);

    void* _value = nullptr;

private:
    Object* _owner = nullptr;
    bool _constructing = false;
};

} // namespace detail

/// Mutable static state, or a singleton that is no component: made on first use, and dropped when the engine shuts
/// down, so that every test starts clean. Set-up that may come back to the same value belongs in a public
/// `void OnCreated()`, which runs once the value can be reached.
///
///     Global<Cache> cache;                                      // at namespace scope, or `static inline` in a class
///     AppConfig& AppConfig::Instance() { return *instance; }
template <class T>
class Global : public detail::GlobalSlot {
public:
    T* operator->() {
        void* value = __atomic_load_n(&_value, __ATOMIC_ACQUIRE);
        return static_cast<T*>(value ? value : Create(&Make, &Created));
    }
    T& operator*() { return *operator->(); }

private:
    static void Make(GlobalSlot& slot) {
        Ptr<T> value = New<T>();
        static_cast<Global&>(slot).Hold(value.Get(), value.Owner());
    }

    static void Created([[maybe_unused]] void* value) {
        if constexpr (requires(T& t) { t.OnCreated(); }) {
            static_cast<T*>(value)->OnCreated();
        }
    }
};

/// Drops every Global, the newest first.
void ResetGlobals();

} // namespace velmora
