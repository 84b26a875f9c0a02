/*
 * Drives two HUD icons, one offering gems for a rewarded video and one announcing the game's
 * retirement, and registers both with the HUD's icon list. Each Refresh decides visibility,
 * applies it and returns it. For the video, a tap starts playback and the end callback either pays
 * out or checks readiness again.
 */
#include "hud/icons/RewardedVideoHUDIconView.h"

#include "app/App.h"
#include "app/screens/AppUpdateDialog.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "hud/HUDIcons.h"
#include "hud/RewardsQueue.h"
#include "services/ads/RewardedVideoManager.h"

namespace velmora {

namespace {

constexpr char kRewardAction[] = "hudRewardedVideo";
constexpr char kSunsetStore[] = "in.dovo.velmoraplus";

} // namespace

int RewardedVideoHUDIconView::GemReward() {
    return Experiment809_NewGemEconomy::GetModifiedGems(kGemReward);
}

bool RewardedVideoHUDIconView::Refresh(bool /*shouldShow*/) {
    RewardedVideoManager& videos = RewardedVideoManager::Instance();
    // Setup runs before the readiness query on every refresh. The shouldShow argument is ignored:
    // readiness alone decides.
    videos.Setup();
    const bool ready = videos.IsReadyForPlacement(kPlacementGem);
    GetGameObject()->SetActive(ready);
    SetActiveIfNotNull(_gemView, ready);
    SetActiveIfNotNull(_coinView, false);
    return ready;
}

void RewardedVideoHUDIconView::OnTap() {
    RewardedVideoManager::Instance().Show(kPlacementGem, std::to_string(PlayerLevel()), "", "hud",
                                          Bind(this, &RewardedVideoHUDIconView::VideoEnded));
}

void RewardedVideoHUDIconView::VideoEnded(bool success) {
    if (!success) {
        // The false has no effect on the result; the call hides the icon if no further video is
        // ready.
        Refresh(false);
        return;
    }
    // Read once, so that the wallet and the rewards queue get the same amount.
    const int gems = GemReward();
    UserWallet().EarnGemsForUserAction(kRewardAction, gems);
    RewardsQueue::Instance().AddGems(gems, 0);
}

void SunsetHUDIconView::ShowSunsetDialog() {
    AppUpdateDialogViewController::Present({.IsSunset = true, .PlayStoreIdentifierOverride = kSunsetStore});
}

bool SunsetHUDIconView::Refresh(bool shouldShow) {
    // All three must hold: with the sunset enabled and shouldShow true, level 1 stays hidden and
    // level 2 shows.
    const bool visible = shouldShow && App::Config().IsSunsetEnabled() && PlayerLevel() >= kMinLevel;
    SetActiveIfNotNull(_container, visible);
    return visible;
}

void SunsetHUDIconView::OnButtonPressed() {
    // The press is not remembered, so a later Refresh that meets the conditions shows the
    // container again.
    SetActiveIfNotNull(_container, false);
}

DESCRIBE(RewardedVideoHUDIconView) {
    FIELD(_gemView);
    OPTIONAL_FIELD(_coinView);
    HANDLER(OnTap);
}

DESCRIBE(SunsetHUDIconView) {
    FIELD(_container);
    HANDLER(OnButtonPressed);
}

CONTRIBUTE(HUDIcons, 900, "rewarded video", {.templatePath = "app/HUD/RewardedVideoHUDIcon", .rightRail = false});
CONTRIBUTE(HUDIcons, 1000, "sunset", {.templatePath = "app/HUD/SunsetHUDIcon", .rightRail = false});

} // namespace velmora
