/*
 * Logs support requests and turns opening the help centre into a short session for the event
 * callback. The start is raised inside the call and the end is posted for the next frame, so the
 * listener hears them in that order.
 */
#include "platform/SupportDeskSdk.h"

#include "engine/core/Log.h"
#include "platform/Desktop.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"
#include "platform/PlatformMessages.h"

namespace velmora {

namespace {

constexpr char kLogSource[] = "support";

} // namespace

SupportDeskSdk::SupportDeskSdk(const std::string& platformId, std::string domain, Action<std::string> onEvent)
    : _domain(std::move(domain)), _onEvent(std::move(onEvent)) {
    PlatformLog::Write(kLogSource, "installed for " + platformId);
}

bool SupportDeskSdk::Login(const std::string& userId) {
    PlatformLog::Write(kLogSource, "login", {{"userId", userId}});
    // A set fault shows in the result instead of being thrown, and the attempt is logged either
    // way.
    return !PlatformFaults::IsSet(PlatformFault::DeviceActions);
}

void SupportDeskSdk::RegisterPushToken(const std::string& /*token*/) {
    // Records that a token came, but not its value.
    PlatformLog::Write(kLogSource, "push token registered");
}

void SupportDeskSdk::SetBreadcrumbs(const std::vector<std::string>& breadcrumbs) {
    PlatformLog::Write(kLogSource, Concat(breadcrumbs.size(), " breadcrumbs"));
}

void SupportDeskSdk::SetLanguage(const std::string& code) {
    PlatformLog::Write(kLogSource, "language " + code);
}

void SupportDeskSdk::ShowFAQs(const std::string& configuration) {
    PlatformLog::Write(kLogSource, "help centre " + configuration);
    _onEvent(kSessionStarted);
    // Captures a copy of the callback, not this object. As it is posted before the link is tried,
    // the session also ends when the browser cannot be opened.
    PlatformMessages::Post([onEvent = _onEvent] { onEvent(kSessionEnded); });
    try {
        Desktop::OpenLink("https://" + _domain);
    } catch (const PlatformError& error) {
        Log::Warning("The help centre could not be opened: {0}", error.what());
    }
}

} // namespace velmora
