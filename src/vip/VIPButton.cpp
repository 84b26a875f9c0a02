/*
 * Routes a press of the VIP button either into the active episode's room or to the VIP tab of the
 * episode view. Nothing happens away from the home or while the player is not eligible for the
 * preview.
 */
#include "vip/VIPButton.h"

#include "config/player/PlayerExpansions.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/VIPTab.h"

namespace velmora {

void OnVIPButtonPressed(bool showToast, bool fromCurrencyHUD) {
    VIPManager& vip = VIPManager::Instance();
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!hud || !vip.IsEligibleForPreview()) {
        return;
    }
    if (ExpansionMessage::IsVIP(UserRooms().ActiveExpansionID())) {
        if (!fromCurrencyHUD) {
            hud->Buttons().ShowEpisodeView(0, kVIPTab, false);
        }
        return;
    }
    const Ptr<VIPEpisodeMessage> episode = vip.ActiveEpisode();
    if (!episode || !VIPMessageExtensions::GetExpansion(*episode)) {
        return;
    }
    // A locked or completed episode falls through to the tab below.
    if (VIPMessageExtensions::IsUnlocked(*episode) && !VIPMessageExtensions::IsComplete(*episode)) {
        const int64_t room = VIPMessageExtensions::GetExpansionId(*episode);
        // The callbacks may run after this function has returned, so they hold the room id by
        // value and look the manager up again.
        const bool entered = hud->Buttons().EnterFeatureRoom(
            room, showToast, true, [room] { VIPManager::Instance().Expanded(room); },
            [] { OnVIPButtonPressed(false, false); });
        if (entered) {
            hud->ResumeHUDFeatureAnimations();
        }
        return;
    }
    hud->Buttons().ShowEpisodeView(0, kVIPTab, false);
}

} // namespace velmora
