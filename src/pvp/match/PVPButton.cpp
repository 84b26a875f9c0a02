/*
 * A press is settled by the first case that applies, so the order of the checks is the behaviour:
 * the home and eligibility, unseen rewards, the match room or a disabled service, a match to
 * enter, a match that is over, and last the list of rooms. Two paths call the press again once
 * their own step is done.
 */
#include "pvp/match/PVPButton.h"

#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPRewardMeterView.h"
#include "ui/dialogs/DialogUnderlay.h"

namespace velmora {

namespace {

void ShowNewRewards(int unclaimed) {
    PVPRewardMeterView::Present(
        0, false,
        [unclaimed](Ref<PVPRewardMeterView> meter) {
            PVPManager& manager = PVPManager::Instance();
            // Must be stored before the press is repeated below, or the counts would still differ
            // and the meter would open again.
            manager.SetLastUnclaimedRewardsShownAmount(unclaimed);
            if (meter && meter->ShowingLeaderboard) {
                return;
            }
            if (!manager.CurrentlyInPVPExpansion()) {
                DialogUnderlay::HideImmediately();
            }
            OnPVPButtonPressed(true, false);
        },
        false);
}

} // namespace

void OnPVPButtonPressed(bool showToast, bool fromCurrencyHUD) {
    PVPManager& manager = PVPManager::Instance();
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!hud || (!manager.IsEligibleForPreview() && !manager.IsEligible())) {
        return;
    }
    if (const int unclaimed = manager.NumberOfUnclaimedRewards();
        unclaimed != manager.LastUnclaimedRewardsShownAmount()) {
        // Any difference counts, so a number that fell also brings up the meter.
        ShowNewRewards(unclaimed);
        return;
    }
    if (manager.CurrentlyInPVPExpansion() || !IPVPAPI::Instance().IsEnabled()) {
        if (!fromCurrencyHUD) {
            hud->Buttons().ShowEpisodeView(0, kPVPTab, false);
        }
        return;
    }
    const Ptr<UserPVPMatchMessage> match = manager.CurrentMatch();
    // An expired match leaves this null even if its room exists, so it is never entered.
    const Ptr<ExpansionMessage> expansion = match && !IsExpired(match) ? GetExpansion(match) : nullptr;
    if (expansion) {
        const int64_t room = expansion->id;
        const bool entered = hud->Buttons().EnterFeatureRoom(
            room, showToast, true, [room] { PVPManager::Instance().State()->expansionId = room; },
            [] { OnPVPButtonPressed(false, false); });
        if (entered) {
            hud->ResumeHUDFeatureAnimations();
        }
        return;
    }
    // Reached when the match has expired or its room was not found.
    if (IsActive(match)) {
        // Its end is the home's to show; the button waits for it.
        return;
    }
    hud->Buttons().ShowEpisodeView(0, kPVPTab, false);
}

} // namespace velmora
