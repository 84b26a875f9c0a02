/*
 * Two clients answer the same calls: one sends forms to the backend through the tracker, the other
 * makes up its answers on the device. Callers go through `Instance`, which prefers a client set by
 * `Replace`. A fetch that passes the throttle stamps its attempt, and its answer is recorded
 * before the handler runs. A null reply means that nothing was sent, while a refusal made up here
 * is a reply with `success` false. Socket updates do not carry the match itself: they make the
 * manager refresh it.
 */
#include "pvp/match/PVPAPI.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "config/game/AppConfig.h"
#include "config/game/DeveloperSettings.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/SocketMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RepeatedExpansionIds.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/PVPReplies.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileManager.h"
#include "pvp/match/PVPManager.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

// The throttle's key for the current match; the leaderboards use the names of their types, so the
// kinds are timed apart.
constexpr char kMatchKind[] = "match";

// `usual` is built once, on first need, and outlives any replacement, so its throttle times are
// still there when `replaced` is emptied.
struct Clients {
    std::unique_ptr<IPVPAPI> replaced;
    std::unique_ptr<IPVPAPI> usual;
};

Global<Clients> clients;

int64_t BaseId(int64_t expansionId) {
    return RepeatedExpansionIds::GetRepeatedExpansionBaseId(expansionId);
}

// Shared by pairing, cancelling and fetching, so that all three name a room alike: by its base id,
// never by a repeated copy's.
void AddRoom(KorrinRequest& form, int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant) {
    form.AddField("pvpEventId", pvpEventId);
    form.AddField("dayIndex", dayIndex);
    form.AddField("expansionId", BaseId(expansionId));
    form.AddField("expansionVariant", expansionVariant);
}

// Gives the caller a reason in `errorMessage`, which a null reply cannot carry.
template <class T>
Ptr<T> Failed(const std::string& message) {
    auto reply = New<T>();
    reply->success = false;
    reply->errorMessage = message;
    return reply;
}

// League boards come from the global endpoint but are throttled under their own name. A type
// without an endpoint yields null, which `GetLeaderboard` must check before it sends.
const char* LeaderboardEndpoint(PVPLeaderboardType type) {
    switch (type) {
    case PVPLeaderboardType::Global:
    case PVPLeaderboardType::League: return IPVPAPI::kGlobalLeaderboard;
    case PVPLeaderboardType::Local: return IPVPAPI::kLocalLeaderboard;
    default: return nullptr;
    }
}

} // namespace

// The reference must not be held across a `Replace`, which destroys the client that was in place
// before.
IPVPAPI& IPVPAPI::Instance() {
    Clients& all = *clients;
    if (all.replaced) {
        return *all.replaced;
    }
    if (!all.usual) {
        all.usual = App::Config().IsRoomsBuild() ? std::unique_ptr<IPVPAPI>(new MockPVPAPI())
                                                 : std::unique_ptr<IPVPAPI>(new PVPAPI());
    }
    return *all.usual;
}

void IPVPAPI::Replace(std::unique_ptr<IPVPAPI> api) {
    clients->replaced = std::move(api);
}

std::string IPVPAPI::GetLeaderboardKey(PVPLeaderboardType type, bool success) {
    return std::string(EnumName(type)) + (success ? "Success" : "");
}

// With a server time of 1000 and no `minLastUpdated`, a success at 940 or later counts as fresh.
bool IPVPAPI::IsLeaderboardFresh(PVPLeaderboardType type, std::optional<int64_t> minLastUpdated) const {
    constexpr int64_t kFreshFor = 60;
    return _lastUpdateTimes.SucceededSince(std::string(EnumName(type)),
                                           minLastUpdated.value_or(TimeUtils::ServerTimeNow() - kFreshFor));
}

