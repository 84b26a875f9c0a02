/*
 * Sends the requests that join and load score boards, and turns the replies into boards that can
 * be shown. Each request comes in two versions with their own endpoints and fields. A reply is
 * checked against the event asked for, cleared of double rows and ranked before a handler sees it.
 * One listener per event id holds that event's board once there is one: joins look there first,
 * loads and reloads go through it, and patches change its board in place. Handlers hear success
 * with a board, or failure with null.
 */
#include "leaderboards/backend/LeaderboardAPI.h"

#include "app/backend/Tracker.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/user/SavedFields.h"
#include "profile/ProfileManager.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

Global<LeaderboardAPI> instance;

/// The history that a race's join sends is kept within this range.
constexpr int kSentHistoryRange = 3;

using Reply = Ptr<ScoreLeaderboardResponseJson>;

bool HoldsMe(const ScoreLeaderboard& board) {
    return board.FindMe(Tracker::UserID()) != nullptr;
}

/// The board of a reply, when it is the event's: a board of another event would be written into that event's record.
/// It is kept with one row a player and ranked by the kind's own rule, so that no place shown comes from the wire.
Ptr<ScoreLeaderboard> BoardOf(const Reply& reply, int eventID) {
    const Ptr<ScoreLeaderboard> board = Success(reply) ? reply->leaderboard : nullptr;
    if (!board || board->eventID != eventID) {
        return nullptr;
    }
    std::set<int> seen;
    // Null rows go, and of several rows with one player id the first stays. Rows with id 0 are all
    // kept, since 0 is tested before the id enters the set: ids 7, 0, 7, 0 leave 7, 0, 0.
    std::erase_if(board->entries, [&](const Ptr<ScoreLeaderboardEntry>& entry) {
        return !entry || (entry->NumericUserID() != 0 && !seen.insert(entry->NumericUserID()).second);
    });
    const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(eventID);
    const Ptr<UserLeaderboardEventMessage> record = event ? LeaderboardEvent::UserEvent(*event) : nullptr;
    const LeaderboardMetaData& kind = event ? LeaderboardEvent::MetaData(*event) : LeaderboardMetaData::Get("");
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    const std::string name = profile ? profile->name : "";
    // Legacy kinds and records below version 2 are ranked by the first rule, and so is a board
    // whose event or record cannot be found. Only a race with a record of version 2 or more goes
    // by its kind's tie setting.
    if (kind.UsesLegacyAutoJoin || !record || record->version < 2) {
        board->PatchScoreLeaderboardV1(-1, Tracker::UserID(), name);
    } else {
        board->PatchScoreLeaderboardV2(kind.AllowTiesWhenDeterminingRank, Tracker::UserID(), name);
    }
    return board;
}

// All four requests go through here and share one reply type.
void Post(const std::string& endpoint, const KorrinRequest& form, Action<Reply> callback) {
    Locate<Tracker>().ExecuteParallelRequest<ScoreLeaderboardResponseJson>(endpoint, form, std::move(callback));
}

/// The board that a join answered: one without a bucket would leave the player's record unjoined behind a board.
Ptr<ScoreLeaderboard> JoinedBoardOf(const Reply& reply, int eventID) {
    const Ptr<ScoreLeaderboard> board = BoardOf(reply, eventID);
    return board && board->bucketID > 0 ? board : nullptr;
}

/// Answers a load: a board without the player is no answer.
void AnswerLoad(const Reply& reply, int eventID, const char* context, const char* notFound,
                const LeaderboardHandler& handler) {
    const Ptr<ScoreLeaderboard> board = BoardOf(reply, eventID);
    // There are three outcomes: a board with the player on it is a success, a board with other
    // players only leaves a breadcrumb, and no board or an empty one is reported as an error. The
    // handler is answered once in each case.
    if (board && !board->entries.empty()) {
        if (HoldsMe(*board)) {
            return handler.InvokeIfSet(true, board);
        }
        Breadcrumbs::Add(notFound);
        return handler.InvokeIfSet(false, nullptr);
    }
    LeaderboardAPI::ReportError(Format(context, eventID), reply);
    handler.InvokeIfSet(false, nullptr);
}

} // namespace

LeaderboardAPI& LeaderboardAPI::Instance() {
    return *instance;
}

