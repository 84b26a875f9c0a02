#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <set>
#include <vector>

namespace velmora {

/// The desktop's stand-in for the device plugin. Later answers go to the listener object as named messages. What a
/// desktop cannot do, such as vibrating, is recorded in the `PlatformLog`. Failures throw `PlatformError`.
class VxDeviceUtils : public Object {
public:
    explicit VxDeviceUtils(std::string listenerName);

    bool isTrackingEnabled() const;
    std::string getASID() const;
    std::string getAppSetId() const;
    std::string getAdvertisingId() const;
    std::string getOSVersion() const;
    std::string getLocaleCode() const;
    std::string getLanguageCode() const;
    int getThermalState() const;
    std::filesystem::space_info getDiskSpace() const;
    bool isPackageInstalled(const std::string& urlScheme) const;
    /// Gives a text that the game was launched with, once. It comes from the setting of that name.
    std::string takeLaunchExtra(const std::string& key);

    [[noreturn]] void crashGame() const;
    void OpenDeviceSettings() const;
    bool supportOpenNotificationSettings() const;
    void openNotificationSettings() const;
    void openUrl(const std::string& url) const;
    bool canOpenUrl() const;
    void openAppInPlayStore(const std::string& url) const;
    bool canRequestReview() const;
    void requestReview() const;
    bool canComposeEmail() const;
    void composeEmail(const std::string& email, const std::string& subject, const std::string& message) const;
    /// Shares by putting the body on the clipboard.
    void openShareSheet(const std::string& subject, const std::string& body, const std::string& bodyWithoutUrl,
                        const std::string& url) const;
    std::string getStringFromClipboard() const;

    void getReferrer(const std::string& listenerName, const std::string& handler) const;
    /// Nothing is tracked here, so no form is needed and consent completes by itself.
    void requestUserConsentIfNeeded() const;
    std::string getTcfInfo() const;

    bool supportsHaptics() const;
    bool supportsHapticsAmplitudeControl() const;
    void playHaptics(const std::vector<int64_t>& durations, const std::vector<float>& intensities) const;

private:
    void OnLowMemory();

    std::string _listenerName;
    std::set<std::string> _takenExtras;
};

} // namespace velmora
