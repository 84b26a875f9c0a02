/*
 * Keeps one process-wide list of the slots that hold a value. First use runs the maker under a
 * recursive lock, so one value's constructor may bring up others, and the creation hook runs once
 * that lock is let go. Clearing takes slots from the back, so a value goes before those its
 * constructor needed.
 */
#include "engine/core/Global.h"

#include <mutex>
#include <vector>

namespace velmora {

namespace {

struct Registry {
    std::recursive_mutex mutex;
    std::vector<detail::GlobalSlot*> slots;
};

// Never freed: worker threads may still reach a Global while the process ends.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

void* detail::GlobalSlot::Create(void (*make)(GlobalSlot&), void (*created)(void*)) {
    {
        std::lock_guard lock(TheRegistry().mutex);
        if (_value) {
            return _value;
        }
        // The recursive lock lets only the constructing thread itself come back here with the flag
        // set.
        if (_constructing) {
            throw std::logic_error("A Global was used by its own constructor; move that work to OnCreated");
        }
        _constructing = true;
        try {
            make(*this);
        } catch (...) {
            _constructing = false;
            throw;
        }
        _constructing = false;
    }
    created(_value);
    return _value;
}

// Runs inside `make`, so Create's lock already covers the list.
void detail::GlobalSlot::Hold(void* value, Object* owner) {
    owner->Retain();
    _owner = owner;
    __atomic_store_n(&_value, value, __ATOMIC_RELEASE);
    TheRegistry().slots.push_back(this);
}

void detail::GlobalSlot::Reset() {
    Object* owner = nullptr;
    {
        std::lock_guard lock(TheRegistry().mutex);
        std::erase(TheRegistry().slots, this);
        __atomic_store_n(&_value, nullptr, __ATOMIC_RELEASE);
        std::swap(owner, _owner);
    }
    // The slot is empty by now, so a destructor that uses this Global makes a new value.
    if (owner) {
        owner->Release();
    }
}

void ResetGlobals() {
    // A destructor may bring another Global back, so the list is read anew each time.
    for (;;) {
        std::unique_lock lock(TheRegistry().mutex);
        if (TheRegistry().slots.empty()) {
            return;
        }
        detail::GlobalSlot* newest = TheRegistry().slots.back();
        lock.unlock();
        newest->Reset();
    }
}

} // namespace velmora
