#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Offers the product that removes forced ads.
// TODO(no-forced-ads): the offer; it cannot be bought yet.
class NoForcedAdsManager {
public:
    static NoForcedAdsManager& Instance();

    bool IsPurchased() const;
};

} // namespace velmora