// `force` skips the check but not the stamp, so a forced fetch is on record when the next unforced
// one asks. Call this only when the request will really follow, since it uses up the attempt.
bool IPVPAPI::MayFetchLeaderboard(bool passive, bool force, PVPLeaderboardType type) {
    const std::string kind(EnumName(type));
    const int64_t now = TimeUtils::ServerTimeNow();
    if (!force &&
        !_lastUpdateTimes.MayRequest(kind, now, passive ? kLeaderboardPassiveTimeout : kLeaderboardActiveTimeout)) {
        return false;
    }
    _lastUpdateTimes.Attempted(kind, now);
    return true;
}

KorrinRequest PVPAPI::RequestForm(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant,
                                  int matchVersion, const std::string& code) {
    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    AddRoom(form, pvpEventId, dayIndex, expansionId, expansionVariant);
    form.AddField("matchVersion", matchVersion);
    form.AddFieldIfNotNull("code", code);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    return form;
}

// The order matters: the debug switch wins even in a rooms build, and a rooms build needs neither
// tracker nor socket. Elsewhere all three conditions must hold, so a connected socket with an
// empty session token still gives false.
bool PVPAPI::IsEnabled() const {
    if (DeveloperSettings::DEBUG_DISABLE_PVP_API()) {
        return false;
    }
    if (App::Config().IsRoomsBuild()) {
        return true;
    }
    return Tracker::IsEnabled() && Locate<WebSocketManager>().IsConnected() && !Tracker::SessionToken().empty();
}

void PVPAPI::RequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant, int matchVersion,
                          const std::string& code, Reply handler) {
    // Without a handler the request is not sent at all, rather than sent with its answer dropped.
    if (!handler) {
        return;
    }
    // The handler runs here before the call returns, so a caller must be ready for its answer at
    // once.
    if (!IsEnabled()) {
        return handler(nullptr);
    }
    Locate<Tracker>().ExecuteParallelRequest(
        kRequestMatch, RequestForm(pvpEventId, dayIndex, expansionId, expansionVariant, matchVersion, code), handler);
}

// Pairing and cancelling are not throttled; only the current match and the leaderboards are.
void PVPAPI::CancelRequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant,
                                Reply handler) {
    if (!handler) {
        return;
    }
    if (!IsEnabled()) {
        return handler(nullptr);
    }
    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    AddRoom(form, pvpEventId, dayIndex, expansionId, expansionVariant);
    Locate<Tracker>().ExecuteParallelRequest(kCancelRequestMatch, form, handler);
}

