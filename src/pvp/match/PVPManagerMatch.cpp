/*
 * Brings the backend's reports about a PVP match into the player's event record and carries that
 * match through scoring, results and the way back home. Reports enter through HandleMatchUpdated,
 * which drops stale ones and then either edits the stored match or replaces it. The home popups
 * poll ShowDialogIfNeeded, which reaches CheckForMatchEnd; an expired match is refreshed once
 * more, then scored by CompleteMatch, shown by ShowResults and closed by FinishCompletionFlow. The
 * match's state and its showingCompletionFlow flag keep that chain from running twice. The two
 * flags for the requirements and results views decide whether the match's room may be entered and
 * whether the HUD shows.
 */
#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/events/Listeners.h"
#include "core/routines/CoroutineHelper.h"
#include "core/threading/GameThreadRunner.h"
#include "engine/core/Log.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/RoomDownloads.h"
#include "hud/HomePopups.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPReplies.h"
#include "profile/ProfileParts.h"
#include "profile/dialog/ProfileView.h"
#include "pvp/match/FakePVPOpponent.h"
#include "pvp/match/MatchCells.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPEvents.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPPrompts.h"
#include "pvp/match/views/PVPRequirementsView.h"
#include "pvp/match/views/PVPResultsView.h"
#include "pvp/match/views/PVPRewardMeterView.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/MessageViewController.h"

// The match that the backend pairs, its end on the device and the matches' dialogs at home.

namespace velmora {

namespace {

// The pause between showing the requirements view and trying to enter the match's room, see
// OnSwitchToExpansionPrevented.
constexpr float kEnterRoomDelay = 2;
// The time warning needs more than this left: at 300 it is withheld, at 301 it may show, provided
// that kMatchEndingSoon is not exceeded either.
constexpr int64_t kTimeWarningFloor = 300;

/// The last second of the year 9999: a backend clock beyond it is no clock, and adding a match's length to it could
/// overflow.
constexpr int64_t kLatestTime = 253'402'300'799;
/// No match runs longer than a week, the longest season.
constexpr int64_t kLongestMatch = 7 * 86'400;

constexpr char kMessageDialog[] = "events/pvp/PVPMessageDialog";
constexpr char kNetworkErrorDialog[] = "events/pvp/PVPNetworkErrorDialog";

// Does nothing while no home exists, so dialog callbacks can call it without checking whether the
// home is still there.
void RefreshHome() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
}

/// Logs a match that the backend reported, with what the game did with it.
void LogMatch(std::string_view text, const PVPMatchJson& json) {
    // The arguments' order is fixed here, so each caller's text has to use {0} to {5} for id,
    // event, day, expansion, state and update time.
    Log::Info(text, json.id, json.pvpEventId, json.dayIndex, json.expansionId,
              EnumName(static_cast<PVPMatchState>(json.state)), json.lastUpdated);
}

// A missing opponent and one whose user id is 0 or less both become null, and a match stored with
// null is played against a made-up opponent.
Ptr<PVPOpponentMessage> OpponentOf(const PVPMatchJson& json) {
    return json.opponent && json.opponent->userId > 0 ? json.opponent->GetProtobuf() : nullptr;
}

/// Whether a reported match is one that the game can play: a state that it knows, and for a match that has begun a
/// start and a length that it can count down. A reply that lost or garbled them is no match to store.
bool IsPlayable(const PVPMatchJson& json) {
    // The range check leans on None being the lowest and Error the highest value of the enum. A
    // state added after Error would be refused here until the bound moves with it.
    if (json.state < int(PVPMatchState::None) || json.state > int(PVPMatchState::Error)) {
        return false;
    }
    const auto state = static_cast<PVPMatchState>(json.state);
    // Times matter only once a match has begun, so a pending report with a start of 0 and no
    // length still passes.
    if (state != PVPMatchState::Active && state != PVPMatchState::Completed) {
        return true;
    }
    // Both ends are inclusive: a length of 604800 passes and 604801 does not, and a start of 0
    // fails. The largest accepted start plus the largest length still fits easily in 64 bits.
    return json.startTimeUtc >= 1 && json.startTimeUtc <= kLatestTime && json.length >= 1 &&
           json.length <= kLongestMatch;
}

// Fills the slots that the match events have in common. Slots 10 to 20 stay empty because
// CompleteMatch adds the score there. The match must not be null, while the record and the
// opponent may be.
ClientEventData MatchEventData(const Ptr<UserPVPEventMessage>& record, const Ptr<UserPVPMatchMessage>& match,
                               const Ptr<PVPOpponentMessage>& opponent) {
    ClientEventData data;
    data.Set(1, record ? record->pvpEventId : 0);
    data.Set(2, match->dayIndex);
    data.Set(3, GameState::Version());
    data.Set(4, GetBaseExpansionId(*match));
    // The level frozen when the match was stored goes beside the player's level now, so the event
    // shows both even if the player levelled up in between.
    data.Set(5, match->startingLevel);
    data.Set(6, PlayerLevel());
    data.Set(7, record ? record->points : 0);
    data.Set(8, match->randomSeed);
    data.Set(9, IsFake(match->opponent) ? "1" : "0");
    data.Set(21, match->matchId);
    data.Set(22, match->version);
    // OpponentOf lets through only ids above 0, so -1 cannot be mistaken for a real opponent.
    data.Set(23, opponent ? Format("{0}", opponent->userId) : std::string("-1"));
    data.Set(24, match->lastUpdatedClient);
    data.Set(25, match->lastUpdatedServer);
    data.Set(26, match->expansionId);
    return data;
}

} // namespace

