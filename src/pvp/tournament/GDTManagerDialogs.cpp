/*
 * Two home popup hooks call ShowDialogIfNeeded, one for urgent matters and one for the rest, and
 * its result says whether something was put up. The urgent pass ends in CheckForCompletionFlow,
 * which closes the expired room, match and round in the saved record, presents the results and,
 * through the view's callback, continues in CompletionFlow. That step leads to the reward view or
 * the tournament dialog and takes the player out of the tournament's room. The
 * showingCompletionFlow flags of the record and the showing flags of the manager keep a later pass
 * from starting a step that is already on screen.
 */
#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/events/Listeners.h"
#include "core/routines/CoroutineHelper.h"
#include "core/threading/GameThreadRunner.h"
#include "engine/core/Format.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/RoomDownloads.h"
#include "hud/HomePopups.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/user/SavedFields.h"
#include "pvp/PVPGates.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTEvents.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTCharacterMessageView.h"
#include "pvp/tournament/views/GDTDayDialogs.h"
#include "pvp/tournament/views/GDTDialogView.h"
#include "pvp/tournament/views/GDTRequirementsView.h"
#include "pvp/tournament/views/GDTResultsView.h"
#include "pvp/tournament/views/GDTRewardViews.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "store/shared/CountdownView.h"
#include "ui/dialogs/MessageViewController.h"

// What the tournament shows on the home screen: the coming-soon dialog, the end of a room, a match and a round with
// their results, the finals reward, the ending-soon warning and the day's popup, and the notices that take the player
// out of a room that can no longer be played.

namespace velmora {

namespace {

// Seconds left in the room at or below which the ending-soon warning is no longer worth showing;
// kMatchEndingSoon is the upper end of the same window.
constexpr int64_t kTimeWarningFloor = 300;
// Seconds between presenting the requirements view and switching to the room behind it.
constexpr float kEnterRoomDelay = 2;
// Width of the daysPlayedFlags mask; day indexes wrap around it.
constexpr int kDayBits = 64;
// Seconds that the coming-soon dialog rests after it was shown, so one upcoming tournament is
// announced about once a day.
constexpr int64_t kComingSoonReminder = 86400;
constexpr int kTopFinish = 999;
constexpr char kResultsPendingHeader[] = "PVP_MESSAGE_DIALOG:RESULTS_PENDING_HEADER";
constexpr char kResultsPendingBody[] = "PVP_MESSAGE_DIALOG:RESULTS_PENDING_BODY";

// Windows and reminders here are measured against the server's clock, so all comparisons in this
// code must use this and not the device's time.
int64_t Now() {
    return TimeUtils::ServerTimeNow();
}

void RefreshHome() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
}

std::string Localized(const std::string& key) {
    return Locate<LocalizationManager>().GetStringForKey(key);
}

/// The tournament of the saved record, whether or not its window still runs.
Ptr<GDTEventMessage> EventOf(const Ptr<UserGDTEventMessage>& record) {
    // Searches the whole schedule instead of asking for the active tournament, because a finals
    // reward can still be owed after the window closed. The result is null for a null record and
    // for a tournament that the schedule no longer lists.
    for (const Ptr<GDTEventMessage>& event : GDTManager::Instance().Events()) {
        if (record && event && event->gdtEventId == record->gdtEventId) {
            return event;
        }
    }
    return nullptr;
}

// Round indexes start at 0, so with four rounds in the table index 3 is the finals. A missing
// round counts as index 0.
bool IsFinals(const Ptr<UserGDTRoundMessage>& round) {
    return (round ? round->roundIndex : 0) + 1 == GDTRoundInfos::RoundCount();
}

/// The finals round and match whose rank earned a reward that was never taken, as after a restart during its results.
std::pair<Ptr<UserGDTRoundMessage>, Ptr<UserGDTMatchMessage>>
UnclaimedFinalsMatch(const Ptr<UserGDTEventMessage>& record) {
    // An empty round table gives -1 here, which the next check turns into no match.
    const int finals = GDTRoundInfos::RoundCount() - 1;
    if (!record || record->rewardsClaimed || finals < 0) {
        return {};
    }
    for (const Ptr<UserGDTRoundMessage>& round : record->rounds) {
        // A decided finals round was closed once its window had passed; its times went with the tournament's window.
        if (!round || round->roundIndex != finals || round->showingCompletionFlow || !round->completed) {
            continue;
        }
        // Only the two upper brackets pay finals rewards, so any other bracket ends the search at
        // once.
        const GDTBracket bracket = GetBracket(round);
        if (bracket != GDTBracket::Primary && bracket != GDTBracket::Secondary) {
            return {};
        }
        // The first decided match with a real rank and a non-empty reward list wins. A rank below
        // 1 means that no place is known, and a rank past the schedule's last key gives an empty
        // list.
        for (const Ptr<UserGDTMatchMessage>& match : round->matches) {
            if (match && GetState(match) == GDTMatchState::Completed && match->rank >= 1 &&
                !GDTManager::RewardsForRank(EventOf(record), bracket, match->rank).empty()) {
                return {round, match};
            }
        }
    }
    return {};
}

} // namespace

