#include "config/game/AppConfig.h"

#include "app/App.h"
#include "app/state/AppDevice.h"
#include "config/experiments/ExperimentUtil.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/app/Application.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/chest/ChestManager.h"
#include "leaderboards/LeaderboardManager.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"
#include "puzzle/control/PuzzleConfig.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTManager.h"
#include "referral/SocialReferralManager.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/device/DeviceUtils.h"
#include "store/offers/NoForcedAdsManager.h"
#include "teams/TeamManager.h"
#include "tools/uploads/RoomScreenshotsManager.h"
#include "vip/VIPManager.h"

namespace velmora {

namespace {

// The levels from which features are open.
constexpr int kChainRewardsLevel = 20;
constexpr int kLimitedTimeRoomLevel = 21;
constexpr int kEventTabLevel = 22;
constexpr int kSweepstakesLevel = 22;
constexpr int kPiggyBankLevel = 26;
constexpr int kStreakChestLevel = 30;
constexpr int kSeasonPassLevel = 41;
constexpr int kMasteryLevel = 60;
constexpr int kSurvivalStreakLevel = 65;
constexpr int kFirstWinCoinBonusLevel = 66;

/// Whoever holds this room has met furniture events, whatever their level.
constexpr int64_t kFirstDIYRoom = 2001;

bool HasReached(int level) {
    return App::User().Level() >= level;
}

PortraitMode Mode() {
    return App::Config().GetPortraitMode();
}

/// Features came to the second portrait layout one version after another; the earlier layouts have them all.
bool LayoutHasFeatureOf(PortraitMode firstVersion) {
    return Mode() < PortraitMode::V2 || Mode() >= firstVersion;
}

bool LayoutHasRaces() {
    return Mode() < PortraitMode::V2 || Mode() == PortraitMode::V2_99;
}

/// The same for a feature that the first portrait layout never had.
bool LandscapeOrFrom(PortraitMode firstVersion) {
    return Mode() == PortraitMode::Disabled || Mode() >= firstVersion;
}

bool ServerSets(bool UserConfigMessage::* flag) {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config && (*config).*flag;
}

bool ServerSets(bool RewardedVideoMessage::* flag) {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config && config->rewardedVideo && (*config->rewardedVideo).*flag;
}

} // namespace

PortraitMode AppConfig::GetPortraitMode() const {
    return Experiment797_Portrait::Instance().GetPortraitMode();
}

bool AppConfig::IsLTERoom() const {
    return HasReached(kLimitedTimeRoomLevel);
}

bool AppConfig::IsDIY() const {
    return App::User().HasExpansion(kFirstDIYRoom) || HasReached(kLimitedTimeRoomLevel);
}

bool AppConfig::IsChestEvent() const {
    return HasReached(ChestManager::MinLevel);
}

bool AppConfig::IsStreakChest() const {
    return HasReached(kStreakChestLevel);
}

bool AppConfig::IsPiggyBank() const {
    return IsIAPEnabled() && HasReached(kPiggyBankLevel);
}

bool AppConfig::IsFirstWinCoinBonus() const {
    return !App::User().IsNewPuzzleEngineAndEconomy() && HasReached(kFirstWinCoinBonusLevel);
}

bool AppConfig::IsChainRewards() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return (!config || config->chainRewardsEnabledMode >= 1) && HasReached(kChainRewardsLevel);
}

bool AppConfig::IsEventTabEnabled() const {
    return !DEBUG_DISABLE_EVENTS_TAB();
}

bool AppConfig::IsEventTab() const {
    return IsEventTabEnabled() && HasReached(kEventTabLevel);
}

bool AppConfig::IsBoostStreak() const {
    if (!App::User().IsNewPuzzleEngineAndEconomy()) {
        return HasReached(BoostStreakManager::MinLevel());
    }
    const int wins = GetValueOrDefault(App::User().User()->gamesWonPerRuleset, int(PuzzleConfig::DefaultRuleset()));
    return wins >= BoostStreakManager::MinLevel() - 1;
}

bool AppConfig::IsSweepstakes() const {
    return HasReached(kSweepstakesLevel) && ExperimentUtil::IsCountryCode("US") &&
           LayoutHasFeatureOf(PortraitMode::V2_7);
}

bool AppConfig::IsTotalWins() const {
    return LayoutHasRaces();
}

bool AppConfig::IsRoundStreak() const {
    return LayoutHasRaces();
}

bool AppConfig::IsInfiniteEnergyBoost() const {
    return LayoutHasRaces();
}

bool AppConfig::IsDailyGemPack() const {
    return LandscapeOrFrom(PortraitMode::V2_2);
}

