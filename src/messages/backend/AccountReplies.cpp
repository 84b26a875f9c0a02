/*
 * Lists the JSON keys of the backend's account replies: login, sync, transfer code, deletion and
 * social account. JSON_FIELD uses the member's name as the key, so renaming a member changes what
 * is read from the reply. The replies first inherit the success flag and error text from
 * KorrinApiResponseJson, which Success and ErrorMessage then read.
 */
#include "messages/backend/AccountReplies.h"

#include "messages/app/UserConfigMessage.h"
#include "messages/base/Fields.h"
#include "messages/store/WebstoreMessages.h"

namespace velmora {

RECORD_FIELDS(PreLoginResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
}

// A plain record nested in the login and social replies, so it inherits no success flag of its
// own.
RECORD_FIELDS(UserJson) {
    JSON_FIELD(id);
    JSON_FIELD(code);
    JSON_FIELD(userData);
    JSON_FIELD(fbuid);
}

RECORD_FIELDS(LoginResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(sessionToken);
    JSON_FIELD(user);
    JSON_FIELD(deviceId);
    JSON_FIELD(newTs);
    JSON_FIELD(userConfig);
    JSON_FIELD(remoteContextPath);
    JSON_FIELD(remoteContextPaths);
    JSON_FIELD(updateConflict);
    JSON_FIELD(updateOverride);
    JSON_FIELD(accountTransfer);
    JSON_FIELD(accountDeleted);
    JSON_FIELD(deletionRequested);
    JSON_FIELD(deletionReference);
    JSON_FIELD(remoteContextVersion);
    JSON_FIELD(ackEvents);
    JSON_FIELD(webstore);
}

RECORD_FIELDS(GetTransferCodeResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(code);
    JSON_FIELD(accountTransfer);
    JSON_FIELD(secondsRemaining);
}

RECORD_FIELDS(DeletionResposeJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    // A number here, whereas the code in GetTransferCodeResponseJson is text.
    JSON_FIELD(code);
    JSON_FIELD(secondsRemaining);
    JSON_FIELD(deletionReference);
}

RECORD_FIELDS(SocialAccountResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(sessionToken);
    JSON_FIELD(user);
    JSON_FIELD(newUser);
}

} // namespace velmora
