#include "backend/features/Teams.h"
#include "backend/features/WebstoreGifts.h"
#include "engine/core/Format.h"
#include "engine/text/Unicode.h"
#include "messages/app/SocketMessages.h"
#include "messages/leaderboards/SocialDataJson.h"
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
    CREATE INDEX IF NOT EXISTS chat_messages_by_writer ON chat_messages (user_id, type, time);
    CREATE TABLE IF NOT EXISTS team_presence (
        user_id INTEGER PRIMARY KEY,
        online INTEGER NOT NULL,
        last_online INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS chat_gifts (
        message INTEGER PRIMARY KEY REFERENCES chat_messages ON DELETE CASCADE,
        user_id INTEGER NOT NULL,
        season INTEGER NOT NULL,
        deluxe INTEGER NOT NULL,
        coins INTEGER NOT NULL,
        max_claims INTEGER NOT NULL,
        max_per_user INTEGER NOT NULL,
        UNIQUE (user_id, season, deluxe));
    CREATE TABLE IF NOT EXISTS chat_gift_purchases (
        purchase INTEGER PRIMARY KEY,
        message INTEGER NOT NULL REFERENCES chat_gifts ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS chat_gift_claims (
        message INTEGER NOT NULL REFERENCES chat_gifts ON DELETE CASCADE,
        user_id INTEGER NOT NULL,
        PRIMARY KEY (message, user_id));
)";

constexpr int kMaxTextLength = 500;
/// A season pass bought shares coins with the buyer's team: this many teammates may claim them, each at most so many
/// gifts of one season.
constexpr int kGiftCoins = 100;
constexpr int kDeluxeGiftCoins = 250;
constexpr int kGiftMaxClaims = 20;
constexpr int kGiftMaxPerUser = 10;
/// A season of the pass runs four weeks: a pass bought longer ago than that is not of the running season.
constexpr int64_t kPassSeasonSeconds = 28 * 24 * 3600;
/// Gifts of this season and later are entries of their own kind.
constexpr int kFirstNewGiftSeason = 48;
/// The reply that tells the game that every share of a gift is taken.
constexpr char kMaxClaimed[] = "maxClaimed";
/// A member writes at most this many lines in any `kBurstSeconds`; the game tells the player to slow down.
constexpr int64_t kBurstLines = 10;
constexpr int64_t kBurstSeconds = 10;
constexpr char kTooFast[] = "chatTooFast";
/// What a fetch of a room gives: its latest entries, oldest first.
constexpr int kRoomHistory = 150;
constexpr int kTextMessage = 1;

int64_t Room(const Call& call) {
    return call.pathNumbers.empty() ? 0 : call.pathNumbers.front();
}

UserId SignedInMember(Call& call) {
    return RequireTeamCaller(call, {.team = Room(call)}).user;
}

/// The gift that an entry carries, as the reader sees it: how many took it, and whether the reader did.
void ReadGift(Database& database, UserId reader, ChatMessage& message) {
    if (message.type != ChatMessageType::SeasonPassGift && message.type != ChatMessageType::SeasonPassPremiumGift) {
        return;
    }
    Rows rows = database.Query(
        "SELECT g.season, g.deluxe, g.coins, g.max_claims, g.max_per_user, (SELECT COUNT(*) FROM chat_gift_claims c "
        "WHERE c.message = g.message), EXISTS (SELECT 1 FROM chat_gift_claims c WHERE c.message = g.message AND "
        "c.user_id = ?) FROM chat_gifts g WHERE g.message = ?",
        reader, message.id);
    if (!rows.Next()) {
        return;
    }
    auto gift = New<ChatSeasonPassGiftMessage>();
    gift->seasonID = static_cast<int>(rows.Integer(0));
    gift->deluxe = rows.Integer(1) != 0;
    gift->coins = static_cast<int>(rows.Integer(2));
    gift->maxClaims = static_cast<int>(rows.Integer(3));
    gift->maxPerUser = static_cast<int>(rows.Integer(4));
    gift->claimCount = static_cast<int>(rows.Integer(5));
    gift->claimedByMe = rows.Integer(6) != 0;
    (message.type == ChatMessageType::SeasonPassGift ? message.seasonPassGift : message.premiumGift) = gift;
}

Reply Messages(Call& call) {
    const UserId reader = SignedInMember(call);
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
        ReadGift(call.database, reader, *message);
        reply->messages.push_back(message);
    }
    return reply;
}

