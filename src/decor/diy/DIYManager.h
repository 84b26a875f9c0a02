#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Looks after the furniture that the player has earned.
// TODO(diy): the collection; nothing can be owned yet.
class DIYManager {
public:
    static DIYManager& Instance();

    bool UserOwnsDIYItem(int64_t diyItemId) const;
    void GiveDIYAward(int64_t diyId, int64_t diyItemId, bool rewarded);
};

} // namespace velmora