// Asks the backend for the running match, or for the match of today's scheduled room when none is
// running. The callback gets true only if the reply changed the stored match; a reply that
// HandleMatchUpdated ignores counts as false.
void PVPManager::RefreshMatch(bool passive, bool force, Callback callback) {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    if (!event) {
        return callback.InvokeIfSet(false);
    }
    const Ptr<UserPVPMatchMessage> match = CurrentMatch();
    // A running match is asked for by its own day, room and variant, because the schedule may have
    // moved on: a match of day 3 that is still running on day 4 must be looked up under day 3. The
    // match is read only when active, so a missing one is not dereferenced below.
    const bool active = velmora::IsActive(match);
    const Ptr<ExpansionMessage> room = active ? GetExpansion(match) : ScheduledExpansion();
    if (!room || room->id == 0) {
        return callback.InvokeIfSet(false);
    }
    const int variant = active ? match->expansionVariant : GetExpansionVariant(room->id);
    const int day = active ? match->dayIndex : DayIndex();
    IPVPAPI::Instance().GetCurrentMatch(
        passive, force, event->pvpEventId, day, room->id, variant, [callback](Ptr<PVPMatchResponseJson> reply) {
            const bool applied =
                Success(reply) && reply->match && PVPManager::Instance().HandleMatchUpdated(reply->match);
            callback.InvokeIfSet(applied);
        });
}

// Success means only that the backend accepted the request. Nothing is stored here; the match
// itself has to come in later through HandleMatchUpdated.
void PVPManager::RequestMatch(Callback callback) {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    const Ptr<ExpansionMessage> room = ScheduledExpansion();
    if (!event || !room) {
        Log::Error("PVP: Error when requesting match: {0}", "No room of the day");
        return callback.InvokeIfSet(false);
    }
    IPVPAPI::Instance().RequestMatch(event->pvpEventId, DayIndex(), room->id, GetExpansionVariant(room->id),
                                     kMatchVersion, _matchmakingFriendCode,
                                     [callback](Ptr<KorrinApiResponseJson> reply) {
                                         if (!Success(reply)) {
                                             Log::Error("PVP: Error when requesting match: {0}",
                                                        reply ? reply->errorMessage : std::string("No response"));
                                         }
                                         callback.InvokeIfSet(Success(reply));
                                     });
}

// Withdraws the request under the day, room and variant that the pending match carries, or under
// today's schedule when no match is pending. The stored match is left untouched, so it stays
// pending until a report changes it.
void PVPManager::CancelRequestMatch(Callback callback) {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    const Ptr<UserPVPMatchMessage> match = CurrentMatch();
    const bool pending = IsPending(match);
    const Ptr<ExpansionMessage> room = pending ? GetExpansion(match) : ScheduledExpansion();
    if (!event || !room) {
        Log::Error("PVP: Error when canceling match request: {0}", "No room of the day");
        return callback.InvokeIfSet(false);
    }
    const int day = pending ? match->dayIndex : DayIndex();
    const int variant = pending ? match->expansionVariant : GetExpansionVariant(room->id);
    IPVPAPI::Instance().CancelRequestMatch(event->pvpEventId, day, room->id, variant,
                                           [callback](Ptr<KorrinApiResponseJson> reply) {
                                               if (!Success(reply)) {
                                                   Log::Error("PVP: Error when canceling match request: {0}",
                                                              reply ? reply->errorMessage : std::string("No response"));
                                               }
                                               callback.InvokeIfSet(Success(reply));
                                           });
}

