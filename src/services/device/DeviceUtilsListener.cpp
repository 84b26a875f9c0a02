/*
 * Turns the messages that the platform sends by name into signals, client events and calls on
 * DeviceUtils. Messages with a JSON text are parsed first, and one that can't be read is dropped
 * without an event. The consent signals are emptied as they are raised, while the memory warning
 * keeps its subscribers for the next time.
 */
#include "services/device/DeviceUtilsListener.h"

#include "engine/core/Log.h"
#include "engine/text/Unicode.h"
#include "services/Hooks.h"
#include "services/WireText.h"
#include "services/device/DeviceCallbacks.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

void DeviceUtilsListener::OnApplicationDidReceiveMemoryWarning(const std::string& text) {
    Log::Warning("Received Memory Warning! [" + text + "]");
    DeviceUtils::DidReceiveMemoryWarning().Invoke();
}

void DeviceUtilsListener::OnApplicationDidReceiveInstallReferrer(const std::string& referrer) {
    Log::Warning("Received install referrer: {0}", referrer);
    // An empty referrer is logged but not sent as an event.
    if (!referrer.empty()) {
        Hooks().addClientEvent("InstallReferrer", {referrer});
    }
}

void DeviceUtilsListener::OnShareSheetCompleted(const std::string& json) {
    const auto info = ReadPluginJson<ShareSheetCallbackJson>(json);
    if (!info) {
        return;
    }
    // A blank activity type is sent as "unknown", so the channel column is always filled.
    const std::string channel = Unicode::IsBlank(info->activityType) ? "unknown" : info->activityType;
    Hooks().addClientEvent("sendReferralCodeChannel", {Hooks().config().version, Hooks().lastSentReferralCode(),
                                                       channel, FlagDigit(info->completed)});
}

void DeviceUtilsListener::OnNotificationResponseReceived(const std::string& json) {
    if (const auto info = ReadPluginJson<NotificationResponseCallbackJson>(json)) {
        DeviceUtils::Instance().HandleNotificationResponseReceived(*info);
    }
}

void DeviceUtilsListener::RequestUserConsentFormShown() {
    Log::Info("RequestUserConsentFormShown");
    // The signal is swapped for an empty one before its handlers run. Each handler is thus called
    // once, and one that requests consent again from inside its callback subscribes to the new
    // signal and isn't lost.
    std::exchange(DeviceUtils::OnRequestUserConsentFormShown(), {}).Invoke();
}

void DeviceUtilsListener::RequestUserConsentComplete(const std::string& status) {
    Log::Info("RequestUserConsentComplete: " + status);
    // The status goes to the log only; handlers learn that the request has ended, not how.
    std::exchange(DeviceUtils::OnRequestUserConsentComplete(), {}).Invoke();
}

void DeviceUtilsListener::HandleSocialGameNetworkLoginShown() {
    Log::Info("HandleSocialGameNetworkLoginShown");
    DeviceUtils::Instance().HandleSocialGameNetworkLoginShown();
}

void DeviceUtilsListener::HandleSocialGameNetworkAuthenticationComplete(const std::string& json) {
    Log::Info("HandleSocialGameNetworkAuthenticationComplete");
    if (const auto info = ReadPluginJson<SocialGameNetworkAuthenticationCallbackJson>(json)) {
        DeviceUtils::Instance().HandleSocialGameNetworkAuthenticationComplete(*info);
    }
}

// Lists the methods that can be reached by name. A new message needs an entry here besides its
// declaration, and a renamed one must also change in any text that names it, such as the one in
// GetInstallReferrer().
DESCRIBE(DeviceUtilsListener) {
    HANDLER(OnApplicationDidReceiveMemoryWarning);
    HANDLER(OnApplicationDidReceiveInstallReferrer);
    HANDLER(OnShareSheetCompleted);
    HANDLER(OnNotificationResponseReceived);
    HANDLER(RequestUserConsentFormShown);
    HANDLER(RequestUserConsentComplete);
    HANDLER(HandleSocialGameNetworkLoginShown);
    HANDLER(HandleSocialGameNetworkAuthenticationComplete);
}

} // namespace velmora
