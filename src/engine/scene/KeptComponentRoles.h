#pragma once

#include "engine/scene/GameObject.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

/// What a system asks of one object's components, found in one search of them and kept until the object gains or
/// loses a component. `Holder` is what the system keeps of each component that plays a role for it.
template <class Holder>
class KeptComponentRoles {
protected:
    /// Searches the object's components again where they changed since the last search, or where `always`: `classify`
    /// answers a component's holder, or nothing for one that plays no role.
    template <class Classify>
    void Refresh(const GameObject& object, Classify&& classify, bool always = false) {
        if (!always && _revision == object.ComponentsRevision()) {
            return;
        }
        _holders.clear();
        _revision = object.ComponentsRevision();
        for (const Ptr<Component>& owned : object.Components()) {
            if (std::optional<Holder> holder = classify(owned.Get())) {
                _holders.push_back(*holder);
            }
        }
    }

    std::vector<Holder> _holders;

private:
    /// The object's components revision when they were found; none has 0.
    uint64_t _revision = 0;
};

} // namespace velmora