// The gate for reports into the record: it returns true, and tells the listeners, only after the
// record has changed. Each refusal leaves the stored match as it was.
bool PVPManager::HandleMatchUpdated(const Ptr<PVPMatchJson>& json) {
    if (!json) {
        Log::Error("PVP: Null match json");
        return false;
    }
    // Checked before the record is looked at, since the code below casts the state to the enum and
    // stores the times unexamined.
    if (!IsPlayable(*json)) {
        LogMatch("PVP: Ignoring a match that cannot be played: id={0}, pvpEventId={1}, dayIndex={2}, expansionId={3}, "
                 "state={4}, lastUpdated={5}",
                 *json);
        return false;
    }
    const Ptr<UserPVPEventMessage> record = UserEvent();
    if (!record) {
        Log::Error("PVP: User event is no longer valid.");
        return false;
    }
    const Ptr<UserPVPMatchMessage> match = record->match;
    // With no stored match the day to beat is 0, so a first report needs a day of at least 0.
    const int day = match ? match->dayIndex : 0;
    // An earlier day is refused but the same day goes on to the id check: with day 3 stored, a
    // report for day 2 stops here and one for day 3 continues.
    if (json->pvpEventId != record->pvpEventId || json->dayIndex < day) {
        Log::Error("PVP: Match is out of date. Expected PVPEventID: {2} but got {3}, Expected dayIndex {0} but got {1}",
                   day, json->dayIndex, record->pvpEventId, json->pvpEventId);
        return false;
    }
    // Ids are taken to grow with each match. With id 50 stored, 49 is ignored, 50 is a possible
    // update of the same match and 51 falls through to become a new one.
    if (match && match->matchId >= json->id) {
        // An update of the same match may not lower its state and must be strictly newer. With
        // lastUpdatedServer at 100, a report stamped 100 is a repeat and is dropped, while 101 is
        // taken. This also keeps a late report from undoing a higher state that the device has
        // already set.
        if (match->matchId != json->id || json->state < int(match->state) ||
            match->lastUpdatedServer >= json->lastUpdated) {
            LogMatch("PVP: Ignoring Match Update: id={0}, pvpEventId={1}, dayIndex={2}, expansionId={3}, state={4}, "
                     "lastUpdated={5}",
                     *json);
            return false;
        }
        LogMatch("PVP: Updated Match Received: id={0}, pvpEventId={1}, dayIndex={2}, expansionId={3}, state={4}, "
                 "lastUpdated={5}",
                 *json);
        // The stored object is edited in place, so code that holds a pointer to the current match,
        // such as CheckForMatchEnd, goes on seeing the same one.
        UpdateMatch(match, *json);
        if (match->state == PVPMatchState::Error) {
            TrackMatchUpdate("pvpMatchError", record, match, match->opponent);
        }
        DataUpdated().Invoke();
        return true;
    }
    LogMatch("PVP: New Match Received: id={0}, pvpEventId={1}, dayIndex={2}, expansionId={3}, state={4}, "
             "lastUpdated={5}",
             *json);
    ReplaceMatch(record, *json);
    DataUpdated().Invoke();
    return true;
}

// Copies the backend's fields only. What the device owns, such as startingLevel, currencyIndex and
// showingCompletionFlow, must survive an update, or a refresh during the end of a match would
// restart its completion flow.
void PVPManager::UpdateMatch(const Ptr<UserPVPMatchMessage>& match, const PVPMatchJson& json) {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    match->dayIndex = json.dayIndex;
    match->expansionVariant = json.expansionVariant;
    match->version = json.version;
    match->state = static_cast<PVPMatchState>(json.state);
    match->randomSeed = json.randomSeed;
    match->opponentCurrencyDistribution = json.opponentCurrencyDistribution;
    // The event can be gone by the time a reply arrives; version 0 then stands in for its version.
    match->expansionId = GetRepeatedExpansionId(event ? event->version : 0, json.expansionId);
    match->startTime = json.startTimeUtc;
    match->length = json.length;
    match->lastUpdatedServer = json.lastUpdated;
    match->opponentNumCorrectOptions = json.opponentNumCorrectChoices;
    match->opponent = OpponentOf(json);
}

