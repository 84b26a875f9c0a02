#pragma once

#include "engine/core/Delegate.h"

#include <string>

namespace velmora {

/// Stands in for a customer-support service. It writes to the `PlatformLog`, and its help centre is the page
/// "https://DOMAIN" in the browser, so a session ends as soon as it has begun.
class SupportDeskSdk {
public:
    static constexpr char kSessionStarted[] = "sessionStarted";
    static constexpr char kSessionEnded[] = "sessionEnded";

    /// `onEvent` gets the name of each event.
    SupportDeskSdk(const std::string& platformId, std::string domain, Action<std::string> onEvent);

    bool Login(const std::string& userId);
    void RegisterPushToken(const std::string& token);
    void SetBreadcrumbs(const std::vector<std::string>& breadcrumbs);
    void SetLanguage(const std::string& code);
    /// `configuration` is JSON text.
    void ShowFAQs(const std::string& configuration);

private:
    std::string _domain;
    Action<std::string> _onEvent;
};

} // namespace velmora
