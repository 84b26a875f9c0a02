#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// Offers the product that removes forced ads.
// TODO(no-forced-ads): the offer; it cannot be bought yet.
class NoForcedAdsManager {
public:
    static NoForcedAdsManager& Instance();

    bool IsPurchased() const;
    /// The completion runs at once when there is no offer to show.
    void ShowPopupIfNeeded(bool adShown, const Action<>& completion);
    /// Whether the shop offers it among the bundle packs, and among the gem packs of its longer list.
    bool ShouldShowWithBundles() const;
    bool ShouldShowWithFavors() const;
};

} // namespace velmora