// Builds a fresh match and puts it in the record in place of the old one. Per-match flags such as
// shownTimeWarning start anew with it, and a completion still waiting for the old match finds a
// different id and stops.
void PVPManager::ReplaceMatch(const Ptr<UserPVPEventMessage>& record, const PVPMatchJson& json) {
    const Ptr<PVPEventMessage> event = ActiveEvent();
    auto match = New<UserPVPMatchMessage>();
    match->state = static_cast<PVPMatchState>(json.state);
    match->matchId = json.id;
    match->dayIndex = json.dayIndex;
    match->expansionVariant = json.expansionVariant;
    match->version = json.version;
    match->length = json.length;
    match->randomSeed = json.randomSeed;
    match->opponentCurrencyDistribution = json.opponentCurrencyDistribution;
    match->opponentNumCorrectOptions = json.opponentNumCorrectChoices;
    match->expansionId = GetRepeatedExpansionId(event ? event->version : 0, json.expansionId);
    // The currency comes from the device's schedule at this moment, not from the report, and later
    // updates do not touch it.
    match->currencyIndex = ScheduledCurrencyIndex();
    match->startTime = json.startTimeUtc + DeveloperSettings::DEBUG_TIME_OFFSET();
    // Kept for the whole match, as the player's level can rise while it runs.
    match->startingLevel = PlayerLevel();
    match->opponent = OpponentOf(json);
    match->lastUpdatedServer = json.lastUpdated;
    match->lastUpdatedClient = TimeUtils::ServerTimeNow();
    MatchCells::StartUndecorated(match->expansionId, "pvpMatchRoomReset", match->matchId, match->dayIndex);
    record->match = match;
    switch (match->state) {
    case PVPMatchState::Active: TrackMatchUpdate("pvpMatchStart", record, match, match->opponent); break;
    case PVPMatchState::Error: TrackMatchUpdate("pvpMatchError", record, match, match->opponent); break;
    default: TrackMatchUpdate("pvpMatchPending", record, match, match->opponent); break;
    }
    if (match->state == PVPMatchState::Active) {
        // Shifting a 64-bit value by a negative count or by 64 and more is undefined, so such days
        // set no flag, though the match is still counted below.
        if (match->dayIndex >= 0 && match->dayIndex < 64) {
            // One bit for each day: day 3 sets the bit worth 8. A second match on the same day
            // changes nothing here, while matchesPlayed goes up again.
            record->matchesPlayedFlags |= uint64_t(1) << match->dayIndex;
        }
        ++record->matchesPlayed;
        // Raised once the record holds the match and its counts, so listeners that read the record
        // see the started match.
        Raise(PVPMatchStarted{match->dayIndex});
    }
}

void PVPManager::TrackMatchUpdate(const std::string& category, const Ptr<UserPVPEventMessage>& record,
                                  const Ptr<UserPVPMatchMessage>& match,
                                  const Ptr<PVPOpponentMessage>& opponent) const {
    // MatchEventData reads the match without a check, so a null one has to stop here.
    if (!match) {
        return;
    }
    Locate<Tracker>().AddClientEvent(category, MatchEventData(record, match, opponent));
}