// Takes localization keys, not texts, and resolves both before handing them to the notice. The
// confirmed action runs on the positive button.
void GDTManager::ShowMessageDialog(const std::string& templatePath, const std::string& headerKey,
                                   const std::string& messageKey, Action<> confirmed) {
    _leaveNotice.Present({.header = Localized(headerKey),
                          .message = Localized(messageKey),
                          .prefabName = templatePath,
                          .confirmPositive = confirmed,
                          .autoAssignAndroidBackButton = true});
}

// Returns the player to their own active room. The tournament room is cleared from the state
// first, so even when the own room cannot be opened, or there is no home to switch, the record no
// longer places the player in the tournament.
void GDTManager::LeaveExpansion() {
    State()->expansionId = 0;
    const int64_t own = UserRooms().ActiveExpansionID();
    // The switch needs a room that the player has, so one that is missing is added first; when
    // that fails there is nothing to switch to.
    if (!UserRooms().HasExpansion(own) && !UserRooms().Expand(own, true)) {
        return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return;
    }
    home->Conversations().QueueCellPreConversation(own);
    home->SwitchToExpansion(own, false, nullptr, false, nullptr, true);
}

// False means that the player is in no tournament room and nothing happened, which callers pass on
// as "no dialog shown". With a dialog, the room is left only when the player confirms, so until
// then the state still names the room and another call returns true again. Without a dialog the
// room is left at once and the keys are unused.
bool GDTManager::LeaveExpansionIfNeeded(bool showDialog, bool isNetworkError, const std::string& headerKey,
                                        const std::string& messageKey) {
    const int64_t room = State()->expansionId;
    if (room <= 0 || !ExpansionMessage::IsGDT(room)) {
        return false;
    }
    if (!showDialog) {
        LeaveExpansion();
        return true;
    }
    ShowMessageDialog(isNetworkError ? kNetworkErrorDialog : kMessageDialogPrefab, headerKey, messageKey,
                      [] { GDTManager::Instance().LeaveExpansion(); });
    return true;
}

void GDTManager::ShowComingSoonDialog(int64_t startTime) {
    CountdownView::Present(
        kComingSoonPrefab, startTime,
        [](int seconds) {
            // Run with the seconds still left, so the label is built anew for each value that the
            // countdown passes in.
            return Concat(Localized("LTE:STARTS_IN"), " ",
                          TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(seconds));
        },
        nullptr);
}

// Works on the saved record alone and needs no active tournament, so it also covers a reward whose
// tournament has ended.
bool GDTManager::OfferUnclaimedFinalsReward() {
    const Ptr<AppStateMessage> state = App::State();
    if (_showingResultsView || _showingRewardView || !state || !state->user) {
        return false;
    }
    // Read directly and not through UserEvent, which replaces the record when a newer tournament
    // is active and would drop the unclaimed reward with it.
    const Ptr<UserGDTEventMessage> record = kSavedGDT.Of(state->user);
    const auto [round, match] = UnclaimedFinalsMatch(record);
    if (!match) {
        return false;
    }
    PresentRewardView(EventOf(record), record, round, match, nullptr);
    return true;
}

