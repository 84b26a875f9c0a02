#include "backend/features/Teams.h"
#include "engine/core/Format.h"
#include "engine/text/Unicode.h"
#include "messages/app/SocketMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/ChatReplies.h"

namespace velmora::backend {
namespace {

// Every team has one room, numbered as the team. Only its members read and write it. A player's presence is whether
// they have a socket open, which the server's timed work compares with what it last told the team.
constexpr Database::Sql kChatSchema = R"(
    CREATE TABLE IF NOT EXISTS chat_messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        type INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        user_name TEXT NOT NULL,
        user_avatar TEXT NOT NULL,
        text TEXT NOT NULL,
        time INTEGER NOT NULL,
        action_user_id INTEGER NOT NULL,
        action_user_name TEXT NOT NULL,
        new_role INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS chat_messages_by_team ON chat_messages (team, id);
    CREATE TABLE IF NOT EXISTS team_presence (
        user_id INTEGER PRIMARY KEY,
        online INTEGER NOT NULL,
        last_online INTEGER NOT NULL);
)";

constexpr int kMaxTextLength = 500;
/// What a fetch of a room gives: its latest entries, oldest first.
constexpr int kRoomHistory = 150;
constexpr int kTextMessage = 1;

int64_t Room(const Call& call) {
    return call.pathNumbers.empty() ? 0 : call.pathNumbers.front();
}

UserId SignedInMember(Call& call) {
    return RequireTeamCaller(call, {.team = Room(call)}).user;
}

Reply Messages(Call& call) {
    SignedInMember(call);
    Rows rows = call.database.Query(
        "SELECT id, type, user_id, user_name, user_avatar, text, time, action_user_id, action_user_name, new_role FROM "
        "(SELECT * FROM chat_messages WHERE team = ? ORDER BY id DESC LIMIT ?) ORDER BY id",
        Room(call), kRoomHistory);
    auto reply = New<ChatMessagesResponseJson>();
    while (rows.Next()) {
        auto message = New<ChatMessage>();
        message->id = static_cast<int>(rows.Integer(0));
        message->type = static_cast<ChatMessageType>(rows.Integer(1));
        message->userID = static_cast<int>(rows.Integer(2));
        message->userName = rows.Text(3);
        message->userAvatar = rows.Text(4);
        message->text = rows.Text(5);
        message->time = static_cast<int>(rows.Integer(6));
        message->actionUserID = static_cast<int>(rows.Integer(7));
        message->actionUserName = rows.Text(8);
        message->newRole = static_cast<TeamRole>(rows.Integer(9));
        ReadStoredBadge(*message);
        reply->messages.push_back(message);
    }
    return reply;
}

Reply SendText(Call& call) {
    const UserId user = SignedInMember(call);
    const std::string text = call.Field("text", 4 * kMaxTextLength);
    if (Unicode::IsBlank(text)) {
        Refuse("Nothing to send");
    }
    if (Unicode::Utf16Length(text) > kMaxTextLength) {
        Refuse("The text is too long");
    }
    PostChat(call, Room(call), kTextMessage, user, text);
    return Acknowledge();
}

/// A member shares a mastery level reached: the entry carries the badge's code, which holds the badge in its upper
/// half.
Reply SendMasteryLevelUp(Call& call) {
    const UserId user = SignedInMember(call);
    const int64_t badge = call.pathNumbers.size() > 1 ? call.pathNumbers[1] : 0;
    if (badge <= 0 || (badge >> 32) <= 0) {
        Refuse("No such badge");
    }
    PostChat(call, Room(call), static_cast<int>(ChatMessageType::MasteryLevelUp), user, std::to_string(badge));
    return Acknowledge();
}

Ptr<PresenceMessage> PresenceOf(Rows& rows) {
    auto presence = New<PresenceMessage>();
    presence->userID = static_cast<int>(rows.Integer(0));
    presence->online = static_cast<int>(rows.Integer(1));
    presence->lastOnlineTime = static_cast<int>(rows.Integer(2));
    return presence;
}

Reply Presence(Call& call) {
    SignedInMember(call);
    Rows rows = call.database.Query("SELECT m.user_id, COALESCE(p.online, 0), COALESCE(p.last_online, 0) FROM "
                                    "team_members m LEFT JOIN team_presence p ON p.user_id = m.user_id WHERE "
                                    "m.team = ? ORDER BY m.user_id",
                                    Room(call));
    auto reply = New<PresenceResponseJson>();
    while (rows.Next()) {
        reply->userStatus.push_back(PresenceOf(rows));
    }
    return reply;
}

/// Tells each team of the players whose socket opened or closed since the last look.
void PushPresence(Tick& tick) {
    struct Change {
        int64_t team;
        Ptr<PresenceMessage> presence;
    };
    std::vector<Change> changes;
    Rows rows = tick.database.Query("SELECT m.user_id, m.account, m.team, COALESCE(p.online, 0) FROM team_members m "
                                    "LEFT JOIN team_presence p ON p.user_id = m.user_id WHERE m.account IS NOT NULL");
    while (rows.Next()) {
        const bool online = tick.isOnline(rows.Integer(1));
        if (online == (rows.Integer(3) != 0)) {
            continue;
        }
        auto presence = New<PresenceMessage>();
        presence->userID = static_cast<int>(rows.Integer(0));
        presence->online = online ? 1 : 0;
        presence->lastOnlineTime = static_cast<int>(tick.now);
        changes.push_back({rows.Integer(2), presence});
    }
    for (const Change& change : changes) {
        tick.database.Execute("REPLACE INTO team_presence VALUES (?, ?, ?)", change.presence->userID,
                              change.presence->online, change.presence->lastOnlineTime);
        SocketMessage message;
        message.presence.push_back(change.presence);
        for (const AccountId account : TeamAccounts(tick.database, change.team)) {
            tick.push(account, message);
        }
    }
}

} // namespace

void SetBotPresence(Tick& tick, int64_t team, UserId bot, bool online) {
    tick.database.Execute("REPLACE INTO team_presence VALUES (?, ?, ?)", bot, online ? 1 : 0, tick.now);
    SocketMessage message;
    auto presence = New<PresenceMessage>();
    presence->userID = static_cast<int>(bot);
    presence->online = online ? 1 : 0;
    presence->lastOnlineTime = static_cast<int>(tick.now);
    message.presence.push_back(presence);
    for (const AccountId account : TeamAccounts(tick.database, team)) {
        tick.push(account, message);
    }
}

namespace {

Feature ChatFeature() {
    return {.schema = kChatSchema,
            .endpoints =
                {
                    {"/api/3001/v1/chat/{}/messages", Messages},
                    {"/api/3001/v1/chat/{}/messages/text", SendText},
                    {"/api/3001/v1/chat/{}/messages/masteryLevelUp/{}", SendMasteryLevelUp},
                    {"/api/3001/v1/presence/{}", Presence},
                },
            .tick = &PushPresence};
}

} // namespace

BACKEND_FEATURE(900, "chat", ChatFeature);

} // namespace velmora::backend