// Returns true when the end of the match has taken the popup's turn. An expired match that cannot
// be ended yet only triggers a reconnect and, if the player is in its room, a notice that results
// are pending. Otherwise the completion flow starts, or is found already running.
bool PVPManager::CheckForMatchEnd() {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    const Ptr<UserPVPMatchMessage> match = record ? record->match : nullptr;
    if (!record || !velmora::IsActive(match) || !IsExpired(match)) {
        return false;
    }
    const bool ready = IsExpiredAndReadyToEnd(match);
    if (!IPVPAPI::Instance().IsEnabled() || !ready) {
        Locate<WebSocketManager>().ReconnectIfNeeded(false);
        if (!InPVPRoom()) {
            return false;
        }
        ShowMessageDialog(kMessageDialog, "PVP_MESSAGE_DIALOG:RESULTS_PENDING_HEADER",
                          "PVP_MESSAGE_DIALOG:RESULTS_PENDING_BODY");
        return true;
    }
    // Popups poll this repeatedly, so the flag is set before the refresh goes out; the next poll
    // then finds it set and sends no second one.
    if (!match->showingCompletionFlow) {
        match->showingCompletionFlow = true;
        // The id is captured instead of the match, because the refresh may put another match into
        // the record before the callback runs.
        const int matchId = match->matchId;
        // The refresh's result is ignored on purpose of the flow: even when it fails,
        // CompleteMatch runs and scores what the device has stored.
        RefreshMatch(false, true, [matchId](bool) { PVPManager::Instance().CompleteMatch(matchId); });
    }
    // The refresh can answer before it returns, for example when no event is active. The match may
    // then already be replaced or its flow dropped, so both are checked again.
    return record->match == match && match->showingCompletionFlow;
}

// Scores the match with the given id, moves the league points, reports the outcome and opens the
// results. It expects CheckForMatchEnd to have set showingCompletionFlow and leaves it set until
// FinishCompletionFlow.
void PVPManager::CompleteMatch(int matchId) {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    const Ptr<UserPVPMatchMessage> match = record ? record->match : nullptr;
    // The refresh may have brought a newer match, or the backend's end of this one: only the match whose end began is
    // scored, and only once.
    if (!match || match->matchId != matchId || !velmora::IsActive(match)) {
        // Only the same match has its flag cleared, for the case that the backend ended it first;
        // a newer match did not get the flag from this flow.
        if (match && match->matchId == matchId) {
            match->showingCompletionFlow = false;
        }
        Log::Info("PVP: The match {0} changed before its end; it is not scored.", matchId);
        return;
    }
    // Done before anything is awarded: a second call for this id then fails the active check above
    // and cannot move points or count a win again.
    SetState(match, PVPMatchState::Completed);
    const PVPScore player = GetPlayerScore(match);
    const PVPScore opponentScore = GetOpponentScore(match);
    const int p = player.TotalScore();
    const int o = opponentScore.TotalScore();
    // A tie goes to the player: 40 against 40 is a win.
    const bool won = p >= o;
    // The loss value is added like the gain, not subtracted, so it has to carry its own minus
    // sign.
    const int change = won ? kLeaguePointsGainedPerWin : kLeaguePointsLostPerLoss;
    // Say the player has 10 points and the change is -25: the points stop at 0, applied becomes
    // -10 for the views, and slot 13 of the event still reports -25.
    const int before = Points();
    SetPoints(before + change);
    // The points never fall below nothing, so what the results show is what the season's points really moved by.
    const int applied = Points() - before;
    if (const auto& rewards = AdditionalPVPRewards(); !rewards.empty()) {
        AwardUser(rewards, "PVPWin", true);
    }
    ClientEventData data = MatchEventData(record, match, match->opponent);
    data.Set(10, match->currencyEarned);
    data.Set(11, match->currency);
    data.Set(12, won ? "1" : "0");
    data.Set(13, change);
    data.Set(14, player.numRequiredCompleted);
    data.Set(15, player.numOptionalCompleted);
    data.Set(16, player.numCurrencySpentOnRequired);
    data.Set(17, player.numCurrencySpentOnOptional);
    data.Set(18, p);
    data.Set(19, o);
    // A made-up opponent is rebuilt from the match to read its starting currency; a real opponent
    // reports 0.
    data.Set(20, IsFake(match->opponent) ? FakePVPOpponent(*match).StartingCurrency : 0);
    Locate<Tracker>().AddClientEvent("pvpMatch", data);
    if (won) {
        ++record->matchesWon;
        ++record->lifetimeWins;
    }
    // Set before the listeners and the home are told, so whatever they ask of CanShowHUDOrCTA or
    // CanSwitchToExpansion already takes the results into account.
    _showingResultsView = true;
    DataUpdated().Invoke();
    Raise(PVPMatchEnded{won});
    RefreshHome();
    // The download begins while the results are on screen, which gives the next room's assets time
    // to arrive.
    if (IsReadyForNextMatch(match)) {
        DownloadScheduledExpansion();
    }
    ShowResults(applied);
}

