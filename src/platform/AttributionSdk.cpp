/*
 * Records attribution calls in the log and answers some of them through a listener. `Initialize`
 * stores the setup that `Start`, `GenerateUserInviteLink` and `Post` read, so it comes first.
 * Answers travel through `PlatformMessages` as an `Answer` and a text, and `ParseData` turns a
 * JSON text into pairs.
 */
#include "platform/AttributionSdk.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/crypto/Digest.h"
#include "messages/base/Json.h"
#include "platform/Desktop.h"
#include "platform/PlatformLog.h"
#include "platform/PlatformMessages.h"

namespace velmora::AttributionSdk {

namespace {

// Also an input of the digest in `InstallId`: another text here would change every install id.
constexpr char kLogSource[] = "attribution";
constexpr size_t kIdLength = 32;

Global<Setup> current;

void Post(Answer answer, std::string text) {
    // The listener is captured when the answer is posted, so a later `Initialize` does not
    // redirect an answer already waiting.
    PlatformMessages::Post([listener = current->listener, answer, text] {
        if (listener) {
            listener->OnAttributionAnswer(answer, text);
        }
    });
}

} // namespace

void Initialize(Setup setup) {
    *current = std::move(setup);
}

void Start(const std::string& customerUserId) {
    PlatformLog::Write(kLogSource, "started",
                       {{"customer", customerUserId}, {"consentData", Concat(current->collectConsentData)}});
    Post(Answer::ConversionData, R"({"status":"Organic"})");
}

std::string InstallId() {
    // The installation's id is a secret, so only a digest of it is given out: 64 hex digits, cut
    // to the first 32.
    return Digest::ToHex(Digest::HmacSha256(AsBytes(Desktop::InstallationId()), AsBytes(kLogSource)))
        .substr(0, kIdLength);
}

void SendEvent(const std::string& name, const Values& values) {
    PlatformLog::Write(kLogSource, name, values);
}

void GenerateUserInviteLink(const Values& parameters) {
    PlatformLog::Write(kLogSource, "invite link of " + current->inviteTemplateId, parameters);
    Post(Answer::InviteLinkFailed, "there is no link service");
}

Values ParseData(const std::string& text) {
    Values values;
    const Json data = Json::Parse(text);
    for (const auto& [key, value] : data.Items()) {
        values[key] = value.To<std::string>();
    }
    return values;
}

} // namespace velmora::AttributionSdk