bool AppConfig::IsVIPEnabled() const {
    return LandscapeOrFrom(PortraitMode::V2_2);
}

bool AppConfig::IsVIP() const {
    return VIPManager::Instance().IsEligible();
}

bool AppConfig::IsSurvivalStreakEnabled() const {
    return LandscapeOrFrom(PortraitMode::V2_4);
}

bool AppConfig::IsSurvivalStreak() const {
    return IsSurvivalStreakEnabled() && HasReached(kSurvivalStreakLevel);
}

bool AppConfig::IsSeasonPass() const {
    return LayoutHasFeatureOf(PortraitMode::V2_1) && HasReached(kSeasonPassLevel);
}

bool AppConfig::IsIAPEnabled() const {
    return !ServerSets(&UserConfigMessage::iapDisabled);
}

bool AppConfig::IsSocialEnabled() const {
    return !ServerSets(&UserConfigMessage::socialDisabled);
}

bool AppConfig::IsSupportDeskEnabled() const {
    if (Settings::Text("SUPPORT_DOMAIN").empty() || Settings::Text("SUPPORT_PLATFORM_ID").empty()) {
        return false;
    }
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return !config || !config->customerSupportTool || !config->customerSupportTool->disableSupportDesk;
}

bool AppConfig::IsLeaderboard() const {
    return IsSocialEnabled() && HasReached(LeaderboardManager::MinLevel());
}

bool AppConfig::IsTeam() const {
    return IsSocialEnabled() && LayoutHasFeatureOf(PortraitMode::V2_5) &&
           TeamManager::Instance().IsEligibleForPreview();
}

bool AppConfig::IsPVP() const {
    return PVPManager::Instance().IsEligible();
}

bool AppConfig::IsGDTEnabled() const {
    return IsSocialEnabled() && LayoutHasFeatureOf(PortraitMode::V2_6);
}

bool AppConfig::IsGDT() const {
    return GDTManager::Instance().IsEligible();
}

bool AppConfig::IsMasteryEnabled() const {
    return IsSocialEnabled() && LayoutHasFeatureOf(PortraitMode::V2_8);
}

bool AppConfig::IsMastery() const {
    return IsMasteryEnabled() &&
           (HasReached(kMasteryLevel) || App::User().IsTutorialCompleted(Tutorials::ProfileMastery));
}

bool AppConfig::IsSocialReferral() const {
    return IsSocialEnabled() && SocialReferralManager::Instance().IsEligibleToJoin() &&
           LayoutHasFeatureOf(PortraitMode::V2_8);
}

bool AppConfig::HasSocialData() const {
    if (!IsSocialEnabled()) {
        return false;
    }
    if (IsLeaderboard() || IsTeam() || IsPVP() || IsGDT()) {
        return true;
    }
    const Ptr<ProfileMessage> profile = ProfileManager::Instance().Profile();
    return profile && profile->isNameSet;
}

bool AppConfig::IsRewardedVideoEnabled() const {
    return DEBUG_ENABLE_REWARDED_VIDEO() ||
           (RewardedVideoManager::Instance().IsConfigured() && ServerSets(&RewardedVideoMessage::enabled));
}

bool AppConfig::IsInterstitialConfigured() const {
    return InterstitialManager::Instance().IsConfigured() && ServerSets(&RewardedVideoMessage::enabled) &&
           ServerSets(&RewardedVideoMessage::interstitialEnabled);
}

bool AppConfig::IsInterstitialEnabled() const {
    if (DEBUG_ENABLE_REWARDED_VIDEO()) {
        return true;
    }
    if (NoForcedAdsManager::Instance().IsPurchased()) {
        return false;
    }
    if (App::User().IsNewPuzzleEngineAndEconomy() && !ServerSets(&RewardedVideoMessage::arcticInterstitialOverride)) {
        return false;
    }
    return App::User().TotalRevenue() == 0 && IsInterstitialConfigured();
}

bool AppConfig::IsReallyWidePhone() const {
    return DeviceUtils::IsReallyWidePhone();
}

bool AppConfig::IsLowEndDevice() const {
    const EffectQuality quality = App::Device().GetEffectQuality();
    return quality >= EffectQuality::Low && quality <= EffectQuality::High;
}

bool AppConfig::UseBundleManagement() const {
    return IsLowEndDevice() || RoomScreenshotsManager::Instance().IsRunning();
}

bool AppConfig::UseTestAssetBundles() const {
    return DEBUG_TEST_ASSET_BUNDLES();
}

} // namespace velmora
