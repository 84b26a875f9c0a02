#pragma once

#include "messages/backend/KorrinApiResponseJson.h"
#include "messages/teams/ChatMessages.h"

namespace velmora {

/// The reply of the chat calls; only a room's fetch fills it.
class ChatMessagesResponseJson : public KorrinApiResponseJson {
    RECORD(ChatMessagesResponseJson);

    std::vector<Ptr<ChatMessage>> messages;
};

/// The presence of every member of a team.
class PresenceResponseJson : public KorrinApiResponseJson {
    RECORD(PresenceResponseJson);

    std::vector<Ptr<PresenceMessage>> userStatus;
};

} // namespace velmora
