#pragma once

#include "hud/HUDPart.h"

namespace velmora {

/// The home's chain of popups, which the HUD's header runs while nothing is presented: the ban, the navigation guide,
/// the features' steps (`HomePopups`) by their stages, and the starting boosts' gift.
class HUDPopupChain : public HUDPart {
public:
    explicit HUDPopupChain(HUDView& hud) : HUDPart(hud) {}

    /// One run; true when something was shown or the home is busy.
    bool ShowPopupsIfNeeded(bool highPriorityOnly);
    void ShowBanDialog();
    bool ShowNavigationFTUEIfNeeded();
    bool ShowInitialBoostBundleIfNeeded();
    bool ShowWorldwideAppInstallIfNeeded() { return false; }

private:
    int _lastInitialBoostBundleLevelChecked = 0;
};

} // namespace velmora