bool LeaderboardAPI::IsEnabled() {
    return Tracker::IsEnabled() && !Tracker::SessionToken().empty();
}

// Decides whether a join request goes out. On false the handler has already been answered, so the
// caller must simply return; on true the caller still owes the answer.
bool LeaderboardAPI::MayJoin(int eventID, LeaderboardHandler& handler) {
    const int64_t now = TimeUtils::Now();
    // One time stamp serves all events, so a join for a second event inside the cooldown is
    // refused as well. A refusal here does not move the stamp, so steady retries cannot put off
    // the next join for ever.
    if (now - _lastJoinAttemptTime < kLeaderboardJoinCooldown) {
        handler.InvokeIfSet(false, nullptr);
        return false;
    }
    // Set before the checks below, so an attempt that they stop starts the cooldown too.
    _lastJoinAttemptTime = now;
    if (!IsEnabled() || eventID == 0) {
        handler.InvokeIfSet(false, nullptr);
        return false;
    }
    // A board already held answers the join as a success, without a request.
    if (const Ptr<LeaderboardListener> listener = ListenerWithBoard(eventID)) {
        handler.InvokeIfSet(true, listener->Leaderboard());
        return false;
    }
    return true;
}

// A listener can exist before it has a board, so methods that use the board ask here and not
// `GetListener`.
Ptr<LeaderboardListener> LeaderboardAPI::ListenerWithBoard(int eventID) const {
    const Ptr<LeaderboardListener> listener = GetListener(eventID);
    return listener && listener->Leaderboard() ? listener : nullptr;
}

void LeaderboardAPI::JoinLeaderboardV1(int eventID, int endTime, int revenue, int level, int score,
                                       LeaderboardHandler handler) {
    if (!MayJoin(eventID, handler)) {
        return;
    }
    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    form.AddField("eventID", eventID);
    form.AddField("endTime", endTime);
    form.AddField("revenue", revenue);
    form.AddField("level", level);
    form.AddField("score", score);
    // The id and the handler are copied into the callback, which may run after this call has
    // returned.
    Post(JoinLeaderboardEndpointV1, form, [eventID, handler](Reply reply) {
        if (const Ptr<ScoreLeaderboard> board = JoinedBoardOf(reply, eventID)) {
            return handler.InvokeIfSet(true, board);
        }
        ReportError(Format("JoinLeaderboard {0}", eventID), reply);
        handler.InvokeIfSet(false, nullptr);
    });
}

void LeaderboardAPI::JoinLeaderboardV2(const LeaderboardEventMessage& event, int revenue, int level, int score,
                                       LeaderboardHandler handler) {
    if (!MayJoin(event.id, handler)) {
        return;
    }
    const Ptr<UserStateMessage> user = LeaderboardManager::User();
    const LeaderboardMetaData& kind = LeaderboardEvent::MetaData(event);
    // The tier stays 0 for kinds without leagues. For the others it is the higher of the event's
    // league and the one saved under the kind's group key: 2 on the event and 4 saved send 4.
    int tier = 0;
    if (kind.UseLeagueTier) {
        tier = LeaderboardEvent::League(event);
        if (user && kSavedLeagueLookup.Of(user).contains(kind.GroupKey)) {
            tier = std::max(tier, kSavedLeagueLookup.Of(user).at(kind.GroupKey));
        }
    }
    // This replaces the tier even for kinds without leagues, and 0 counts as an override.
    if (LeaderboardManager::DebugLeagueOverride >= 0) {
        tier = LeaderboardManager::DebugLeagueOverride;
    }
    const int history = user ? GetValueOrDefault(kSavedLeaderboardHistory.Of(user), kind.GroupKey) : 0;

    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    form.AddField("eventType", event.scheduledEventType);
    form.AddField("eventID", event.id);
    form.AddField("revenue", revenue);
    form.AddField("level", level);
    form.AddField("score", score);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    form.AddField("tier", tier);
    // A saved history of 5 is sent as 3, -4 as -3, and 2 as it is; without a user or a saved value
    // it is 0.
    form.AddField("history", std::clamp(history, -kSentHistoryRange, kSentHistoryRange));
    // `event` is a reference that may not last until the reply, so the callback takes the id
    // alone.
    const int eventID = event.id;
    Post(JoinLeaderboardEndpointV2, form, [eventID, handler](Reply reply) {
        if (const Ptr<ScoreLeaderboard> board = JoinedBoardOf(reply, eventID)) {
            // A listener may have been made before the join, without a board. It gets the league
            // and bucket from the reply before the handler runs, so a load started there finds
            // them set. The callback does not capture `this`, hence `Instance`.
            if (const Ptr<LeaderboardListener> listener = Instance().GetListener(eventID)) {
                listener->SetLeague(board->league);
                listener->SetBucket(board->bucketID);
            }
            return handler.InvokeIfSet(true, board);
        }
        ReportError(Format("JoinLeaderboard {0}", eventID), reply);
        handler.InvokeIfSet(false, nullptr);
    });
}

