#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

#include <string>

namespace velmora::AttributionSdk {

// Stands in for an install-attribution service. It writes to the `PlatformLog`, and finds every install organic.

using Values = OrderedMap<std::string, std::string>;

enum class Answer {
    InviteLinkGenerated,
    InviteLinkFailed,
    StoreLinkGenerated,
    ConversionData,
    ConversionDataFailed,
    AppOpenAttribution,
    AppOpenAttributionFailed
};

class Listener : public Interface {
public:
    /// `text` is a link, an error, or data for `ParseData`.
    virtual void OnAttributionAnswer(Answer answer, const std::string& text) = 0;
};

struct Setup {
    std::string inviteTemplateId;
    bool collectConsentData = false;
    Ref<Listener> listener;
};

void Initialize(Setup setup);
void Start(const std::string& customerUserId);
/// Stable for the installation.
std::string InstallId();
void SendEvent(const std::string& name, const Values& values);
void GenerateUserInviteLink(const Values& parameters);
Values ParseData(const std::string& text);

} // namespace velmora::AttributionSdk