// Marks the reward view as showing until it is dismissed, which stops OfferUnclaimedFinalsReward
// from putting a second one on top. The mark is cleared before the dismissed action runs, and that
// action may be null, as it is for an offered reward.
void GDTManager::PresentRewardView(const Ptr<GDTEventMessage>& event, const Ptr<UserGDTEventMessage>& record,
                                   const Ptr<UserGDTRoundMessage>& round, const Ptr<UserGDTMatchMessage>& match,
                                   Action<> dismissed) {
    _showingRewardView = true;
    GDTRewardView::Present(event, record, round, match, false, [dismissed] {
        GDTManager::Instance()._showingRewardView = false;
        dismissed.InvokeIfSet();
    });
}

// With highPriority set it settles what must come first: an unclaimed reward, a room that cannot
// go on, and the end of a room, match or round. Without it come the refreshes, the ending-soon
// warning and the day's popup. With no active tournament both passes do the same: leave a leftover
// room, else announce the next tournament.
bool GDTManager::ShowDialogIfNeeded(bool highPriority) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!App::Context() || !PVPGates::IsGDTEnabled() || !home || !home->GetHomeCamera()) {
        return false;
    }
    // Must stay ahead of the UserEvent call below, since that call may swap the record that holds
    // the unclaimed reward for a new one.
    if (highPriority && OfferUnclaimedFinalsReward()) {
        return true;
    }
    const Ptr<GDTEventMessage> event = ActiveEvent();
    if (!event) {
        if (LeaveExpansionIfNeeded(true, false, kResultsPendingHeader, kResultsPendingBody)) {
            return true;
        }
        const Ptr<GDTStateMessage> state = State();
        const int64_t now = Now();
        if (now < state->nextUpcomingReminder) {
            return false;
        }
        for (const Ptr<GDTEventMessage>& coming : Events()) {
            // A missing entry gives 0 and is skipped like a tournament that has already started.
            // One that starts in 200000 seconds is announced; one that starts in exactly 259200,
            // three days, is not yet.
            const int64_t ahead = coming ? StartTime(coming) - now : 0;
            if (ahead > 0 && ahead < kEventComingSoonThreshold) {
                // Set before the dialog is presented, so the passes of the next day return early
                // above and do not bring it back.
                state->nextUpcomingReminder = now + kComingSoonReminder;
                ShowComingSoonDialog(StartTime(coming));
                return true;
            }
        }
        return false;
    }
    const Ptr<UserGDTEventMessage> record = UserEvent();
    const auto [round, match, room] = CurrentMessages(record);
    if (highPriority) {
        // These three checks return whatever leaving gives, even false, so the completion flow
        // below never runs for a match that is unsupported or errored, or while the backend
        // interface is disabled.
        if (!IsSupported(match)) {
            return LeaveExpansionIfNeeded(true, false, "UPGRADE:DEVICE_NOT_SUPPORT_HEADER",
                                          "UPGRADE:DEVICE_NOT_SUPPORT_BODY");
        }
        if (IsErrored(match)) {
            return LeaveExpansionIfNeeded(true, false, "MAILBOX:SUPPORT_HEADER", "PVP_MESSAGE_DIALOG:TERMINATE_TEXT");
        }
        if (!IGDTAPI::Instance().IsEnabled()) {
            return LeaveExpansionIfNeeded(true, true, "NETWORK_ERROR:HEADER",
                                          "PVP_MESSAGE_FLOATY_TEXT:CONNECTION_ERROR");
        }
        return CheckForCompletionFlow(event, record, round, match, room);
    }
    if (!record || !IGDTAPI::Instance().IsEnabled()) {
        return false;
    }
    // Neither request has a callback, so nothing here waits for them: the checks below go by what
    // the record holds now, and later passes see what the answers change.
    RefreshMatch(CurrentRequestKey(), true, false, nullptr);
    RefreshLeaderboard(true, false, CurrentMatchKey(), nullptr);
    const int64_t left = TimeRemaining(room);
    // The warning shows once per room, while 301 to 1800 seconds are left: at 1500 it shows, at
    // 300 it does not. The namespace is spelled out because the member IsActive hides the free
    // function of that name.
    if (velmora::IsActive(room) && !room->shownTimeWarning && left > kTimeWarningFloor && left <= kMatchEndingSoon) {
        room->shownTimeWarning = true;
        GDTTimeWarningDialogView::Present();
        return true;
    }
    const int today = DayIndex(event);
    // The popup shows once per tournament day: with lastDayIntroShown at 2 it may show on day 3
    // and then rests until day 4. The day is marked as shown only when the popup is really
    // presented, so a pass that finds the room's assets missing starts their download and leaves
    // the popup to a later pass.
    if (HasCompletedTutorial(Tutorials::GDTIntro) && velmora::IsActive(event) && IsReadyForNextExpansion(record) &&
        record->lastDayIntroShown < today && home->Loaded() && home->ReadyForAssetDownloads) {
        const Ptr<ExpansionMessage> scheduled = ScheduledExpansion();
        if (scheduled && home->Downloads().ExpansionAssetsLoaded(scheduled->id)) {
            record->lastDayIntroShown = today;
            GDTPopupView::Present();
            return true;
        }
        if (_lastAssetsLoadTime < Now()) {
            DownloadScheduledExpansion();
        }
    }
    return false;
}

