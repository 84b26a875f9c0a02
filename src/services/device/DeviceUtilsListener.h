/*
 * Declares the singleton scene component whose object name DeviceUtils gives to the plugin as the
 * address for its answers.
 */
#pragma once

#include "core/events/Singleton.h"

namespace velmora {

/// Receives the named messages of the device plugin.
class DeviceUtilsListener : public Singleton<DeviceUtilsListener> {
    DESCRIBED(DeviceUtilsListener, Component)

private:
    void OnApplicationDidReceiveMemoryWarning(const std::string& text);
    // DeviceUtilsAndroid::GetInstallReferrer() passes this name to the plugin as text, so both
    // must be renamed together.
    void OnApplicationDidReceiveInstallReferrer(const std::string& referrer);
    void OnShareSheetCompleted(const std::string& json);
    void OnNotificationResponseReceived(const std::string& json);
    void RequestUserConsentFormShown();
    void RequestUserConsentComplete(const std::string& status);
    void HandleSocialGameNetworkLoginShown();
    void HandleSocialGameNetworkAuthenticationComplete(const std::string& json);
};

} // namespace velmora