// Chains the two views: closing the results opens the reward meter, and closing the meter ends the
// completion flow. The change is the one really applied to the points, not the nominal one.
void PVPManager::ShowResults(int change) {
    PVPResultsView::Present(change, [change] {
        // The results view's callback hands over to the game thread before the next view and the
        // room switch are touched.
        GameThreadRunner::RunOnGameThread([change] {
            PVPRewardMeterView::Present(
                change, true, [](Ref<PVPRewardMeterView>) { PVPManager::Instance().FinishCompletionFlow(); }, false);
            // The player is sent home as soon as the meter is presented, not when it closes, so
            // the rooms change underneath it. Without a match room in the state there is nothing
            // to leave.
            if (PVPManager::Instance().State()->expansionId > 0) {
                PVPManager::Instance().LeavePVPRoom(false);
            }
        });
    });
}

void PVPManager::FinishCompletionFlow() {
    if (const Ptr<UserPVPEventMessage> record = UserEvent()) {
        // Marks today's intro as seen, so ShowLowPriorityDialog does not bring it up straight
        // after the results. Finishing on day 4 holds it back until day 5.
        record->lastDayIntroShown = DayIndex();
        if (record->match) {
            record->match->showingCompletionFlow = false;
        }
    }
    // Cleared even when the record is gone; left set, it would keep the HUD hidden for as long as
    // an event is active.
    _showingResultsView = false;
    RefreshHome();
}

void PVPManager::DownloadScheduledExpansion() {
    const int64_t now = TimeUtils::ServerTimeNow();
    const Ptr<ExpansionMessage> room = ScheduledExpansion();
    const Ref<HomeController> home = HomeController::Instance();
    // Polls can call this many times in a row; calls that read the same server time as the last
    // download are dropped. The time is stored only when a download really starts, so a missing
    // room or home does not use up the attempt.
    if (!room || !home || now <= _lastAssetsLoadTime) {
        return;
    }
    _lastAssetsLoadTime = now;
    home->Downloads().DownloadExpansionAssets(room->id);
}

// Takes the player back to their own active room, opening it first if they do not have it yet. If
// it cannot be opened, the method returns before any switch.
void PVPManager::LeavePVPRoom(bool clearState) {
    if (clearState) {
        State()->expansionId = 0;
    }
    const int64_t own = UserRooms().ActiveExpansionID();
    const Ref<HomeController> home = HomeController::Instance();
    if (!UserRooms().HasExpansion(own)) {
        if (!UserRooms().Expand(own, false)) {
            return;
        }
        // Only a room opened just now gets its first conversation queued; one that the player
        // already had does not.
        if (home) {
            home->Conversations().QueueCellPreConversation(own);
        }
    }
    if (home) {
        home->SwitchToExpansion(own, false, nullptr, false, nullptr, true);
    }
}

// Takes localization keys, not finished text. Confirming the notice leads out of the match's room,
// which is why its callers show it only to a player who is in there.
void PVPManager::ShowMessageDialog(const std::string& templatePath, const std::string& header,
                                   const std::string& body) {
    const LocalizationManager& localization = Locate<LocalizationManager>();
    _leaveNotice.Present({.header = localization.GetStringForKey(header),
                          .message = localization.GetStringForKey(body),
                          .prefabName = templatePath,
                          .confirmPositive = [] { PVPManager::Instance().LeavePVPRoom(); },
                          .autoAssignAndroidBackButton = true});
}

// True means that a dialog took this turn. Without an event, an app context and a home with a
// camera, nothing is tried and the next poll asks again.
bool PVPManager::ShowDialogIfNeeded(bool highPriority) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!ActiveEvent() || !App::Context() || !home || !home->GetHomeCamera()) {
        return false;
    }
    return highPriority ? ShowHighPriorityDialog() : ShowLowPriorityDialog();
}

