#pragma once

#include "core/collections/HubPart.h"

namespace velmora {

class HUDView;

/// The home's chain of popups, which the HUD's header runs while nothing is presented: the ban, the navigation guide,
/// the features' steps (`HomePopups`) by their stages, and the starting boosts' gift.
class HUDPopupChain : public HubPart<HUDView> {
public:
    explicit HUDPopupChain(HUDView& hud) : HubPart(hud) {}

    /// The popup chain of the home's HUD, while the home shows one; null elsewhere.
    static HUDPopupChain* AtHome();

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
