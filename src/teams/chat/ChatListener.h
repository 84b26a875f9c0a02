#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <vector>

namespace velmora {

class ChatMessage;
class PresenceMessage;
class SocketMessage;

/// The player's team's chat room as it stands: fetched whole when the team changes, kept current by the socket's pushes
/// while it is up, and given what was said while it was down as soon as it is up again.
class ChatListener : public Object {
public:
    using Handler = Action<bool, std::vector<Ptr<ChatMessage>>>;

    /// A member who leaves this soon after joining leaves no trace in the chat.
    static constexpr int ShortTermThreshold = 300;
    /// The most entries that the room keeps, the newest: the backend sends its last 150, and the pushes of a long
    /// session come on top of them.
    static constexpr int kMaxMessages = 1000;
    /// The most of a text that the room shows: twice what the backend lets a member send.
    static constexpr int kShownTextUnits = 1000;

    static ChatListener& Instance();

    /// Raised when a push changed the room, and when a reload failed or found no team.
    Signal<> Updated;

    bool Ready() const { return _ready; }
    int RoomId() const { return _roomID; }
    const std::vector<Ptr<ChatMessage>>& Messages() const { return _messages; }

    void Init();
    void Load(Handler handler = nullptr);
    void Reload(Handler handler = nullptr);
    /// The entries that the player has not read, hidden ones left out.
    int NewCount() const;

    /// Takes in entries that are new, and the new state of known gifts; answers whether anything changed.
    bool PatchMessages(const std::vector<Ptr<ChatMessage>>& messages);
    void OnMessageReceived(Ptr<SocketMessage> message);
    void OnDisconnected();
    void OnConnected();

private:
    void FilterMessages();

    bool _ready = false;
    bool _initialized = false;
    int _roomID = 0;
    int _userLastJoinTime = 0;
    std::vector<Ptr<ChatMessage>> _messages;
};

/// The presence of the player's team's members: fetched whole, then changed by the socket's pushes.
class PresenceListener : public Object {
public:
    static PresenceListener& Instance();

    Signal<> Updated;

    bool Ready() const { return _ready; }

    void Init();
    /// Fetches again unless ready.
    void Load();
    void Reload();
    bool IsOnline(int userID) const;
    /// Now for a member who is online.
    int64_t LastOnlineTime(int userID) const;
    int OnlineCount() const;

    /// A missing list changes nothing; a full one replaces every entry.
    void UpdateStatus(const std::vector<Ptr<PresenceMessage>>* statuses, bool fullUpdate);
    void OnMessageReceived(Ptr<SocketMessage> message);
    void OnDisconnected();
    void OnConnected();

private:
    const PresenceMessage* Find(int userID) const;

    bool _ready = false;
    bool _initialized = false;
    std::vector<Ptr<PresenceMessage>> _userStatus;
};

} // namespace velmora