// The order matters: first the conditions that make the match's room unusable, then the end of a
// match, then a lost connection, and last the season's reset, which needs the backend.
bool PVPManager::ShowHighPriorityDialog() {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    const Ptr<UserPVPMatchMessage> match = record ? record->match : nullptr;
    const bool inRoom = InPVPRoom();
    if (inRoom && !IsSupported(match)) {
        ShowMessageDialog(kMessageDialog, "UPGRADE:DEVICE_NOT_SUPPORT_HEADER", "UPGRADE:DEVICE_NOT_SUPPORT_BODY");
        return true;
    }
    if (inRoom && IsErrored(match)) {
        ShowMessageDialog(kMessageDialog, "MAILBOX:SUPPORT_HEADER", "PVP_MESSAGE_DIALOG:TERMINATE_TEXT");
        return true;
    }
    if (inRoom && !IPVPAPI::Instance().IsEnabled()) {
        ShowMessageDialog(kNetworkErrorDialog, "NETWORK_ERROR:HEADER", "PVP_MESSAGE_FLOATY_TEXT:CONNECTION_ERROR");
        return true;
    }
    // A player in the room without a backend was already caught above, so from here the pending
    // notice appears only when the backend is up but the match is not ready to end.
    if (CheckForMatchEnd()) {
        return true;
    }
    if (!IPVPAPI::Instance().IsEnabled()) {
        if (!Locate<WebSocketManager>().IsConnected()) {
            Locate<WebSocketManager>().ReconnectIfNeeded(false);
        }
        return false;
    }
    if (!record) {
        return false;
    }
    const Ptr<PVPEventMessage> event = ActiveEvent();
    // After a season's end the dialog waits until no match is active and the global leaderboard is
    // fresh as of that end. A stale board is refreshed and a later poll tries again. In other
    // cases shouldShowSeasonReset alone decides.
    if (IsPendingReset(event) && !velmora::IsActive(match)) {
        if (!IPVPAPI::Instance().IsLeaderboardFresh(PVPLeaderboardType::Global, GetEndTime(event))) {
            RefreshLeaderboard(false, false, PVPLeaderboardType::Global, nullptr);
            return false;
        }
        if (!RewardsNeedToBeClaimed(event, ScheduledEvent(), record) && !record->shouldShowSeasonReset) {
            return false;
        }
    } else if (!record->shouldShowSeasonReset) {
        return false;
    }
    PVPRewardMeterView::Present(0, false, [](Ref<PVPRewardMeterView>) { RefreshHome(); }, false);
    return true;
}

// Also serves as the regular passive refresh of match and leaderboard. After that it offers at
// most one dialog: the warning that time is short, or the intro of the day's match.
bool PVPManager::ShowLowPriorityDialog() {
    const Ptr<UserPVPEventMessage> record = UserEvent();
    if (!record) {
        return false;
    }
    if (!IPVPAPI::Instance().IsEnabled()) {
        if (!Locate<WebSocketManager>().IsConnected()) {
            Locate<WebSocketManager>().ReconnectIfNeeded(false);
        }
        return false;
    }
    RefreshMatch(true, false, nullptr);
    RefreshLeaderboard(true, false, PVPLeaderboardType::Global, nullptr);
    const Ptr<PVPEventMessage> event = ActiveEvent();
    // Read after the refresh, in case that has already put a new match into the record.
    const Ptr<UserPVPMatchMessage> match = record->match;
    const int64_t left = TimeRemaining(match);
    const bool open = velmora::IsActive(event);
    if (open && velmora::IsActive(match) && !match->shownTimeWarning && left > kTimeWarningFloor &&
        left <= kMatchEndingSoon) {
        // Stored on the match, so the warning comes once for each match and a replacement match
        // can warn again.
        match->shownTimeWarning = true;
        PVPTimeWarningDialogView::Present();
        return true;
    }
    if (!HasCompletedTutorial(Tutorials::PVPIntro) || !open || !IsReadyForNextMatch(match)) {
        return false;
    }
    const Ref<HomeController> home = HomeController::Instance();
    // With day 4 recorded, the intro stays away for the rest of day 4 and may return on day 5.
    if (record->lastDayIntroShown >= DayIndex() || !home || !home->Loaded() || !home->ReadyForAssetDownloads) {
        return false;
    }
    const Ptr<ExpansionMessage> room = ScheduledExpansion();
    if (room && home->Downloads().ExpansionAssetsLoaded(room->id)) {
        // Marked only once the room's assets are loaded. Until then the day stays unmarked and the
        // code below asks for the download, so a later poll can still show the intro.
        record->lastDayIntroShown = DayIndex();
        PVPPopupView::Present();
        return true;
    }
    DownloadScheduledExpansion();
    return false;
}