void GDTManager::DownloadScheduledExpansion() {
    const Ptr<ExpansionMessage> scheduled = ScheduledExpansion();
    const Ref<HomeController> home = HomeController::Instance();
    if (!scheduled || !home) {
        return;
    }
    // Stamped before the download starts; callers compare it with the current time, so passes
    // within the same second do not ask for the assets again.
    _lastAssetsLoadTime = Now();
    home->Downloads().DownloadExpansionAssets(scheduled->id);
}

// Closes what has ended and shows its results, but only once the backend's match and leaderboard
// are recent enough to trust the rank. Until then it takes the player out of the room with the
// results-pending notice, and a later pass tries again. True means that a notice or the results
// were put up.
bool GDTManager::CheckForCompletionFlow(const Ptr<GDTEventMessage>& activeEvent,
                                        const Ptr<UserGDTEventMessage>& userEvent,
                                        const Ptr<UserGDTRoundMessage>& userRound,
                                        const Ptr<UserGDTMatchMessage>& userMatch,
                                        const Ptr<UserGDTExpansionMessage>& userExpansion) {
    // The table is looked up by the day index of the record, not of the active tournament. A
    // non-null tableRound implies a non-null tableMatch, which is why only the round is checked
    // before both are used below.
    const GDTMatchInfo* tableMatch = GDTRoundInfos::GetMatchInfoForDayIndex(DayIndex(userEvent));
    const GDTRoundInfo* tableRound = tableMatch ? GDTRoundInfos::Round(tableMatch->RoundIndex) : nullptr;
    if (!userEvent || !userRound || !tableRound) {
        return LeaveExpansionIfNeeded(true, false, kResultsPendingHeader, kResultsPendingBody);
    }
    // The key under which the backend's data is asked for. The match's own round and match index
    // win over the table's, and -1 stands for a match id that is not known.
    const GDTMatchKey slot{userEvent->gdtEventId, userMatch ? userMatch->roundIndex : tableRound->RoundIndex,
                           userMatch ? userMatch->matchIndex : tableMatch->MatchIndex, int(GetBracket(userRound)),
                           userMatch ? userMatch->matchId : -1};
    int64_t end = 0;
    bool ready = false;
    bool closing = true;
    // The innermost part whose results are not yet showing decides: the room, else the match, else
    // the round. Only that part's end time and readiness count. When all of them are already
    // showing there is nothing to close.
    if (userExpansion && !userExpansion->showingCompletionFlow) {
        end = EndTime(userExpansion);
        ready = IsExpiredAndReadyToEnd(userExpansion);
    } else if (userMatch && !userMatch->showingCompletionFlow) {
        end = EndTime(userMatch);
        ready = IsExpiredAndReadyToEnd(userMatch);
    } else if (!userRound->showingCompletionFlow) {
        end = EndTime(userRound);
        ready = IsExpiredAndReadyToEnd(userRound);
    } else {
        closing = false;
    }
    if (!closing || !ready) {
        // Not ready to close: a player without a running room is sent out to wait for the results,
        // while one whose room still runs plays on undisturbed.
        if (!userExpansion || IsExpired(userExpansion)) {
            return LeaveExpansionIfNeeded(true, false, kResultsPendingHeader, kResultsPendingBody);
        }
        return false;
    }
    if (userMatch) {
        IGDTAPI& api = IGDTAPI::Instance();
        // Data counts as final only from the downtime after the end: a room that ends at 10000
        // needs a match and leaderboard fetched for 10300 or later, so that late scores are in.
        const int64_t freshFrom = end + kExpansionDowntime;
        const bool boardFresh = api.IsLeaderboardFresh(slot, freshFrom);
        // Started before the match check can return, so a pass that finds both outdated requests
        // both, and the next one does not have to wait for them one after the other.
        if (!boardFresh) {
            RefreshLeaderboard(false, false, slot, nullptr);
        }
        if (!api.IsMatchFresh(slot, freshFrom)) {
            RefreshMatch({slot.gdtEventId, slot.roundIndex, slot.matchIndex, slot.bracket}, false, false, nullptr);
            return LeaveExpansionIfNeeded(true, false, kResultsPendingHeader, kResultsPendingBody);
        }
        if (!boardFresh) {
            return LeaveExpansionIfNeeded(true, false, kResultsPendingHeader, kResultsPendingBody);
        }
    }
    // All three are marked together, before the view is presented, so that the next pass finds
    // nothing left to close. CompletionFlow clears them again.
    if (userExpansion) {
        userExpansion->showingCompletionFlow = true;
    }
    if (userMatch) {
        userMatch->showingCompletionFlow = true;
    }
    userRound->showingCompletionFlow = true;
    _showingResultsView = true;
    SetState(userExpansion, GDTExpansionState::Completed);
    // A day's room can end while its match goes on; then only the room is completed here and no
    // one advances. With howManyAdvance at 10, rank 10 advances and completes the round early,
    // while rank 11 or an unknown rank of 0 does not.
    if (IsExpired(tableMatch) && userMatch) {
        SetState(userMatch, GDTMatchState::Completed);
        if (userMatch->rank >= 1 && userMatch->rank <= tableMatch->howManyAdvance) {
            userMatch->advanced = true;
            userRound->completed = true;
        }
    }
    if (IsExpired(tableRound)) {
        userRound->completed = true;
    }
    bool stoppedAtSecondary = false;
    // Adds a completed round for each expired round that the player never entered, so that the
    // record's rounds line up with the table. The size is read anew on each turn because the loop
    // itself adds to the list: with one round saved, index 0 is skipped, index 1 is added, and
    // index 2 is then the next one missing.
    for (const GDTRoundInfo& info : GDTRoundInfos::RoundInfos()) {
        if (info.RoundIndex < std::ssize(userEvent->rounds) || !IsExpired(&info)) {
            continue;
        }
        const Ptr<UserGDTRoundMessage> last = userEvent->rounds.empty() ? nullptr : userEvent->rounds.back();
        const bool advanced = last && std::ranges::any_of(last->matches, [](const Ptr<UserGDTMatchMessage>& match) {
                                  return IsMatched(match) && match->advanced;
                              });
        auto filler = New<UserGDTRoundMessage>();
        filler->roundIndex = info.RoundIndex;
        filler->completed = true;
        // With no earlier round the player starts in the Primary bracket. After a round that was
        // advanced from, the bracket stays; otherwise it moves one step down, at most to value 3.
        // An added round has no matches, so a second missed round in a row moves the player down
        // again.
        filler->bracket = !last      ? GDTBracket::Primary
                          : advanced ? last->bracket
                                     : static_cast<GDTBracket>(std::min(int(last->bracket) + 1, 3));
        userEvent->rounds.push_back(filler);
        if (filler->bracket == GDTBracket::Secondary) {
            // The filling stops at this bracket, and the results view is then given no match and
            // no room, since its news is the change of bracket.
            stoppedAtSecondary = true;
            break;
        }
    }
    DataUpdated().Invoke();
    RefreshHome();
    // Sent after the states, the advance and the added rounds are settled, so the event reports
    // the outcome and not the state before it.
    TrackCompletion(userEvent, userRound, userMatch, userExpansion, slot);
    if (_lastAssetsLoadTime < Now() && ScheduledExpansion()) {
        DownloadScheduledExpansion();
    }
    // The view's callback goes through the game thread, because CompletionFlow changes the record
    // and presents further views.
    GDTResultsView::Present(activeEvent, userEvent, userRound, stoppedAtSecondary ? nullptr : userMatch,
                            stoppedAtSecondary ? nullptr : userExpansion,
                            [] { GameThreadRunner::RunOnGameThread([] { GDTManager::Instance().CompletionFlow(); }); });
    return _showingResultsView;
}

