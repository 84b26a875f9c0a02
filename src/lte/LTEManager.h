#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class LTE;
class UserLTEReplacementMessage;

/// Runs the limited-time rooms.
// TODO(lte): the events; none is running yet.
class LTEManager {
public:
    static LTEManager& Instance();

    Ptr<LTE> ActiveLTE() const;
    Ptr<LTE> GetLTE(int64_t id) const;
    Ptr<LTE> LTEForExpansion(int64_t expansionId) const;
    void AddUserLTE(const Ptr<LTE>& episode, bool starting);
    std::vector<Ptr<UserLTEReplacementMessage>> GetPart1Replacements() const;
};

} // namespace velmora
