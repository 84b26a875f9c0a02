/*
 * Names the JSON fields of the chat and presence replies, on top of the common reply fields.
 */
#include "messages/teams/ChatReplies.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(ChatMessagesResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(messages);
}

RECORD_FIELDS(PresenceResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(userStatus);
}

} // namespace velmora