void LeaderboardAPI::GetLeaderboardV1(int eventID, LeaderboardHandler handler) {
    // Loads have no cooldown here and take the token from `ReadSessionToken`, where joins use
    // `SessionToken`. Without a token, or with event id 0, nothing is sent and the handler hears
    // failure at once.
    if (Tracker::ReadSessionToken().empty() || eventID == 0) {
        return handler.InvokeIfSet(false, nullptr);
    }
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    form.AddField("eventID", eventID);
    Post(GetLeaderboardEndpointV1, form, [eventID, handler](Reply reply) {
        AnswerLoad(reply, eventID, "GetLeaderboard {0}", "LeaderboardAPI.GetLeaderboard: Cannot find myself", handler);
    });
}

void LeaderboardAPI::GetLeaderboardV2(int eventID, int bucket, int tier, int score, int64_t endTime,
                                      LeaderboardHandler handler) {
    if (Tracker::ReadSessionToken().empty() || eventID == 0) {
        return handler.InvokeIfSet(false, nullptr);
    }
    KorrinRequest form;
    form.AddField("st", Tracker::ReadSessionToken());
    form.AddField("eventID", eventID);
    form.AddField("eventType", GetEventType(eventID));
    form.AddField("bucket", bucket);
    form.AddField("tier", tier);
    form.AddField("score", score);
    form.AddField("socialData", LeaderboardsService::EncodeSocialData());
    // Server time picks the endpoint: with an end time of 1000, a load at 999 asks for the running
    // board and one at 1000 for the completed one.
    const char* endpoint =
        TimeUtils::ServerTimeNow() < endTime ? GetLeaderboardEndpointV2 : CompleteLeaderboardEndpointV2;
    Post(endpoint, form, [eventID, handler](Reply reply) {
        AnswerLoad(reply, eventID, "GetLeaderboardV2 {0}", "LeaderboardAPI.GetLeaderboardV2: Cannot find myself",
                   handler);
    });
}

void LeaderboardAPI::LoadV1(int eventId, LeaderboardHandler handler) {
    // The listener is stored before it loads, so later calls for the event find it and do not make
    // a second one.
    Ptr<LeaderboardListener> listener = GetListener(eventId);
    if (!listener) {
        listener = _listenersByEventId[eventId] = New<LeaderboardListener>(eventId);
    }
    listener->Load(std::move(handler));
}

// Tier, bucket, end time and type reach only a listener that is made here. An existing one is
// given the new score alone; its league and bucket are set by `JoinLeaderboardV2`, and
// `RemoveListener` lets the next load start afresh.
void LeaderboardAPI::LoadV2(int eventId, int tier, int bucket, int score, int64_t endTime, const std::string& eventType,
                            LeaderboardHandler handler) {
    Ptr<LeaderboardListener> listener = GetListener(eventId);
    if (!listener) {
        listener = _listenersByEventId[eventId] =
            New<LeaderboardListener>(eventId, tier, bucket, score, endTime, eventType);
    }
    // The board is asked for with the player's score as it stands now, not as when the listener was made.
    listener->SetScore(score);
    listener->Load(std::move(handler));
}

