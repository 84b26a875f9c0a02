/*
 * Entry works down a chain of saved records: a live room is switched to at once, a live match gets
 * a room for the day, and a live round first has to ask the backend for a match. That last path
 * sends the request, fetches the match, merges it into the saved round and rejoins the chain at
 * the match step. Replies are handled in callbacks that look the manager and the records up again,
 * because the tournament may have moved on since the call. The leaderboard path ranks a reply,
 * writes the player's rank to the saved match if that match is still the current one, and caches
 * the entries under the match key.
 */
#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTReplies.h"
#include "pvp/match/BoardRanks.h"
#include "pvp/match/MatchCells.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/MessageViewController.h"

// Entering the room of the day: the match that the backend puts the player in, its record kept in step with the
// backend's replies, the day's room record, and the match leaderboards with the player's rank.

namespace velmora {

namespace {

// The state is clamped to 0 to 4 before it is named, so a state of 9 would be logged under the
// name of 4. The match id is not part of the line; callers that want it put it in front.
std::string MatchLine(const GDTMatchJson& json) {
    return Format(
        "gdtEventId={0}, roundIndex={1}, matchIndex={2}, bracket={3}, version={4}, state={5}, lastUpdated={6}",
        json.gdtEventId, json.roundIndex, json.matchIndex, json.bracket, json.version,
        EnumName(static_cast<GDTMatchState>(std::clamp(json.state, 0, 4))), json.lastUpdated);
}

void PresentMessage(const std::string& templatePath, const std::string& headerKey, const std::string& messageKey) {
    const LocalizationManager& localization = Locate<LocalizationManager>();
    MessageViewController::Present({.header = localization.GetStringForKey(headerKey),
                                    .message = localization.GetStringForKey(messageKey),
                                    .prefabName = templatePath,
                                    .autoAssignAndroidBackButton = true});
}

} // namespace

// Tries the narrowest record first: room, then match, then round. The three callbacks are handed
// on unchanged to whichever step takes over, so a step further down can still report failure or a
// download.
void GDTManager::TryToEnterExpansion(Action<> failureCallback, Delegate<bool()> successCallback,
                                     Action<Ptr<ExpansionMessage>> loadingCallback) {
    const auto [round, match, room] = CurrentMessages(UserEvent());
    // A pending room is as good as an active one here, because a new room is saved as pending
    // before the switch to it has succeeded.
    if ((velmora::IsActive(room) || IsPending(room)) && !IsExpired(room)) {
        return TryToSwitchToExpansion(room, failureCallback, successCallback, loadingCallback);
    }
    // A room that is still marked active or pending can only get here once it has expired. It then
    // blocks a new start, and the call ends in the failure callback.
    if (CanScheduledExpansionBeJoined() && !IsPending(room) && !velmora::IsActive(room)) {
        // A running match is kept for its later days: a new day needs a new room record but no new
        // request to the backend.
        if (velmora::IsActive(match) && !IsExpired(match)) {
            return TryToStartExpansion(match, ActiveEvent(), failureCallback, successCallback, loadingCallback);
        }
        if (velmora::IsActive(round) && !IsExpired(round)) {
            return TryToStartMatch(ActiveEvent(), round, match, failureCallback, successCallback, loadingCallback);
        }
    }
    failureCallback.InvokeIfSet();
}

// Needs two calls in a row. RequestMatch only learns whether the backend accepted the request;
// RefreshMatch then fetches the match itself and stores it, and only after that is there something
// to start a room from.
void GDTManager::TryToStartMatch(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTRoundMessage>& userRound,
                                 const Ptr<UserGDTMatchMessage>& userMatch, Action<> failure, Delegate<bool()> success,
                                 Action<Ptr<ExpansionMessage>> loading) {
    if (!IGDTAPI::Instance().IsEnabled()) {
        PresentMessage(kNetworkErrorDialog, "NETWORK_ERROR:HEADER", "PVP_MESSAGE_FLOATY_TEXT:CONNECTION_ERROR");
        return;
    }
    const int eventId = activeEvent ? activeEvent->gdtEventId : -1;
    // The two keys answer different questions. The request key names the slot that today's
    // schedule asks for, while the current key names what the player already holds. For a player
    // without a match the current key ends in match index -1 and match id -1, though the request
    // key still names today's slot.
    const GDTMatchInfo* today = GDTRoundInfos::GetMatchInfoForDayIndex(DayIndex(activeEvent));
    const int bracket = int(GetBracket(userRound));
    const GDTRequestKey requestKey{eventId, today ? today->RoundIndex : -1, today ? today->MatchIndex : -1, bracket};
    const GDTMatchKey currentKey{eventId, userRound ? userRound->roundIndex : -1,
                                 userMatch ? userMatch->matchIndex : -1, bracket, userMatch ? userMatch->matchId : -1};
    const Ptr<UserGDTRoundMessage> round = userRound;
    // The lambdas capture by value, since a reply can come after this call has returned and its
    // arguments are gone.
    RequestMatch(requestKey, currentKey, int(GetState(userMatch)), [=](bool requested) {
        GDTManager& manager = GDTManager::Instance();
        if (!requested) {
            PresentMessage(kNetworkErrorDialog, "DIALOG:HEADER_FAILURE", "GENERIC_ERROR:MESSAGE_SOMETHING_WRONG");
            failure.InvokeIfSet();
            return;
        }
        manager.RefreshMatch(requestKey, false, true, [=](bool changed) {
            GDTManager& again = GDTManager::Instance();
            if (changed) {
                // The match is read from the round again, as the reply may just have added one
                // that userMatch does not know of. TryToStartExpansion checks its state once more,
                // so a match that came back pending ends in failure there.
                again.TryToStartExpansion(velmora::CurrentMatch(round), again.ActiveEvent(), failure, success, loading);
            } else {
                // This is reached not only when the fetch fails, but also when the reply holds
                // nothing newer than the saved match.
                failure.InvokeIfSet();
            }
        });
    });
}

// The callback gets a plain yes or no. Nothing from the reply is saved, and a missing reply is
// logged as "No response".
void GDTManager::RequestMatch(GDTRequestKey requestKey, GDTMatchKey currentMatchKey, int currentMatchState,
                              Callback callback) {
    IGDTAPI::Instance().RequestMatch(requestKey, currentMatchKey, currentMatchState, kMatchVersion,
                                     [callback](Ptr<KorrinApiResponseJson> reply) {
                                         if (Success(reply)) {
                                             callback.InvokeIfSet(true);
                                             return;
                                         }
                                         Log::Error("GDT: Error when requesting match: {0}",
                                                    reply ? reply->errorMessage : std::string("No response"));
                                         callback.InvokeIfSet(false);
                                     });
}

// The callback's flag means that the saved match was changed or added, not that the fetch worked.
// Without an active event nothing is sent, and the callback gets false before this method returns.
void GDTManager::RefreshMatch(GDTRequestKey requestKey, bool passive, bool force, Callback callback) {
    if (!ActiveEvent()) {
        callback.InvokeIfSet(false);
        return;
    }
    IGDTAPI::Instance().GetCurrentMatch(passive, force, requestKey, [callback](Ptr<GDTMatchResponseJson> reply) {
        // The tests run from left to right, so the saved records are touched only after a
        // successful reply that does carry a match.
        const bool changed = Success(reply) && reply->match && GDTManager::Instance().HandleMatchUpdated(reply->match);
        callback.InvokeIfSet(changed);
    });
}

// Merges one match from the backend into the saved records. True means that a match was updated or
// added and that listeners were told; each path that returns false leaves the saved match as it
// was.
bool GDTManager::HandleMatchUpdated(const Ptr<GDTMatchJson>& json) {
    if (!json) {
        Log::Error("GDT: Null match json");
        return false;
    }
    // Both are looked up now and not taken from the request, because the event can end while the
    // reply is on its way.
    const Ptr<UserGDTEventMessage> record = UserEvent();
    const Ptr<GDTEventMessage> event = ActiveEvent();
    if (!record || !event) {
        Log::Error("GDT: User event is no longer valid.");
        return false;
    }
    const Ptr<UserGDTRoundMessage> round = CurrentRound(record);
    const Ptr<UserGDTMatchMessage> match = velmora::CurrentMatch(round);
    const GDTMatchInfo* today = GDTRoundInfos::GetMatchInfoForDayIndex(DayIndex(event));
    // The slot that the reply has to fit comes from the player's own round and match where they
    // exist, and from today's schedule otherwise. With round 1 saved, no match yet and match index
    // 2 scheduled today, only a reply for round 1, match 2 passes.
    const int roundIndex = round ? round->roundIndex : (today ? today->RoundIndex : -1);
    const int matchIndex = match ? match->matchIndex : (today ? today->MatchIndex : -1);
    // The id also orders matches: with 50 saved, a reply for 49 is refused, 50 updates the saved
    // match and 51 is added as a new one. Without a match the -1 lets through any id from 0 up.
    const int matchId = match ? match->matchId : -1;
    const bool sameSlot = json->gdtEventId == event->gdtEventId && json->roundIndex == roundIndex &&
                          json->matchIndex == matchIndex && json->bracket == int(GetBracket(round));
    // A reply for a round that has no record has nowhere to go.
    if (!sameSlot || json->id < matchId || !round) {
        Log::Error("GDT: Invalid Match Received: {0}, {1}, {2}, {3}, {4}", json->id, json->gdtEventId, json->roundIndex,
                   json->matchIndex, json->bracket);
        return false;
    }
    // A state that no match has is a garbled reply, refused as a failed fetch: read as the nearest state, it would
    // put the player's match in error, or take a new one as none.
    if (json->state < int(GDTMatchState::None) || json->state > int(GDTMatchState::Error)) {
        Log::Error("GDT: Match {0} has no state {1}", json->id, json->state);
        return false;
    }
    const auto state = static_cast<GDTMatchState>(json->state);
    // A match's rooms take a seed a day, and no match lasts longer than its tournament: more are never used, and only
    // weigh on the saved game.
    if (std::ssize(json->randomSeeds) > std::max(event->localDays, 1)) {
        // Trimmed before the update and the new match part ways, so both copy the short list. With
        // 3 local days and 5 seeds the last 2 are dropped; with 0 local days one seed is still
        // kept.
        json->randomSeeds.resize(std::max(event->localDays, 1));
    }
    if (match && json->id == match->matchId) {
        // A match's state never goes back, and the backend's time must be strictly newer. With
        // state 2 saved at time 100, a reply with state 2 at 100 is a repeat and is ignored, state
        // 2 at 101 is applied, and state 1 at 200 is ignored.
        if (int(state) < int(match->matchState) || match->lastUpdatedServer >= json->lastUpdated) {
            Log::Info("GDT: Ignoring Match Update: id={0}, {1}", json->id, MatchLine(*json));
            return false;
        }
        // Only the backend's fields are overwritten. The match keeps its rooms, its rank and the
        // client time from when it was added.
        match->version = json->version;
        match->matchState = state;
        match->randomSeeds = json->randomSeeds;
        match->lastUpdatedServer = json->lastUpdated;
        Log::Info("GDT: Updated Match Received: id={0}, {1}", json->id, MatchLine(*json));
        if (state == GDTMatchState::Error) {
            TrackMatchUpdate("gdtMatchError", record, round, match);
        }
        // Raised after the last field is written, so that listeners read a complete record.
        DataUpdated().Invoke();
        return true;
    }
    Log::Info("GDT: New Match Received: id={0}, {1}", json->id, MatchLine(*json));
    auto added = New<UserGDTMatchMessage>();
    added->matchId = json->id;
    added->matchIndex = json->matchIndex;
    added->roundIndex = json->roundIndex;
    added->version = json->version;
    added->matchState = state;
    added->randomSeeds = json->randomSeeds;
    added->lastUpdatedServer = json->lastUpdated;
    // This is the time at which the match was stored here, next to the backend's own time of its
    // last change.
    added->lastUpdatedClient = TimeUtils::ServerTimeNow();
    // Added beside the earlier matches, which stay in the round with their rooms.
    round->matches.push_back(added);
    // Any state other than active or error is tracked as pending, and that includes None.
    TrackMatchUpdate(state == GDTMatchState::Active  ? "gdtMatchStart"
                     : state == GDTMatchState::Error ? "gdtMatchError"
                                                     : "gdtMatchPending",
                     record, round, added);
    IGDTAPI::Instance().ClearLeaderboardLastUpdateTimes();
    DataUpdated().Invoke();
    return true;
}

// The values are passed by position, so their order is part of what the receiver reads. The two
// day indexes differ in source: the first comes from the running event, the second from the
// player's own record. A missing round is sent as bracket None.
void GDTManager::TrackMatchUpdate(const std::string& category, const Ptr<UserGDTEventMessage>& userEvent,
                                  const Ptr<UserGDTRoundMessage>& round, const Ptr<UserGDTMatchMessage>& match) const {
    if (!userEvent || !match) {
        return;
    }
    Locate<Tracker>().AddClientEvent(category, userEvent->gdtEventId, match->roundIndex, match->matchIndex,
                                     int(round ? round->bracket : GDTBracket::None), match->matchId,
                                     DayIndex(ActiveEvent()), DayIndex(userEvent), AppConfig::VERSION(), PlayerLevel(),
                                     int(match->matchState), match->version, match->lastUpdatedClient,
                                     match->lastUpdatedServer);
}

// Finds or creates the match's room for the scheduled expansion, then switches to it. The match is
// checked here again because this is also reached from a reply, with a match that the caller has
// not tested.
void GDTManager::TryToStartExpansion(const Ptr<UserGDTMatchMessage>& match, const Ptr<GDTEventMessage>& activeEvent,
                                     Action<> failure, Delegate<bool()> success,
                                     Action<Ptr<ExpansionMessage>> loading) {
    if (!velmora::IsActive(match) || IsExpired(match)) {
        failure.InvokeIfSet();
        return;
    }
    const Ptr<ExpansionMessage> scheduled = ScheduledExpansion();
    if (!scheduled) {
        Log::Error("GDT: No scheduled expansion found!");
        failure.InvokeIfSet();
        return;
    }
    Ptr<UserGDTExpansionMessage> room;
    for (const Ptr<UserGDTExpansionMessage>& each : match->expansions) {
        // Reusing the room keeps its currency and seed when the player enters again. An errored
        // room is passed over, so a fresh one is added beside it.
        if (each && each->expansionId == scheduled->id && !IsErrored(each)) {
            room = each;
            break;
        }
    }
    if (!room) {
        const int day = DayIndex(activeEvent);
        const GDTMatchInfo* info = GDTRoundInfos::Match(match->roundIndex, match->matchIndex);
        // Seeds are counted from the match's first day, not the tournament's. For a match that
        // starts on day 3, day 4 gives index 1, the second seed. A day before the start or past
        // the end of the list gets seed 0.
        const int seedIndex = day - (info ? info->StartDayIndex : 0);
        room = New<UserGDTExpansionMessage>();
        room->dayIndex = day;
        room->expansionId = scheduled->id;
        room->randomSeed =
            seedIndex >= 0 && seedIndex < std::ssize(match->randomSeeds) ? match->randomSeeds[seedIndex] : 0;
        room->expansionState = GDTExpansionState::Pending;
        room->version = match->version;
        room->startingLevel = PlayerLevel();
        room->expansionVariant = GetExpansionVariant(scheduled->id);
        // Saved before the switch is tried. If that stops at a download or a failure, the next
        // attempt finds this room and does not create a second one.
        match->expansions.push_back(room);
        // Joining the day's room ends the tournament's intro, wherever the join came from: the last day's results lead
        // on to the dialog's Enter as well. The tournament's icon and the events tab's card wait for the intro, and
        // they are the player's way back into the room from another.
        UserTutorials().Complete(Tutorials::GDTIntro);
        // The day's room record is new, but the copy of the room may come back from an earlier round or day.
        MatchCells::StartUndecorated(room->expansionId, "gdtRoomReset", match->matchId, day);
    }
    TryToSwitchToExpansion(room, failure, success, loading);
}

// Runs the checks from cheap to lasting: nothing is given to the player until the room is known to
// be a tournament room, the home screen exists and the assets are there.
void GDTManager::TryToSwitchToExpansion(const Ptr<UserGDTExpansionMessage>& room, Action<> failure,
                                        Delegate<bool()> success, Action<Ptr<ExpansionMessage>> loading) {
    const Ptr<ExpansionMessage> expansion = GetExpansionMessage(room);
    if (!expansion) {
        Log::Error("GDT: No expansion message found!");
        failure.InvokeIfSet();
        return;
    }
    if (!ExpansionMessage::IsGDT(expansion->id)) {
        Log::Error("GDT: Expansion {0} is not a GDT expansion!", expansion->id);
        failure.InvokeIfSet();
        return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        failure.InvokeIfSet();
        return;
    }
    if (!home->Downloads().ExpansionAssetsLoaded(expansion->id)) {
        // Nothing here waits for the download. The loading callback gets the expansion, and
        // entering takes another call once the assets are loaded.
        home->Downloads().DownloadExpansionAssets(expansion->id);
        loading.InvokeIfSet(expansion);
        return;
    }
    // A room the player already has is not expanded again; only a leftover state from before its
    // conversation is checked for. A new one has to be expanded first, and a refusal ends the
    // entry.
    if (UserRooms().HasExpansion(expansion->id)) {
        EpisodeView::CheckAndRemovePreConversationState(expansion->id);
    } else if (!UserRooms().Expand(expansion->id, true)) {
        failure.InvokeIfSet();
        return;
    }
    // The success callback can veto the switch by returning false, for a caller that no longer
    // wants it. The failure callback is not run then, and the room stays expanded. With no
    // callback set, the switch goes ahead.
    if (success && !success()) {
        return;
    }
    home->SwitchToExpansion(expansion->id, true, nullptr, false, nullptr, true);
}

// The complete callback runs whether the player is ineligible, the fetch fails or it succeeds, so
// it says only that waiting is over. After a failure the cached entries stay as they were.
void GDTManager::RefreshLeaderboard(bool passive, bool force, GDTMatchKey matchKey, Action<> completeCallback) {
    if (!IsEligible()) {
        completeCallback.InvokeIfSet();
        return;
    }
    IGDTAPI::Instance().GetLeaderboard(
        passive, force, matchKey, [matchKey, completeCallback](Ptr<GDTLeaderboardResponseJson> reply) {
            if (Success(reply)) {
                const int me = App::State()->NumericUserID();
                const auto isMe = [me](const GDTLeaderboardEntryJson& entry) { return entry.userID == me; };
                // Ranking has to come before the loop below, which reads the player's displayRank.
                RankBoardBy(reply->entries, isMe, [](const GDTLeaderboardEntryJson& entry) { return entry.score; });
                GDTManager& manager = GDTManager::Instance();
                for (const Ptr<GDTLeaderboardEntryJson>& entry : reply->entries) {
                    if (isMe(*entry)) {
                        manager.UpdateUserRank(matchKey, entry->displayRank);
                    }
                }
                manager._leaderboardEntries[matchKey] = reply->entries;
            }
            completeCallback.InvokeIfSet();
        });
}

// Hands out the cached list itself and not a copy, so a caller's changes stay in it until the next
// successful refresh replaces them. A key that was never fetched gives an empty list.
std::vector<Ptr<GDTLeaderboardEntryJson>>& GDTManager::GetLeaderboardEntries(GDTMatchKey matchKey) {
    return _leaderboardEntries[matchKey];
}

// A leaderboard reply can arrive after the player has moved on, so the rank is written only if the
// whole key still fits. A board for match 50 that comes in when 51 is current leaves the rank of
// 51 alone.
void GDTManager::UpdateUserRank(GDTMatchKey matchKey, int rank) {
    const Ptr<UserGDTEventMessage> record = UserEvent();
    const Ptr<UserGDTRoundMessage> round = CurrentRound(record);
    const Ptr<UserGDTMatchMessage> match = velmora::CurrentMatch(round);
    if (!record || !match) {
        return;
    }
    const GDTMatchKey current{record->gdtEventId, match->roundIndex, match->matchIndex, int(round->bracket),
                              match->matchId};
    if (current == matchKey) {
        match->rank = rank;
    }
}

} // namespace velmora
