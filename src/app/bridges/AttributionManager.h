#pragma once

#include "core/events/Singleton.h"
#include "engine/core/Signal.h"
#include "platform/AttributionSdk.h"

namespace velmora {

/// The game's one contact with the install-attribution service, which it starts once the backend has named the player.
class AttributionManager : public Singleton<AttributionManager>, public AttributionSdk::Listener {
    DESCRIBED(AttributionManager, Component)

public:
    using Values = AttributionSdk::Values;

    static Signal<const Values&>& OnReceivedConversionData();
    static Signal<const Values&>& OnReceivedAppOpenAttribution();

    void InitAttribution();
    bool IsStarted() const { return _isStarted; }
    /// The service's id of this install.
    static std::string AttributionId();
    void SendEvent(const std::string& eventName, const Values& eventValues);
    /// The callback gets an empty text when there is no link. A later request takes the place of one that is waiting.
    void GenerateUserInviteLink(const Values& parameters, Action<std::string> inviteLinkCallback);

    void OnAttributionAnswer(AttributionSdk::Answer answer, const std::string& text) override;

private:
    Routine StartSDK();
    void AnswerInvite(const std::string& link);

    Action<std::string> _inviteLinkCallback;
    bool _isStarted = false;
};

} // namespace velmora
