#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace velmora {

/// Every component of one kind, in the order made, found without a walk of the scene. Components join in their
/// constructor and drop out by themselves.
template <class T>
class Roster {
public:
    void Add(T* component) {
        if (_members.size() == _members.capacity()) {
            DropDestroyed();
            _members.reserve(_members.size() * 2);
        }
        _members.emplace_back(component);
    }

    /// Those that are active and enabled.
    std::vector<T*> Enabled() {
        DropDestroyed();
        std::vector<T*> enabled;
        for (const Ref<T>& member : _members) {
            if (member->IsActiveAndEnabled()) {
                enabled.push_back(member.Get());
            }
        }
        return enabled;
    }

    /// Every one that is not destroyed, active or not.
    std::vector<T*> All() {
        DropDestroyed();
        std::vector<T*> all;
        for (const Ref<T>& member : _members) {
            all.push_back(member.Get());
        }
        return all;
    }

private:
    void DropDestroyed() {
        std::erase_if(_members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> _members;
};

} // namespace velmora