// The numbers given to Set are the positions of the event's fields, so they must keep their
// meaning when fields are added. Positions 10 to 13 and 25 are set only with a match, and 14 to 17
// only with a room; without a room the score fields carry a default score.
void GDTManager::TrackCompletion(const Ptr<UserGDTEventMessage>& userEvent, const Ptr<UserGDTRoundMessage>& round,
                                 const Ptr<UserGDTMatchMessage>& match, const Ptr<UserGDTExpansionMessage>& room,
                                 const GDTMatchKey& slot) const {
    const GDTBracket bracket = GetBracket(round);
    const PVPScore score = room ? GetPlayerScore(room, bracket) : PVPScore();
    ClientEventData data(userEvent->gdtEventId, slot.roundIndex, slot.matchIndex, int(bracket), slot.matchId,
                         DayIndex(ActiveEvent()), DayIndex(userEvent), AppConfig::VERSION(), PlayerLevel());
    if (match) {
        data.Set(10, int(match->matchState))
            .Set(11, match->version)
            .Set(12, match->lastUpdatedClient)
            .Set(13, match->lastUpdatedServer);
    }
    if (room) {
        data.Set(14, room->startingLevel)
            .Set(15, room->expansionId)
            .Set(16, room->currencyEarned)
            .Set(17, room->currency);
    }
    data.Set(18, score.numRequiredCompleted)
        .Set(19, score.numOptionalCompleted)
        .Set(20, score.numCurrencySpentOnRequired)
        .Set(21, score.numCurrencySpentOnOptional)
        .Set(22, score.TotalScore())
        .Set(23, GetMatchScore(match, bracket))
        .Set(24, match && match->advanced ? "1" : "0");
    if (match) {
        data.Set(25, match->rank);
    }
    Locate<Tracker>().AddClientEvent("gdtMatch", data);
}

