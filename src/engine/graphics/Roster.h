#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/HierarchyRevision.h"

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

    /// Those that are active and enabled. Where they are is kept until a component starts or stops running anywhere,
    /// or one of them is gone: a frame asks for them once for each list that it draws.
    std::vector<T*> Enabled() {
        std::vector<T*> enabled;
        enabled.reserve(_enabled.size());
        if (_enabledRevision == RunningRevision()) {
            for (const size_t at : _enabled) {
                if (T* member = _members[at].Get()) {
                    enabled.push_back(member);
                } else {
                    break;
                }
            }
            if (enabled.size() == _enabled.size()) {
                return enabled;
            }
            enabled.clear();
        }
        DropDestroyed();
        _enabled.clear();
        for (size_t at = 0; at < _members.size(); ++at) {
            if (_members[at]->IsActiveAndEnabled()) {
                enabled.push_back(_members[at].Get());
                _enabled.push_back(at);
            }
        }
        _enabledRevision = RunningRevision();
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
        _enabledRevision = 0;
        std::erase_if(_members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> _members;
    /// Where the enabled ones lie among the members, as of a revision of the running components.
    std::vector<size_t> _enabled;
    uint64_t _enabledRevision = 0;
};

} // namespace velmora
