/*
 * Answers whether a feature is open, from the server's user configuration, debug settings, the
 * device, the player's purchases and the conditions that features contribute. Nothing is stored
 * here, so an answer can change between two calls. A server flag counts as unset while there is no
 * user configuration: gates that read a "disabled" flag are then open, and those that read an
 * "enabled" flag are closed.
 */
#include "config/game/AppConfig.h"

#include "app/App.h"
#include "app/state/AppDevice.h"
#include "config/experiments/Experiments.h"
#include "config/game/ConfigGateSlots.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "engine/app/Application.h"
#include "messages/app/UserConfigMessage.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

// Takes a pointer to the member, so one null check serves every flag of the message.
bool ServerSets(bool UserConfigMessage::* flag) {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config && (*config).*flag;
}

// Chosen over the other overload by the flag's class. The configuration may lack its rewarded
// video part, which also counts as unset.
bool ServerSets(bool RewardedVideoMessage::* flag) {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config && config->rewardedVideo && (*config->rewardedVideo).*flag;
}

template <class Slot, class Ask>
bool AnyContribution(Ask ask) {
    // Stops at the first contribution that says yes; with no contributions the answer is false.
    return std::ranges::any_of(Contributions<Slot>::All(), [&](const auto& item) { return ask(item.entry); });
}

} // namespace

PortraitMode AppConfig::GetPortraitMode() const {
    return Experiment797_Portrait::Instance().GetPortraitMode();
}

bool AppConfig::HasRoomDebugControls() const {
    // IsRoomsBuild is fixed at false, so the debug tools decide.
    return IsRoomsBuild() || DeveloperSettings::DEBUG_TOOLS();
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
    // Only an explicit disableSupportDesk closes the gate; a missing configuration or support tool
    // part leaves it open.
    return !config || !config->customerSupportTool || !config->customerSupportTool->disableSupportDesk;
}

bool AppConfig::IsRewardedVideoEnabled() const {
    // The debug setting bypasses both the manager and the server.
    return DEBUG_ENABLE_REWARDED_VIDEO() ||
           (RewardedVideoManager::Instance().IsConfigured() && ServerSets(&RewardedVideoMessage::enabled));
}

bool AppConfig::IsInterstitialConfigured() const {
    // Interstitials also hang on the rewarded video flag, so the server closes both kinds of ad
    // with that one.
    return InterstitialManager::Instance().IsConfigured() && ServerSets(&RewardedVideoMessage::enabled) &&
           ServerSets(&RewardedVideoMessage::interstitialEnabled);
}

bool AppConfig::IsInterstitialEnabled() const {
    // Comes first so that the debug setting outranks vetoes, engine and purchases.
    if (DEBUG_ENABLE_REWARDED_VIDEO()) {
        return true;
    }
    // A contribution that leaves closes empty vetoes nothing.
    if (AnyContribution<InterstitialVetoes>([](const auto& veto) { return veto.closes && veto.closes(); })) {
        return false;
    }
    // Here the server has to open the gate: without its override, players on the new engine and
    // economy get no interstitials.
    if (UserAccount().IsNewPuzzleEngineAndEconomy() && !ServerSets(&RewardedVideoMessage::arcticInterstitialOverride)) {
        return false;
    }
    // Any revenue from the player ends interstitials.
    return UserPurchases().TotalRevenue() == 0 && IsInterstitialConfigured();
}

bool AppConfig::IsReallyWidePhone() const {
    return DeviceUtils::IsReallyWidePhone();
}

bool AppConfig::IsLowEndDevice() const {
    const EffectQuality quality = App::Device().GetEffectQuality();
    // Compares by the order of the enum, both ends included, so reordering EffectQuality or adding
    // a value between the two changes the answer.
    return quality >= EffectQuality::Low && quality <= EffectQuality::High;
}

bool AppConfig::UseBundleManagement() const {
    // A low-end device settles it without asking the features.
    return IsLowEndDevice() ||
           AnyContribution<BundleManagementNeeds>([](const auto& need) { return need.needs && need.needs(); });
}

bool AppConfig::UseTestAssetBundles() const {
    return DEBUG_TEST_ASSET_BUNDLES();
}

} // namespace velmora
