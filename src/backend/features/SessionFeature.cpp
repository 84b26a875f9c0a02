#include "backend/ContentFiles.h"
#include "backend/Feature.h"
#include "backend/features/Leaderboards.h"
#include "backend/features/PlayerVersion.h"
#include "backend/features/UserConfig.h"
#include "backend/features/WebstoreGifts.h"
#include "engine/core/Format.h"
#include "engine/crypto/Base64.h"
#include "messages/backend/AccountReplies.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/SocialDataJson.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/user/PlayerBalances.h"
#include "messages/user/UserStateMessage.h"

namespace velmora::backend {
namespace {

constexpr size_t kLargeFieldLimit = HttpServer::kMaxRequestSize;
constexpr size_t kMinAppsidLength = 16;
/// What a player's analytics may hold, in all and for each account, and how long it is kept: the store takes events
/// until then without ever filling the disk under the accounts and the chat. A larger event is acknowledged and
/// dropped, so that the game sends it no more.
constexpr size_t kMaxEventBytes = 8 << 10;
constexpr int64_t kEventsKeptPerAccount = 1000;
constexpr int64_t kEventBytesPerAccount = 1 << 20;
constexpr int64_t kEventsKeptInAll = 65'536;
constexpr int64_t kEventsKeptSeconds = 30 * 86400;
constexpr int64_t kEventsSweepSeconds = 60;
/// The analytics entries that a player sends replace the last; larger ones are not kept, nor any for longer than the
/// events, and all players' together hold at most so many bytes, the most lately sent kept.
constexpr size_t kMaxEntriesBytes = 64 << 10;
constexpr int64_t kEntriesBytesInAll = 64 << 20;

constexpr Database::Sql kSessionSchema = R"(
    CREATE TABLE IF NOT EXISTS client_events (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        guid TEXT,
        received_time INTEGER NOT NULL,
        event TEXT NOT NULL,
        UNIQUE (account, guid));
    CREATE INDEX IF NOT EXISTS client_events_by_age ON client_events (received_time);
    DROP TABLE IF EXISTS analytics_entries;
    CREATE TABLE IF NOT EXISTS analytics_latest (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        received_time INTEGER NOT NULL,
        entries TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS analytics_latest_by_age ON analytics_latest (received_time);
)";

Bytes ReadPlayer(const Call& call) {
    Bytes userData = DecodeBase64Field("userData", call.RequiredField("userData", kLargeFieldLimit));
    Ptr<UserStateMessage> player;
    try {
        player = ProtobufMessage::Deserialize<UserStateMessage>(userData);
    } catch (const ProtobufError&) {
        throw RequestError("Not a player: userData");
    }
    // Stored, it would come back to the game as the account's copy.
    if (const std::string outOfRange = BalanceOutOfRange(*player); !outOfRange.empty()) {
        throw RequestError(Concat("Out of range in userData: ", outOfRange));
    }
    return userData;
}

Json ReadJsonList(const Call& call, std::string_view name) {
    try {
        Json list = Json::Parse(call.Field(name, kLargeFieldLimit));
        if (list.IsNull() || list.IsArray()) {
            return list;
        }
    } catch (const JsonError&) {
    }
    throw RequestError(Concat("Not a JSON list: ", name));
}

/// Stores the player that was sent, unless the stored one has come further; then the reply carries that one.
void ReconcilePlayer(Call& call, const Account& account, LoginResponseJson& reply) {
    const Bytes userData = ReadPlayer(call);
    const std::string versionText = call.RequiredField("userDataVersion");
    const std::optional<PlayerVersion> sent = PlayerVersion::Parse(versionText);
    if (!sent) {
        throw RequestError("Not a version: userDataVersion");
    }

    const std::optional<PlayerVersion> stored = PlayerVersion::Parse(account.userDataVersion);
    const bool isBehind = stored && sent->IsBehind(*stored);
    reply.updateOverride = isBehind && call.FlagField("overrideUserState");
    reply.updateConflict = isBehind && !reply.updateOverride;
    if (reply.updateConflict) {
        reply.user->userData = Base64::Encode(account.userData);
    } else {
        call.accounts.StorePlayer(account.id, userData, versionText);
    }
}

void StoreEntries(Call& call, AccountId account) {
    const Json entries = ReadJsonList(call, "entries");
    if (const std::string text = entries.IsArray() ? entries.ToString() : ""; !text.empty()) {
        if (text.size() <= kMaxEntriesBytes) {
            call.database.Execute("REPLACE INTO analytics_latest VALUES (?, ?, ?)", account, call.now, text);
        }
    }
}

/// Gives the guids of the events, which may have been stored by an earlier call whose reply was lost.
std::vector<std::string> StoreEvents(Call& call, AccountId account) {
    std::vector<std::string> guids;
    const Json events = ReadJsonList(call, "events");
    for (const Json& event : events.Elements()) {
        const auto guid = event["guid"].To<std::string>();
        if (const std::string text = event.ToString(); text.size() <= kMaxEventBytes) {
            call.database.Execute("INSERT OR IGNORE INTO client_events (account, guid, received_time, event) "
                                  "VALUES (?, NULLIF(?, ''), ?, ?)",
                                  account, guid, call.now, text);
        }
        if (!guid.empty()) {
            guids.push_back(guid);
        }
    }
    call.database.Execute("DELETE FROM client_events WHERE id IN (SELECT id FROM (SELECT id, ROW_NUMBER() OVER newest "
                          "AS place, SUM(length(CAST(event AS BLOB))) OVER newest AS bytes FROM client_events WHERE "
                          "account = ? WINDOW newest AS (ORDER BY id DESC)) WHERE place > ? OR bytes > ?)",
                          account, kEventsKeptPerAccount, kEventBytesPerAccount);
    return guids;
}

Ptr<LoginResponseJson> SessionReply(Call& call, const Device& device, const Account& account, std::string token) {
    auto reply = New<LoginResponseJson>();
    reply->sessionToken = std::move(token);
    reply->user = New<UserJson>();
    reply->user->id = Concat("u", account.id);
    reply->user->code = account.supportCode;
    reply->deviceId = Concat("d", device.id);
    reply->newTs = static_cast<int32_t>(call.now);
    reply->userConfig = UserConfigFor(call, account);
    reply->remoteContextVersion = call.content.LatestVersion();
    if (reply->remoteContextVersion > 0) {
        reply->remoteContextPaths = {call.serverAddress + ContentFiles::MainFilePath(reply->remoteContextVersion)};
    }
    if (const std::optional<std::string> schedule = call.content.SchedulePath(call.now)) {
        reply->remoteContextPaths.push_back(call.serverAddress + *schedule);
    }
    reply->webstore = WebstoreStateFor(call, account.id);
    return reply;
}

/// A device that shows the token issued with its adopted player has saved that player too.
void CompleteAdoption(Call& call, Device& device) {
    if (device.standing != Standing::Adopting) {
        return;
    }
    device.standing = Standing::Owner;
    call.accounts.Update(device);
}

Device IdentifyDevice(Call& call) {
    const std::string appsid = call.RequiredField("appsid");
    if (appsid.size() < kMinAppsidLength) {
        throw RequestError("Field too short: appsid");
    }
    if (const std::optional<Device> device = call.accounts.FindDeviceByAppsid(appsid)) {
        return *device;
    }
    return call.accounts.CreateDevice(appsid, call.accounts.Create(call.now, call.client));
}

/// A token that is still good is kept, so that a lost reply cannot lock the device out.
std::string ResumeSession(Call& call, Device& device) {
    const std::string token = call.Field("st");
    const std::optional<Device> holder = call.accounts.FindDeviceByToken(token);
    if (!holder || holder->id != device.id) {
        return call.accounts.IssueToken(device);
    }
    CompleteAdoption(call, device);
    return token;
}

Reply DeletionNotice(bool isDeleted, std::string reference) {
    auto reply = New<LoginResponseJson>();
    reply->accountDeleted = isDeleted;
    reply->deletionRequested = !isDeleted;
    reply->deletionReference = std::move(reference);
    return reply;
}

Reply PreLogin(Call&) {
    return Acknowledge();
}

/// Tells every feature that listens what the call's social data says of the player; data that cannot be read tells
/// nothing.
void HearSocialData(Call& call, AccountId account) {
    const Ptr<SocialDataJson> data = ReadSocialData(call);
    if (!data) {
        return;
    }
    for (const RegisteredFeature& registered : Features()) {
        if (registered.feature.socialData) {
            registered.feature.socialData(call, account, *data);
        }
    }
}

Reply Login(Call& call) {
    call.accounts.EraseOverdue(call.now);
    Device device = IdentifyDevice(call);
    if (device.standing == Standing::AccountDeleted) {
        return DeletionNotice(true, "");
    }

    // A device whose account has moved away plays on under a new one.
    const bool hasMovedAway = device.standing == Standing::MovedAway;
    if (hasMovedAway) {
        device = {.id = device.id, .account = call.accounts.Create(call.now, call.client)};
        call.accounts.Update(device);
    }

    const Account account = call.accounts.Get(device.account);
    if (!account.deletionReference.empty()) {
        return DeletionNotice(false, account.deletionReference);
    }

    const std::string token = ResumeSession(call, device);
    const Ptr<LoginResponseJson> reply = SessionReply(call, device, account, token);
    reply->accountTransfer = hasMovedAway || device.standing == Standing::Adopting;
    if (device.standing == Standing::Adopting) {
        reply->user->userData = Base64::Encode(account.userData);
        return reply;
    }
    ReconcilePlayer(call, account, *reply);
    StoreEntries(call, account.id);
    RecordStandings(call, account.id);
    HearSocialData(call, account.id);
    return reply;
}

Reply Sync(Call& call) {
    Device device = call.SignedInDevice();
    if (device.standing == Standing::MovedAway) {
        auto reply = New<LoginResponseJson>();
        reply->accountTransfer = true;
        reply->errorMessage = "The account has moved to another device";
        return reply;
    }
    CompleteAdoption(call, device);

    const Account account = call.accounts.Get(call.SignedInAccount());
    const Ptr<LoginResponseJson> reply = SessionReply(call, device, account, call.Field("st"));
    ReconcilePlayer(call, account, *reply);
    StoreEntries(call, account.id);
    RecordStandings(call, account.id);
    HearSocialData(call, account.id);
    reply->ackEvents = StoreEvents(call, account.id);
    return reply;
}

/// Events and analytics entries go once they are old, and the oldest of all once there are more than the store keeps.
void SweepEvents(Tick& tick) {
    if (tick.now % kEventsSweepSeconds != 0) {
        return;
    }
    tick.database.Execute("DELETE FROM client_events WHERE received_time < ?", tick.now - kEventsKeptSeconds);
    tick.database.Execute("DELETE FROM client_events WHERE id IN (SELECT id FROM client_events ORDER BY id DESC "
                          "LIMIT -1 OFFSET ?)",
                          kEventsKeptInAll);
    tick.database.Execute("DELETE FROM analytics_latest WHERE received_time < ?", tick.now - kEventsKeptSeconds);
    tick.database.Execute(
        "DELETE FROM analytics_latest WHERE account IN (SELECT account FROM (SELECT account, "
        "SUM(length(CAST(entries AS BLOB))) OVER (ORDER BY received_time DESC, account DESC) AS bytes "
        "FROM analytics_latest) WHERE bytes > ?)",
        kEntriesBytesInAll);
}

Feature SessionFeature() {
    return {.schema = kSessionSchema,
            .endpoints =
                {
                    {"/api/3001/v1/prelogin", PreLogin},
                    {"/api/3001/v3/login", Login},
                    {"/api/3001/v1/data", Sync},
                },
            .tick = &SweepEvents};
}

} // namespace

BACKEND_FEATURE(100, "session", SessionFeature);

} // namespace velmora::backend