// Any of the three may be null, as after a round that was played without a match or room; the loop
// passes over those.
void GDTManager::ClearCompletionFlags(const Ptr<UserGDTRoundMessage>& round, const Ptr<UserGDTMatchMessage>& match,
                                      const Ptr<UserGDTExpansionMessage>& room) {
    for (bool* flag : {round ? &round->showingCompletionFlow : nullptr, match ? &match->showingCompletionFlow : nullptr,
                       room ? &room->showingCompletionFlow : nullptr}) {
        if (flag) {
            *flag = false;
        }
    }
}

// Runs when the results view is done. The rewards and the expiry are read before any flag is
// cleared, and the branches below depend on them: finals with a reward, finals without one, and an
// earlier round or a round that still runs.
void GDTManager::CompletionFlow() {
    const Ptr<GDTEventMessage> event = ActiveEvent();
    const Ptr<UserGDTEventMessage> record = UserEvent();
    const auto [round, match, room] = CurrentMessages(record);
    const std::vector<Ptr<RewardItemMessage>> rewards = GetRewards(event, record, match);
    const bool expired = IsExpired(round);
    // A place that pays is counted with its reward, in the claim's one write: the reward view that comes next may be
    // left by a kill, and is offered again without this flow.
    if (expired && rewards.empty() && CountFinish(record, round, match)) {
        Locate<AppController>().SaveNow();
    }
    _showingResultsView = false;
    if (IsFinals(round) && expired && !rewards.empty()) {
        // The flags stay set until the reward view is dismissed, which keeps the completion flow
        // from starting again beneath it. The callback holds the messages that were current here,
        // so it clears these even if the current round has changed by then.
        PresentRewardView(event, record, round, match,
                          [round, match, room] { ClearCompletionFlags(round, match, room); });
    } else if (IsFinals(round) && expired) {
        ClearCompletionFlags(round, match, room);
    } else {
        ClearCompletionFlags(round, match, room);
        const GDTRoundState state = GetState(round);
        GDTDialogView::Present(true);
        const bool eliminated = CurrentBracket(record) == GDTBracket::Eliminated;
        // A second view explains a demotion or elimination; a player who keeps their bracket sees
        // the dialog alone.
        if (state == GDTRoundState::Demoted || eliminated) {
            GDTCharacterMessageView::Present(state == GDTRoundState::Demoted, eliminated);
        }
    }
    // The room is left without a notice, since the results have just told the player why. Only
    // when there was no tournament room to leave does the home need its own refresh.
    if (!LeaveExpansionIfNeeded(false, false, "", "")) {
        RefreshHome();
    }
}