// Rooms outside PVP are always open. A match's room is open while time is left, shut once the time
// is up but the match is still active, and otherwise open only while the requirements or results
// are showing.
bool PVPManager::CanSwitchToExpansion(int64_t expansionId) const {
    if (!ExpansionMessage::IsPVP(expansionId)) {
        return true;
    }
    const Ptr<UserPVPMatchMessage> match = CurrentMatch();
    if (TimeRemaining(match) > 0) {
        return true;
    }
    if (velmora::IsActive(match)) {
        return false;
    }
    return _showingRequirementsView || _showingResultsView;
}

void PVPManager::OnSwitchToExpansionPrevented(int64_t expansionId) {
    // The wishes that are up already answer the entry; a second copy would pile up behind them.
    if (_showingResultsView || _showingRequirementsView) {
        return;
    }
    // This flag is also what lets the delayed entry below pass CanSwitchToExpansion when no match
    // is running. If the player closes the view before the delay ends, the flag drops and the
    // entry is called off.
    _showingRequirementsView = true;
    PVPRequirementsView::Present(false, [] {
        PVPManager::Instance().SetShowingRequirementsView(false);
        RefreshHome();
    });
    CoroutineHelper::DoAfterDelay(kEnterRoomDelay, [expansionId](bool stopped) {
        PVPManager& manager = PVPManager::Instance();
        // A match whose time ran out keeps its room shut until it is scored: the player stays where they are, under
        // the wishes, rather than being sent at the room again.
        if (stopped || !manager.CanSwitchToExpansion(expansionId)) {
            return;
        }
        manager.State()->expansionId = expansionId;
        if (const Ref<HomeController> home = HomeController::Instance()) {
            // Building the match's room makes the other features forget theirs, so the room is kept here.
            const int64_t left = home->ActiveExpansionID();
            // Leaving one match room for another stores 0, so a match's room is not remembered as
            // the room the player came from.
            manager._roomLeftForBrief = ExpansionMessage::IsPVP(left) ? 0 : left;
            home->SwitchToExpansion(expansionId, true, nullptr, false, nullptr, false);
        }
    });
}

// Inside the match's room the HUD shows only while the match is active; elsewhere it shows unless
// the requirements or results are up. Without an event nothing is held back.
bool PVPManager::CanShowHUDOrCTA() const {
    if (!ActiveEvent()) {
        return true;
    }
    if (_showingRequirementsView || _showingResultsView) {
        return false;
    }
    return !InPVPRoom() || velmora::IsActive(CurrentMatch());
}

void PVPManager::OnOpponentAvatarPressed() {
    const Ptr<UserPVPMatchMessage> match = CurrentMatch();
    // Also covers a missing match, which the code below would dereference.
    if (!velmora::IsActive(match)) {
        return;
    }
    // A match without an opponent's record is played against the one that the game makes up from its seed.
    if (IsFake(match->opponent)) {
        ProfileView::PresentLimitedFake(FakePVPOpponent(*match).AsProfile());
    } else {
        ProfileView::PresentLimited(match->opponent->userId);
    }
}

namespace {

// The registrations below take plain function pointers, so these wrappers look the manager up at
// each call.
bool ShowHighPriority() {
    return PVPManager::Instance().ShowDialogIfNeeded(true);
}

bool ShowLowPriority() {
    return PVPManager::Instance().ShowDialogIfNeeded(false);
}

int MatchPoints() {
    return PVPManager::Instance().Points();
}

int MatchHighestPoints() {
    return PVPManager::Instance().HighestPoints();
}

} // namespace

// The league that the profile's general tab shows for the player.
CONTRIBUTE(LocalProfileFigures, 100, "match points", {.value = &MatchPoints});
CONTRIBUTE(LocalProfileFigures, 200, "match highest points", {.value = &MatchHighestPoints});

// After the tournament's: a match's end and results, a season's last rewards and roll-over, and the day's match.
CONTRIBUTE(HomePopups, 460, "pvp", {.stage = HomePopups::Stage::High, .show = &ShowHighPriority});
// This entry also drives the passive refreshes in ShowLowPriorityDialog, so removing it would stop
// those polls along with the dialogs.
CONTRIBUTE(HomePopups, 1152, "pvp day", {.stage = HomePopups::Stage::Low, .show = &ShowLowPriority});

} // namespace velmora
