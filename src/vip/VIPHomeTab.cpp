#include "core/collections/Contributions.h"
#include "hud/HUDView.h"
#include "hud/menu/HomeTabs.h"
#include "vip/VIPManager.h"

// The VIP episodes' tab of the bottom menu and of the list of rooms.

namespace velmora {
namespace {

bool Eligible() {
    return VIPManager::Instance().IsEligibleForPreview();
}

void OpenEpisodes() {
    if (const Ref<HUDView> hud = HUDView::AtHome(); hud && Eligible()) {
        hud->ShowEpisodeView(0, EpisodeViewState::VIP, false);
    }
}

/// The list scrolls again once the player holds a ticket and no VIP room waits to be finished.
bool Scrolls() {
    VIPManager& vip = VIPManager::Instance();
    return vip.HasEarnedTicket() && !vip.PendingRoomCompletion();
}

bool HoldsList() {
    return VIPManager::Instance().PendingRoomCompletion();
}

} // namespace

CONTRIBUTE(HomeTabs, 600, "vip",
           {.templatePath = "features/vip/VIPMenuTab",
            .state = EpisodeViewState::VIP,
            .shows = &Eligible,
            .tapped = &OpenEpisodes,
            .scrolls = &Scrolls,
            .holdsList = &HoldsList});

} // namespace velmora