// Changes the record without saving it; saving is up to the caller, which must do so when this
// returns true. The statsTracked mark makes a second call for the same record count nothing, so
// both the completion flow and the claim may call it.
bool GDTManager::CountFinish(const Ptr<UserGDTEventMessage>& record, const Ptr<UserGDTRoundMessage>& round,
                             const Ptr<UserGDTMatchMessage>& match) {
    if (!IsFinals(round) || !record || !match || record->statsTracked || match->rank < 1 || match->rank > kTopFinish) {
        return false;
    }
    record->statsTracked = true;
    if (round->bracket == GDTBracket::Secondary) {
        ++record->top1kGoldFinishes;
    } else if (round->bracket == GDTBracket::Primary) {
        ++record->top1kDiamondFinishes;
    }
    Raise(GDTEnded{});
    return true;
}

// Goes by the record's current bracket, unlike ClaimRewards, which takes the bracket of the round
// it is given. An empty list means that nothing is paid, and CompletionFlow chooses its branch by
// that.
std::vector<Ptr<RewardItemMessage>> GDTManager::GetRewards(const Ptr<GDTEventMessage>& activeEvent,
                                                           const Ptr<UserGDTEventMessage>& userEvent,
                                                           const Ptr<UserGDTMatchMessage>& match) const {
    if (!activeEvent || !userEvent || !match) {
        return {};
    }
    const GDTBracket bracket = CurrentBracket(userEvent);
    if (bracket != GDTBracket::Primary && bracket != GDTBracket::Secondary) {
        return {};
    }
    return RewardsForRank(activeEvent, bracket, match->rank);
}

