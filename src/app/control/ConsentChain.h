#pragma once

#include "engine/scene/Component.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

class TcfInfoMessage;

/// The app controller's chain of start-up errands: asks for privacy consent, tells the backend of it, signs in to the
/// platform's game network, and starts the attribution, social and push services. While a system form covers the game,
/// the game counts as paused.
class ConsentChain : public Component {
    DESCRIBED(ConsentChain, Component)

public:
    using AttAuthorization = DeviceUtils::AttAuthorization;

    void RequestConsent();
    void RequestPushToken();
    bool PushMessagingInitialized() const { return _pushMessagingInitialized; }

private:
    void OnSystemFormShown();
    void OnSystemFormGone();
    void OnRequestConsentComplete(AttAuthorization attStatus);
    Routine SendUserTracking(AttAuthorization attStatus);
    Routine AttemptToSendUserTracking(std::string id, AttAuthorization attStatus, Ptr<TcfInfoMessage> tcfInfo);
    void AuthenticateSocialGameNetwork();
    void OnSocialGamePlatformAuthenticationComplete(bool authenticated);
    void AppStartTracking();
    void InitializePushMessaging();
    void GetPushMessagingToken();

    Routine _sendUserTrackingRoutine;
    bool _systemFormShown = false;
    bool _appStartTrackingDone = false;
    bool _pushMessagingInitialized = false;
    bool _messagingTokenReceived = false;
};

} // namespace velmora
