#pragma once

#include "engine/core/Delegate.h"

#include <vector>

namespace velmora {

/// A pool of plain objects that are handed out one at a time and taken back all at once. The owner sets the callbacks
/// it needs.
template <class T>
class ObjectRegistry {
public:
    using ValidationDelegate = Delegate<bool(const Ptr<T>&)>;
    using CreationDelegate = Delegate<Ptr<T>()>;

    ValidationDelegate checkValid = [](const Ptr<T>&) { return true; };
    /// Runs on a reused object, not on a new one.
    Action<const Ptr<T>&> onFetchAction;
    Action<const Ptr<T>&> onDumpAction;
    Action<const Ptr<T>&> destroyAction;
    CreationDelegate createAction = [] { return New<T>(); };

    Ptr<T> Fetch() {
        while (!_reusableObjects.empty()) {
            Ptr<T> object = std::move(_reusableObjects.back());
            _reusableObjects.pop_back();
            if (checkValid(object)) {
                onFetchAction.InvokeIfSet(object);
                return object;
            }
        }
        return _registeredObjects.emplace_back(createAction());
    }

    void Dump(const Ptr<T>& object) {
        _reusableObjects.push_back(object);
        onDumpAction.InvokeIfSet(object);
    }

    /// Takes back every object ever made, also those that somebody still holds.
    void Reset() {
        _reusableObjects.clear();
        for (const Ptr<T>& object : _registeredObjects) {
            Dump(object);
        }
    }

    void ClearFromMemory() {
        for (const Ptr<T>& object : _registeredObjects) {
            destroyAction.InvokeIfSet(object);
        }
        _reusableObjects.clear();
        _registeredObjects.clear();
    }

private:
    std::vector<Ptr<T>> _reusableObjects;
    std::vector<Ptr<T>> _registeredObjects;
};

} // namespace velmora