void GDTManager::ClaimRewards(const Ptr<GDTEventMessage>& activeEvent, const Ptr<UserGDTEventMessage>& userEvent,
                              const Ptr<UserGDTRoundMessage>& round, const Ptr<UserGDTMatchMessage>& match) {
    // A second call for the same record stops here, so the rewards are granted once however often
    // the view asks.
    if (!userEvent || userEvent->rewardsClaimed || !match) {
        return;
    }
    const GDTBracket bracket = GetBracket(round);
    const std::vector<Ptr<RewardItemMessage>> rewards = RewardsForRank(activeEvent, bracket, match->rank);
    if (rewards.empty()) {
        return;
    }
    // The flag and the rewards change the saved state together, and are saved at once, so that a save holds both or
    // neither: a kill at the frame of the claim must not keep the flag without the rewards.
    {
        const GameState::SaveHold hold;
        userEvent->rewardsClaimed = true;
        CountFinish(userEvent, round, match);
        // The label joins the bracket's number and the rank: bracket value 1 with rank 7 gives
        // GDT_1_7.
        AwardUser(rewards, Format("GDT_{0}_{1}", static_cast<int>(bracket), match->rank), true);
    }
    // Outside the braces on purpose: the hold has ended by now, so this save writes the flag, the
    // counted finish and the rewards together.
    Locate<AppController>().SaveNow();
    DataUpdated().Invoke();
}

// Shows the requirements first and enters the room two seconds later behind them. While the
// results are showing it does nothing, so the two views do not compete.
void GDTManager::OnSwitchToExpansionPrevented(int64_t expansionId) {
    if (_showingResultsView) {
        return;
    }
    _showingRequirementsView = true;
    GDTRequirementsView::Present(false, [expansionId] {
        GDTManager& manager = GDTManager::Instance();
        manager.SetShowingRequirementsView(false);
        // Closed before the room was entered behind it, the player is still in the room they were in, and not in the
        // tournament's: kept, the home would take them for a player in a room that had ended.
        const Ref<HomeController> home = HomeController::Instance();
        // Closed after one second, the room was never set in the state and nothing needs undoing.
        // Closed after the delayed switch was asked for but before the home made the room active,
        // the state names a room the player is not in, and is reset.
        if (manager.State()->expansionId == expansionId && home && home->ActiveExpansionID() != expansionId) {
            manager.State()->expansionId = 0;
        }
        RefreshHome();
    });
    // The room builds behind the brief. Once the brief is closed the player has chosen to stay where they were: the
    // switch would be stopped again and bring the brief back, as often as it was closed.
    CoroutineHelper::DoAfterDelay(kEnterRoomDelay, [expansionId](bool stopped) {
        if (stopped || !GDTManager::Instance().ShowingRequirementsView()) {
            return;
        }
        // Set before the switch, so that the state already names the room while the home moves to
        // it.
        GDTManager::Instance().State()->expansionId = expansionId;
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->SwitchToExpansion(expansionId, true, nullptr, false, nullptr, false);
        }
    });
}

// Only a pending room is started, so a repeated call returns false and the day is not counted
// twice.
bool GDTManager::StartCurrentExpansion() {
    const Ptr<UserGDTEventMessage> record = UserEvent();
    const Ptr<UserGDTExpansionMessage> room = velmora::CurrentExpansion(record);
    if (!IsPending(room)) {
        return false;
    }
    SetState(room, GDTExpansionState::Active);
    ++record->daysPlayed;
    // Day 3 sets bit 3, adding 8 to the mask; day 64 wraps to bit 0. The 1 must be 64 bits wide,
    // since shifting a plain int by 32 or more is undefined.
    record->daysPlayedFlags |= uint64_t(1) << (DayIndex(ActiveEvent()) % kDayBits);
    DataUpdated().Invoke();
    return true;
}

namespace {

bool ShowHighPriority() {
    return GDTManager::Instance().ShowDialogIfNeeded(true);
}

bool ShowLowPriority() {
    return GDTManager::Instance().ShowDialogIfNeeded(false);
}

} // namespace

// One method serves both stages: the end of a room and unclaimed rewards are settled in the high
// stage, while reminders and the day's popup wait for the low one.
CONTRIBUTE(HomePopups, 450, "tournament", {.stage = HomePopups::Stage::High, .show = &ShowHighPriority});
CONTRIBUTE(HomePopups, 1150, "tournament day", {.stage = HomePopups::Stage::Low, .show = &ShowLowPriority});

} // namespace velmora
