#pragma once

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <map>
#include <string>

namespace velmora {

/// Finds shared objects by key; there is one registry for each type. It does not keep its objects alive, and the key
/// of one that has gone is free again.
template <class T>
class Registry {
public:
    static Registry& Instance() {
        static Global<Registry> instance;
        return *instance;
    }

    /// The first registration of a key stays.
    void Register(const std::string& registryKeyName, Ref<T> unregisteredObject) {
        if (!HasObject(registryKeyName)) {
            _registry[registryKeyName] = std::move(unregisteredObject);
        }
    }

    /// Frees the key only if this object holds it.
    void Unregister(const std::string& registryKeyName, const Ref<T>& registeredObject) {
        if (Find(registryKeyName) == registeredObject) {
            Unregister(registryKeyName);
        }
    }

    void Unregister(const std::string& registryKeyName) { _registry.erase(registryKeyName); }

    /// A component goes by the name of its scene object.
    void Register(T* component) { Register(component->ObjectName(), component); }
    void Unregister(T* component) { Unregister(component->ObjectName(), component); }

    /// Warns when there is none: a caller that expects a miss asks `HasObject` first.
    Ref<T> NamedObject(const std::string& registeredObjectName) const {
        Ref<T> object = Find(registeredObjectName);
        if (!object) {
            Log::Warning("Specified object " + registeredObjectName + " does not exist.");
        }
        return object;
    }

    bool HasObject(const std::string& registeredObjectName) const {
        return static_cast<bool>(Find(registeredObjectName));
    }

private:
    Ref<T> Find(const std::string& key) const {
        const auto found = _registry.find(key);
        return found != _registry.end() ? found->second : nullptr;
    }

    std::map<std::string, Ref<T>> _registry;
};

} // namespace velmora
