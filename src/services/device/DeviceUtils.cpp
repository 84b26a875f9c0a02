/*
 * Holds the platform-independent half of the device bridge: screen measures, the signals that
 * report device events, and the sign-in flow of the social game network. The signals live in one
 * global set that the static accessors hand out by reference, so the listener raises the same
 * objects that game code subscribes to. Instance() gives the Android bridge as its base type, and
 * virtual calls made here end there. Sign-in runs in two halves: a request subscribes its
 * callbacks and asks the platform, and the Handle methods later raise the signals and take the
 * callbacks off again.
 */
#include "services/device/DeviceUtils.h"

#include "core/routines/CachedValue.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "services/Hooks.h"
#include "services/WireText.h"
#include "services/device/DeviceCallbacks.h"
#include "services/device/DeviceUtilsAndroid.h"
#include "services/device/DeviceUtilsListener.h"

namespace velmora {
namespace {

constexpr int kThermalStateFrames = 15;
constexpr float kTabletAspectLimit = 1.53f;
constexpr float kReallyWideAspect = 1.99f;
constexpr char kAuthenticationEvent[] = "socialGameNetworkAuthentication";

// The accessors return references into this struct, so a caller can subscribe, raise or even
// replace a signal, as the listener does with the two consent ones.
struct DeviceEvents {
    Signal<> memoryWarning;
    Signal<> consentFormShown;
    Signal<> consentComplete;
    Signal<> loginShown;
    Signal<bool> authenticationComplete;
};

Global<DeviceEvents> deviceEvents;
Global<DeviceUtilsAndroid> device;

} // namespace

DeviceUtils& DeviceUtils::Instance() {
    return *device;
}

Signal<>& DeviceUtils::DidReceiveMemoryWarning() {
    return deviceEvents->memoryWarning;
}

Signal<>& DeviceUtils::OnRequestUserConsentFormShown() {
    return deviceEvents->consentFormShown;
}

Signal<>& DeviceUtils::OnRequestUserConsentComplete() {
    return deviceEvents->consentComplete;
}

Signal<>& DeviceUtils::OnSocialGameNetworkLoginShown() {
    return deviceEvents->loginShown;
}

Signal<bool>& DeviceUtils::OnSocialGameNetworkAuthenticationComplete() {
    return deviceEvents->authenticationComplete;
}

bool DeviceUtils::PortraitOrientationEnabled() {
    return Screen::AutorotatesTo(ScreenOrientation::Portrait) ||
           Screen::AutorotatesTo(ScreenOrientation::PortraitUpsideDown);
}

bool DeviceUtils::LandscapeOrientationEnabled() {
    return Screen::AutorotatesTo(ScreenOrientation::LandscapeLeft) ||
           Screen::AutorotatesTo(ScreenOrientation::LandscapeRight);
}

bool DeviceUtils::IsGamePortraitOrientation() {
    const ScreenOrientation orientation = Screen::Orientation();
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

bool DeviceUtils::IsGameLandscapeOrientation() {
    const ScreenOrientation orientation = Screen::Orientation();
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

// Length of the diagonal in pixels over pixels per inch: 1080 by 1920 has a diagonal of about
// 2203, which at 440 dpi gives about 5 inches.
float DeviceUtils::DeviceSizeInInches() {
    return glm::length(Screen::Size()) / Screen::Dpi();
}

// Dividing the longer side by the shorter keeps the result at 1 or more and the same in either
// orientation.
float DeviceUtils::ScreenAspectRatio() {
    const Vec2 size = Screen::Size();
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

// A 2048 by 1536 screen gives 1.33 and counts as a tablet; 1920 by 1080 gives 1.78 and doesn't.
bool DeviceUtils::IsTabletAspectRatio() {
    return ScreenAspectRatio() < kTabletAspectLimit;
}

// The limit sits just under 2, so a 2:1 screen is included. A 16:9 phone, at 1.78, is neither this
// nor a tablet.
bool DeviceUtils::IsReallyWidePhone() {
    return ScreenAspectRatio() >= kReallyWideAspect;
}

int DeviceUtils::ScreenWidth() {
    return Screen::Width();
}

int DeviceUtils::ScreenHeight() {
    return Screen::Height();
}

DeviceUtils::DeviceUtils() : _cachedThermalState(New<CachedValue<ThermalState>>(ThermalState(), kThermalStateFrames)) {}

DeviceUtils::~DeviceUtils() = default;

Rect DeviceUtils::SafeArea() const {
    return Screen::SafeArea();
}

// For "en_US" the separator is at index 2 and the text from index 3 is returned. A locale without
// an underscore, such as "en", gives an empty text.
std::string DeviceUtils::CountryCode() {
    const std::string locale = LocaleCode();
    const size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

int DeviceUtils::GetCachedThermalState() {
    return _cachedThermalState->GetOrCompute([this] { return ThermalState{GetThermalState()}; }).state;
}

std::string DeviceUtils::ListenerName() const {
    return DeviceUtilsListener::Instance().ObjectName();
}

// The rendering hook runs before Quit(), while the application is still up.
void DeviceUtils::ExitGame() {
    Log::Warning("DeviceUtils.ExitGame()");
    Hooks().shutDownRendering();
    Application::Quit();
}

// Reached from the listener when the plugin reports a response, and on Android also from
// HandleNotificationInfo(). The event's values are positional, so their order is part of its
// format.
void DeviceUtils::HandleNotificationResponseReceived(const NotificationResponseCallbackJson& info) {
    Hooks().addClientEvent("notificationResponseReceived", {Hooks().config().version, Concat(info.id), info.origin,
                                                            FlagDigit(info.remote), FlagDigit(info.fromBackground)});
}

void DeviceUtils::AuthenticateSocialGameNetwork(bool showLogin, Action<bool> completeCallback,
                                                Action<> loginShownCallback) {
    // Without support the caller is answered at once with false and nothing is subscribed, so the
    // login callback isn't called. DeviceUtilsAndroid keeps the base class's answer of false and
    // therefore takes this path.
    if (!SupportsSocialGameNetwork()) {
        Hooks().addClientEvent(kAuthenticationEvent, {Hooks().config().version, "not_supported", "0", "0",
                                                      "Social game network not supported"});
        completeCallback.InvokeIfSet(false);
        return;
    }
    // Copies are kept because the Handle methods need the same callbacks again to unsubscribe
    // them.
    _socialGameNetworkLoginShownCallback = loginShownCallback;
    _socialGameNetworkAuthenticationCompleteCallback = completeCallback;
    OnSocialGameNetworkLoginShown() += loginShownCallback;
    OnSocialGameNetworkAuthenticationComplete() += completeCallback;
    // The one-argument overload is the platform's part. It comes after the subscriptions so that
    // an immediate answer still finds them.
    AuthenticateSocialGameNetwork(showLogin);
}

// Raises first and unsubscribes after, or the requester would miss its own report. The stored
// callback stays set until authentication completes.
void DeviceUtils::HandleSocialGameNetworkLoginShown() {
    OnSocialGameNetworkLoginShown().Invoke();
    OnSocialGameNetworkLoginShown() -= _socialGameNetworkLoginShownCallback;
}

void DeviceUtils::HandleSocialGameNetworkAuthenticationComplete(
    const SocialGameNetworkAuthenticationCallbackJson& info) {
    OnSocialGameNetworkAuthenticationComplete().Invoke(info.authenticated);
    // The exchange empties the member while handing its old value to the removal, so this
    // request's callback is gone from both places.
    OnSocialGameNetworkAuthenticationComplete() -= std::exchange(_socialGameNetworkAuthenticationCompleteCallback, {});
    _socialGameNetworkLoginShownCallback = nullptr;
    // An empty optional equals neither true nor false, so the first answer is sent as an event
    // even when it is false. After that only changes are sent: false, false, true gives events for
    // the first and third.
    if (std::exchange(_lastSocialGameNetworkAuthenticationStatus, info.authenticated) == info.authenticated) {
        return;
    }
    Hooks().addClientEvent(kAuthenticationEvent,
                           {Hooks().config().version, info.category, FlagDigit(info.authenticated),
                            FlagDigit(info.didShowLogin), info.errorMessage, info.playerId});
}

} // namespace velmora
