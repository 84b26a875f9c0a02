/*
 * Derives a token from the installation's id and hands it to subscribers through the queue of
 * posted messages.
 */
#include "platform/PushMessaging.h"

#include "engine/core/Global.h"
#include "engine/crypto/Digest.h"
#include "platform/Desktop.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"
#include "platform/PlatformMessages.h"

namespace velmora::PushMessaging {
namespace {

Global<Signal<const std::string&>> tokenReceived;

} // namespace

void GrantConsentAndCollectAnalytics() {
    PlatformLog::Write("push",
                       "consent granted for ad storage, analytics storage, ad user data and ad personalisation");
}

std::string Token() {
    PlatformFaults::Check(PlatformFault::Notifications);
    // The text "push" sets the token apart from other values derived from the same id. The 32
    // bytes of SHA-256 become 64 hex digits.
    return Digest::ToHex(Digest::HmacSha256(AsBytes(Desktop::InstallationId()), AsBytes("push")));
}

void RequestToken() {
    // The token is made before posting, so a set fault throws to the caller and no signal follows.
    PlatformMessages::Post([token = Token()] { tokenReceived->Invoke(token); });
}

Signal<const std::string&>& TokenReceived() {
    return *tokenReceived;
}

} // namespace velmora::PushMessaging
