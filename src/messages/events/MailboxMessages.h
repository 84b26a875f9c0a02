#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// A note from the server to the player, perhaps with rewards. Its plain texts stand in for missing keys.
class MailboxMessage : public ExtensibleProtobufMessage {
    RECORD(MailboxMessage);

    int messageId = 0;
    std::string messageBody;
    std::string messageBodyLocKey;
    std::string messageHeader;
    std::string messageHeaderLocKey;
    std::vector<Ptr<RewardItemMessage>> rewardItems;
};

/// Carried for the server; the game does not read it.
class WelcomeVideoMessage : public ExtensibleProtobufMessage {
    RECORD(WelcomeVideoMessage);

    bool active = false;
    std::string videoUrl;
    std::string dmVideoUrl;
};

} // namespace velmora