// Loads the board again through the event's listener, or for the first time from the player's
// record. The listener's version picks the request in the first case, the record's version in the
// second.
void LeaderboardAPI::Reload(const LeaderboardEventMessage& event, LeaderboardHandler handler) {
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(event);
    if (const Ptr<LeaderboardListener> listener = GetListener(event.id)) {
        // The score may have changed since the last load; without a record the listener keeps the
        // one it has.
        if (record) {
            listener->SetScore(record->score);
        }
        return listener->Version() >= 2 ? listener->ReloadV2(std::move(handler))
                                        : listener->ReloadV1(std::move(handler));
    }
    if (!record) {
        // Nothing to load: the caller still hears once.
        return handler.InvokeIfSet(false, nullptr);
    }
    if (record->version < 2) {
        return LoadV1(event.id, std::move(handler));
    }
    LoadV2(event.id, record->league, record->bucketID, record->score, LeaderboardEvent::EndTime(event),
           event.scheduledEventType, std::move(handler));
}

void LeaderboardAPI::OnLeaderboardReceivedFromAPI(const Ptr<ScoreLeaderboard>& board) {
    if (!board) {
        return;
    }
    // A board goes to the listener of its own event id, and is dropped when that id has none.
    if (const Ptr<LeaderboardListener> listener = GetListener(board->eventID)) {
        listener->OnLeaderboardReceivedFromAPI(board);
    }
}

// Changes the held board in place and returns that same board, not a copy; null means that the
// event has no board yet.
Ptr<ScoreLeaderboard> LeaderboardAPI::PatchScoreLeaderboardV1(const LeaderboardEventMessage& event, int scoreOverride) {
    const Ptr<LeaderboardListener> listener = ListenerWithBoard(event.id);
    if (!listener) {
        return nullptr;
    }
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    listener->Leaderboard()->PatchScoreLeaderboardV1(scoreOverride, Tracker::UserID(), profile ? profile->name : "");
    // This must follow the patch, so that the patched board is the one cached.
    listener->UpdateCachedLeaderboard();
    return listener->Leaderboard();
}

// Takes the same steps as the first version, but with the kind's tie rule and no score override.
Ptr<ScoreLeaderboard> LeaderboardAPI::PatchScoreLeaderboardV2(const LeaderboardEventMessage& event) {
    const Ptr<LeaderboardListener> listener = ListenerWithBoard(event.id);
    if (!listener) {
        return nullptr;
    }
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    listener->Leaderboard()->PatchScoreLeaderboardV2(LeaderboardEvent::MetaData(event).AllowTiesWhenDeterminingRank,
                                                     Tracker::UserID(), profile ? profile->name : "");
    listener->UpdateCachedLeaderboard();
    return listener->Leaderboard();
}

// With ties allowed, the rank is asked for by the player's score; otherwise the listener works it
// out without one being passed. An answer of 0 means that there is no listener and is not a place.
int LeaderboardAPI::GetRankForScore(const LeaderboardEventMessage& event) const {
    const Ptr<LeaderboardListener> listener = GetListener(event.id);
    if (!listener) {
        return 0;
    }
    if (LeaderboardEvent::MetaData(event).AllowTiesWhenDeterminingRank) {
        return listener->GetRankForScore(LeaderboardEvent::Score(event));
    }
    return listener->GetRankWithoutTies();
}

Ptr<LeaderboardListener> LeaderboardAPI::GetListener(int eventID) const {
    const auto found = _listenersByEventId.find(eventID);
    return found == _listenersByEventId.end() ? nullptr : found->second;
}

// The listener is detached before it leaves the map, and an id without a listener is ignored.
void LeaderboardAPI::RemoveListener(int eventID) {
    if (const Ptr<LeaderboardListener> listener = GetListener(eventID)) {
        listener->Detach();
        _listenersByEventId.erase(eventID);
    }
}

// `GetLeaderboardV2` is given only the id, so the type name is looked up here. A missing event or
// a blank name is sent as "generic".
std::string LeaderboardAPI::GetEventType(int eventId) const {
    const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(eventId);
    if (!event || Trim(event->scheduledEventType).empty()) {
        return LeaderboardMetaData::GENERIC_FALLBACK;
    }
    return event->scheduledEventType;
}

void LeaderboardAPI::ReportError(const std::string& context, const Ptr<KorrinApiResponseJson>& reply) {
    const std::string error = reply ? reply->errorMessage : "";
    // A failed name lookup is left out of the error reports; the callers still answer their
    // handlers with failure.
    if (error == Tracker::ErrorDns) {
        return;
    }
    Breadcrumbs::ReportError("Leaderboard API: " + context + " - " + error);
}

} // namespace velmora
