#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// What a small avatar picture needs to know about a player.
class IProfileAvatarViewData : public Interface {
public:
    virtual int UserID() const = 0;
    /// The avatar's key.
    virtual const std::string& Avatar() const = 0;
    virtual int LatestPurchasedSeasonId() const = 0;
    virtual const std::vector<uint64_t>& DisplayedMasteryBadges() const = 0;
};

} // namespace velmora
