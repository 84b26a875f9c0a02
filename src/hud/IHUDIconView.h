#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// A feature's icon on one of the home's two rails. The rail asks the icons in the order of their priority, and each
/// decides for itself whether it has something to show.
class IHUDIconView : public Interface {
public:
    /// How strongly an icon claims a place on its rail.
    enum HUDPriority : int { VeryLow = 1, Low = 10, Normal = 100, High = 1000 };

    virtual int Priority() const = 0;
    /// Shows the icon when asked to and when it has something to show; answers whether it shows.
    virtual bool Refresh(bool shouldShow) = 0;
    /// Whether the icon's first showing points at it, holding the rest of the home until it is pressed. The HUD leaves
    /// the buttons of such an icon on when it takes the others away, or the player would have no way on.
    virtual bool IsSpotlit() const { return false; }
    /// Whether the icon holds something for the player to take now, such as a bank that can be broken open or a reward
    /// to claim. Such an icon never waits for a place on a full rail.
    virtual bool HasSomethingToCollect() const { return false; }
    /// Lets the icon take taps or not, as the HUD turns its buttons on and off; answers false to leave that to the HUD,
    /// which turns each of the icon's buttons.
    virtual bool SetTappable(bool /*tappable*/) { return false; }
};

} // namespace velmora
