#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class ChatMessage;
class PresenceMessage;

/// The client of a team's chat room, whose number is the team's. It keeps nothing: what is sent comes back over the
/// socket, or with the next fetch.
class ChatAPI {
public:
    using MessagesHandler = Action<bool, std::vector<Ptr<ChatMessage>>>;
    using Handler = Action<bool>;

    static ChatAPI& Instance();

    static bool IsEnabled();

    void GetMessages(int roomID, MessagesHandler handler);
    void SendText(int roomID, const std::string& text, Handler handler);
    /// The handler is told the backend's reason of a refusal.
    void SendText(int roomID, const std::string& text, Action<bool, std::optional<std::string>> handler);
    /// The handler is told the backend's reason of a failure.
    void ClaimSeasonPassGift(int roomID, int messageID, Action<bool, std::optional<std::string>> handler);
    void SendMasteryLevelUp(int roomID, uint64_t masteryID, Handler handler);
};

/// The client of a team's presence.
class PresenceAPI {
public:
    static void GetStatus(int roomID, Action<bool, std::vector<Ptr<PresenceMessage>>> handler);
};

} // namespace velmora