/// A teammate takes their share of a gift, once, while shares are left and they have not taken the season's most.
Reply ClaimSeasonPassGift(Call& call) {
    const UserId user = SignedInMember(call);
    const int64_t id = call.pathNumbers.size() > 1 ? call.pathNumbers[1] : 0;
    Rows gift = call.database.Query(
        "SELECT g.user_id, g.season, g.max_claims, g.max_per_user, (SELECT COUNT(*) FROM chat_gift_claims c WHERE "
        "c.message = g.message) FROM chat_gifts g JOIN chat_messages m ON m.id = g.message WHERE g.message = ? AND "
        "m.team = ?",
        id, Room(call));
    if (!gift.Next()) {
        Refuse("No such gift");
    }
    if (gift.Integer(0) == user) {
        Refuse("A gift is for the teammates of its giver");
    }
    Rows mine = call.database.Query("SELECT 1 FROM chat_gift_claims WHERE message = ? AND user_id = ?", id, user);
    if (mine.Next()) {
        Refuse("The gift is claimed already");
    }
    if (gift.Integer(4) >= gift.Integer(2)) {
        throw RequestError(kMaxClaimed);
    }
    Rows season = call.database.Query("SELECT COUNT(*) FROM chat_gift_claims c JOIN chat_gifts g ON g.message = "
                                      "c.message WHERE c.user_id = ? AND g.season = ?",
                                      user, gift.Integer(1));
    season.Next();
    if (season.Integer(0) >= gift.Integer(3)) {
        Refuse("Every gift of the season that may be claimed is claimed");
    }
    call.database.Execute("INSERT INTO chat_gift_claims (message, user_id) VALUES (?, ?)", id, user);
    return Acknowledge();
}

Reply SendText(Call& call) {
    const UserId user = SignedInMember(call);
    const std::string text =
        std::string(Unicode::Trim(Unicode::WithoutHiddenCharacters(call.Field("text", 4 * kMaxTextLength), true)));
    if (Unicode::ShowsNothing(text)) {
        Refuse("Nothing to send");
    }
    if (Unicode::Utf16Length(text) > kMaxTextLength) {
        Refuse("The text is too long");
    }
    if (!call.writesChatUnlimited || !call.writesChatUnlimited(call.SignedInAccount())) {
        Rows recent =
            call.database.Query("SELECT COUNT(*) FROM chat_messages WHERE user_id = ? AND type = ? AND time > ?", user,
                                kTextMessage, call.now - kBurstSeconds);
        if (recent.Next() && recent.Integer(0) >= kBurstLines) {
            throw RequestError(kTooFast);
        }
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

namespace {

/// The web store order of a pass of that kind, bought in the running season, that has not shared a gift yet. A
/// pass bought elsewhere leaves no receipt here, and shares none.
std::optional<int64_t> UnsharedPass(Call& call, UserId user, bool deluxe) {
    // A player's id in the teams is their account's.
    for (const PassPurchase& purchase : PassPurchasesSince(call, user, call.now - kPassSeasonSeconds)) {
        Rows shared = call.database.Query("SELECT 1 FROM chat_gift_purchases WHERE purchase = ?", purchase.order);
        if (purchase.deluxe == deluxe && !shared.Next()) {
            return purchase.order;
        }
    }
    return std::nullopt;
}

} // namespace

void ShareSeasonPassGift(Call& call, UserId user, int season, bool deluxe) {
    const std::optional<TeamMembership> membership = season != 0 ? FindMembership(call.database, user) : std::nullopt;
    if (!membership) {
        return;
    }
    Rows shared = call.database.Query("SELECT 1 FROM chat_gifts WHERE user_id = ? AND season = ? AND deluxe = ?", user,
                                      season, deluxe ? 1 : 0);
    if (shared.Next()) {
        return;
    }
    const std::optional<int64_t> purchase = UnsharedPass(call, user, deluxe);
    if (!purchase) {
        return;
    }
    const bool newKind = season >= kFirstNewGiftSeason || season == -1;
    const ChatMessageType type = newKind ? ChatMessageType::SeasonPassGift : ChatMessageType::SeasonPassPremiumGift;
    const Ptr<ChatMessage> message = PostChat(call, membership->team, static_cast<int>(type), user, "");
    const int coins = deluxe ? kDeluxeGiftCoins : kGiftCoins;
    call.database.Execute("INSERT INTO chat_gifts (message, user_id, season, deluxe, coins, max_claims, max_per_user) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)",
                          message->id, user, season, deluxe ? 1 : 0, coins, kGiftMaxClaims, kGiftMaxPerUser);
    call.database.Execute("INSERT INTO chat_gift_purchases VALUES (?, ?)", *purchase, message->id);
    // The pushed entry goes out once the call succeeds, and carries the gift as a fetch gives it.
    ReadGift(call.database, 0, *message);
}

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

/// A pass bought while in a team is shared with it when the player's next sync says so.
void ShareBoughtPass(Call& call, AccountId account, const SocialDataJson& data) {
    if (!data.profile || data.profile->premiumSeasonId == 0) {
        return;
    }
    const ProfileJson& profile = *data.profile;
    ShareSeasonPassGift(call, TeamUserId(account), profile.premiumSeasonId,
                        profile.deluxeSeasonId != 0 && profile.deluxeSeasonId == profile.premiumSeasonId);
}

Feature ChatFeature() {
    return {.schema = kChatSchema,
            .endpoints =
                {
                    {"/api/3001/v1/chat/{}/messages", Messages},
                    {"/api/3001/v1/chat/{}/messages/text", SendText},
                    {"/api/3001/v1/chat/{}/messages/masteryLevelUp/{}", SendMasteryLevelUp},
                    {"/api/3001/v1/chat/{}/messages/{}/claimSeasonPassGift", ClaimSeasonPassGift},
                    {"/api/3001/v1/presence/{}", Presence},
                },
            .tick = &PushPresence,
            .socialData = &ShareBoughtPass};
}

} // namespace

BACKEND_FEATURE(900, "chat", ChatFeature);

} // namespace velmora::backend