void PVPAPI::GetCurrentMatch(bool passive, bool force, int pvpEventId, int dayIndex, int64_t expansionId,
                             int expansionVariant, MatchReply handler) {
    if (!handler) {
        return;
    }
    // Checked ahead of the throttle, so that a call made while the service is off leaves no
    // attempt behind.
    if (!IsEnabled()) {
        return handler(nullptr);
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    // An unforced call is held to 600 seconds when passive and to 300 when the player is waiting
    // on it.
    if (!force && !_lastUpdateTimes.MayRequest(kMatchKind, now, passive ? kMatchPassiveTimeout : kMatchActiveTimeout)) {
        return handler(nullptr);
    }
    // Stamped before sending, so the attempt is already on record while the answer is on its way.
    _lastUpdateTimes.Attempted(kMatchKind, now);
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    AddRoom(form, pvpEventId, dayIndex, expansionId, expansionVariant);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    Locate<Tracker>().ExecuteParallelRequest<PVPMatchResponseJson>(
        kCurrentMatch, form, [this, handler](Ptr<PVPMatchResponseJson> reply) {
            // Recorded before the handler runs, so that a handler that fetches again meets
            // up-to-date times.
            _lastUpdateTimes.Answered(kMatchKind, TimeUtils::ServerTimeNow(), Success(reply));
            handler(reply);
        });
}

void PVPAPI::GetLeaderboard(bool passive, bool force, int pvpEventId, const std::string& location, Bounds bounds,
                            PVPLeaderboardType type, LeaderboardReply handler) {
    if (!handler) {
        return;
    }
    const std::string token = Tracker::ReadSessionToken();
    const char* endpoint = LeaderboardEndpoint(type);
    // `MayFetchLeaderboard` must stay last: it stamps an attempt, and the short circuit keeps a
    // missing token or endpoint from using one up. `IsEnabled` is not asked, so a board can be
    // fetched without a live socket.
    if (token.empty() || !endpoint || !MayFetchLeaderboard(passive, force, type)) {
        return handler(nullptr);
    }
    KorrinRequest form;
    form.AddField("st", token);
    form.AddField("pvpEventId", pvpEventId);
    form.AddField("location", location);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    // The bounds travel as a pair or not at all; without them the form names no range of points.
    if (bounds) {
        form.AddField("minPoints", bounds->first);
        form.AddField("maxPoints", bounds->second);
    }
    // Copied into the callback by value, as the answer arrives after this call has returned.
    const std::string kind(EnumName(type));
    Locate<Tracker>().ExecuteParallelRequest<PVPLeaderboardResponseJson>(
        endpoint, form, [this, kind, handler](Ptr<PVPLeaderboardResponseJson> reply) {
            _lastUpdateTimes.Answered(kind, TimeUtils::ServerTimeNow(), Success(reply));
            handler(reply);
        });
}

// Only the leaderboards' attempts are forgotten; the current match, filed under its own key, keeps
// its time.
void PVPAPI::ClearLeaderboardLastUpdateTimes() {
    for (const PVPLeaderboardType type : EnumValues<PVPLeaderboardType>()) {
        _lastUpdateTimes.ForgetAttempt(std::string(EnumName(type)));
    }
}

void PVPAPI::OnMessageReceived(const SocketMessage& message) {
    PVPManager& manager = PVPManager::Instance();
    const Ptr<PVPEventMessage> event = manager.ActiveEvent();
    if (message.pvpUpdate.empty() || !event) {
        return;
    }
    // May be null, in which case only a forced update can cause a refresh.
    const Ptr<ExpansionMessage> room = manager.ScheduledExpansion();
    for (const Ptr<SocketPVPUpdateMessage>& update : message.pvpUpdate) {
        if (!update) {
            continue;
        }
        Log::Info("PVP: Received pvpUpdate message: id: {0}, day: {1}, exp: {2}: force: {3}", update->pvpEventId,
                  update->dayIndex, update->expansionId, update->force ? "force" : "normal");
        // The update names the room by its base id, so a repeated copy's id has to be reduced
        // before comparing.
        const bool ours = room && update->pvpEventId == event->pvpEventId && update->dayIndex == manager.DayIndex() &&
                          update->expansionId == BaseId(room->id);
        // A forced update counts whatever event, day or room it names. One refresh covers the
        // whole message, so the remaining updates are not looked at.
        if (update->force || ours) {
            manager.RefreshMatch(false, true, nullptr);
            return;
        }
    }
}

bool MockPVPAPI::IsEnabled() const {
    return !DeveloperSettings::DEBUG_DISABLE_PVP_API();
}

void MockPVPAPI::RequestMatch(int pvpEventId, int dayIndex, int64_t expansionId, int expansionVariant, int matchVersion,
                              const std::string& /*code*/, Reply handler) {
    const Ptr<PVPMatchJson> kept = _currentMatchJson;
    // A kept match in the error state blocks nothing: any request may replace it.
    if (kept && kept->state != int(PVPMatchState::Error)) {
        // With event 5, day 3 kept, a request for event 5, day 2 or for any day of event 4 is
        // refused.
        if (pvpEventId < kept->pvpEventId || (pvpEventId == kept->pvpEventId && dayIndex < kept->dayIndex)) {
            return handler.InvokeIfSet(Failed<KorrinApiResponseJson>("Requesting old match"));
        }
        // All four must agree to be refused; another room or variant on the same day replaces the
        // kept match.
        if (pvpEventId == kept->pvpEventId && dayIndex == kept->dayIndex && BaseId(expansionId) == kept->expansionId &&
            expansionVariant == kept->expansionVariant) {
            return handler.InvokeIfSet(Failed<KorrinApiResponseJson>("Already matched"));
        }
    }
    auto match = New<PVPMatchJson>();
    // Ids run 1, 2, 3 and so on, also past a match in error, so a new match never shares the id of
    // the one it replaces.
    match->id = kept ? kept->id + 1 : 1;
    match->pvpEventId = pvpEventId;
    match->dayIndex = dayIndex;
    match->expansionId = BaseId(expansionId);
    match->expansionVariant = expansionVariant;
    match->version = matchVersion;
    match->state = int(PVPMatchState::Active);
    match->startTimeUtc = match->lastUpdated = TimeUtils::ServerTimeNow();
    match->length = PVPManager::kMatchLength;
    match->randomSeed = Random::Shared().NextBits();
    // Kept before the handler and the refresh run, since either may ask for the current match and
    // must find the new one.
    _currentMatchJson = match;
    auto reply = New<KorrinApiResponseJson>();
    reply->success = true;
    handler.InvokeIfSet(reply);
    // The same refresh that a socket update triggers, made after the handler has had its answer.
    PVPManager::Instance().RefreshMatch(false, true, nullptr);
}

// Requests are paired at once, so there is never one waiting to be withdrawn; the kept match
// stays.
void MockPVPAPI::CancelRequestMatch(int, int, int64_t, int, Reply handler) {
    auto reply = New<KorrinApiResponseJson>();
    reply->success = true;
    handler.InvokeIfSet(reply);
}

// Ignores the throttle and the room asked for. Before the first request it still succeeds, with a
// null match.
void MockPVPAPI::GetCurrentMatch(bool, bool, int, int, int64_t, int, MatchReply handler) {
    auto reply = New<PVPMatchResponseJson>();
    reply->success = true;
    reply->match = _currentMatchJson;
    handler.InvokeIfSet(reply);
}

void MockPVPAPI::GetLeaderboard(bool passive, bool force, int /*pvpEventId*/, const std::string& /*location*/,
                                Bounds bounds, PVPLeaderboardType type, LeaderboardReply handler) {
    if (!handler) {
        return;
    }
    if (!MayFetchLeaderboard(passive, force, type)) {
        return handler(nullptr);
    }
    // Marked as answered at once, so that `IsLeaderboardFresh` holds for the mock as well.
    _lastUpdateTimes.Answered(std::string(EnumName(type)), TimeUtils::ServerTimeNow(), true);
    constexpr int kOthers = 999;
    constexpr int kMaxPoints = 420;
    const auto [minPoints, maxPoints] = bounds.value_or(std::pair(0, kMaxPoints));
    const std::vector<Ptr<AvatarOption>>& avatars = Locate<AvatarManager>().Options();
    auto reply = New<PVPLeaderboardResponseJson>();
    reply->success = true;
    for (int k = 0; k < kOthers; ++k) {
        auto entry = reply->entries.emplace_back(New<PVPLeaderboardEntryJson>());
        entry->userID = k;
        entry->name = Format("Debug {0}", k);
        // Spreads the points evenly upwards from the minimum. For 0 to 420, k = 0 gives 0, k = 500
        // gives 210 (210.21 floored) and k = 998 gives 419, so the maximum itself is not reached.
        entry->points =
            static_cast<int>(std::floor(static_cast<double>(k) * (maxPoints - minPoints) / kOthers + minPoints));
        // The empty check comes first because `k % avatars.size()` would divide by zero. A null
        // option gives an empty name.
        entry->avatar = avatars.empty() || !avatars[k % avatars.size()] ? "" : avatars[k % avatars.size()]->name;
    }
    PVPManager& manager = PVPManager::Instance();
    // The player comes last, whatever the points, so the 1000 entries are not in order of rank.
    auto me = reply->entries.emplace_back(New<PVPLeaderboardEntryJson>());
    me->userID = App::State()->NumericUserID();
    me->points = manager.Points();
    const Ptr<UserPVPEventMessage> record = manager.UserEvent();
    me->previousPoints = record ? record->startingPoints : 0;
    me->name = Locate<ProfileManager>().Name();
    me->avatar = Locate<ProfileManager>().Profile()->avatar;
    handler(reply);
}

} // namespace velmora
