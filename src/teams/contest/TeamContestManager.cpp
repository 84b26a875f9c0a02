/*
 * Keeps the player's current team contest and the stats of past ones, and carries a level attempt
 * from its start to the backend's answer. Reload fetches the contest, a periodic check renews it,
 * and pushed updates alter it in between; Updated tells the views after these changes. The attempt
 * lives in the app state, where the start of a level writes it and a sending routine clears it
 * once the result is settled. The rest answers questions about members, nudges and rewards, and
 * decides which contest dialog is due at home.
 */
#include "teams/contest/TeamContestManager.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/routines/CallbackAdapter.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/levels/PuzzleManager.h"
#include "home/HomeDialogs.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "puzzle/control/GameController.h"
#include "rewards/Rewards.h"
#include "services/device/DeviceUtils.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamGates.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestLevels.h"
#include "teams/contest/TeamContestPopups.h"
#include "teams/contest/TeamContestRecords.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/TeamCentralView.h"
#include "ui/dialogs/MessageViewController.h"

#include <array>

namespace velmora {
namespace {

Global<TeamContestManager> instance;

// Indexed by rank minus one, so rank 2 earns 500 coins, or 2 in the new economy. The two tables
// must keep the same length, because RewardCoinsForRank checks the rank against this one alone.
constexpr std::array kRewardCoins = {1000, 500, 300, 200, 100};
constexpr std::array kRewardCoinsNewEconomy = {3, 2, 1, 0, 0};
constexpr int kFirstPlaceGems = 25;
constexpr float kMinRetryDelay = 1;
constexpr float kMaxRetryDelay = 10;
constexpr int kVersionPosition = 30;
/// The backend's final refusals begin with it; every other failure is the device's and is tried again.
constexpr char kRefusalMark = '1';

// Returns a reference, so assigning to it replaces or clears the attempt in the app state itself.
Ptr<ActiveTeamContestLevelAttempt>& SavedAttempt() {
    return App::State()->activeTeamContestAttempt;
}

bool InEditorDebugMode() {
    return DeveloperSettings::DEBUG_EDITOR_MODE();
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}

/// Sends the saved attempt's result until the backend has it or refuses it for good. The backend pushes the
/// attempt's end to the team's sockets as it takes the result; a result that got through only after failures, or
/// without a socket, may have had its push lost with the connection, so the contest is fetched again once it is taken.
Routine SendLevelCompleteResult() {
    // Becomes true after the first failure that is not a refusal, and then forces the reload once
    // a later try succeeds.
    bool late = false;
    while (true) {
        // Read anew on each pass, since the attempt may be cleared during a wait, for instance
        // when the contest ends; the routine then stops without sending.
        const Ptr<ActiveTeamContestLevelAttempt> attempt = SavedAttempt();
        if (!attempt) {
            co_return;
        }
        // A new adapter for each try keeps a late answer to an earlier try from settling this one.
        const auto adapter = New<CallbackAdapter>(TeamContestManager::kResultTimeout);
        const std::string action = attempt->won ? "win" : "fail";
        TeamContestAPI::Instance().Update(
            attempt->contestId, attempt->index, action, Concat(attempt->gemsUsed), "", "",
            attempt->abandoned ? "abandoned" : "", [adapter] { adapter->OnSuccess(); },
            [adapter](std::string error) { adapter->OnFailure(std::move(error)); });
        co_yield adapter;
        if (adapter->Success()) {
            if (late || !Locate<WebSocketManager>().IsConnected()) {
                // Cleared before the reload, because Reload can reach EndActiveGameIfAny at once
                // when the player has no team, and a saved attempt would let it announce the end
                // of a game whose result is already in.
                SavedAttempt() = nullptr;
                TeamContestManager::Instance().Reload();
            }
            break;
        }
        const std::string error = adapter->ErrorString();
        // A text such as "1 closed" is final, while "-1 offline" leads to another try. There is no
        // limit on the tries; the random wait of 1 to 10 seconds spreads out devices that failed
        // together.
        if (!error.starts_with(kRefusalMark)) {
            late = true;
            co_yield WaitForSecondsRealtime(Random::Shared().Range(kMinRetryDelay, kMaxRetryDelay));
            continue;
        }
        // A refused result is reported and then dropped, since sending it again would meet the
        // same refusal.
        ClientEventData event(action, error, attempt->contestId, attempt->index, Flag(attempt->abandoned));
        Locate<Tracker>().AddClientEvent("contest_error", event.Set(kVersionPosition, AppConfig::VERSION()));
        Log::Error(error);
        Breadcrumbs::ReportError(Format("TeamContestManager: SendLevelComplete failed {0} {1} {2} {3} {4}", error,
                                        action, attempt->contestId, attempt->index,
                                        attempt->abandoned ? "True" : "False"));
        break;
    }
    // Reached after success and after refusal alike; from here HandleAbandonedGame finds nothing
    // to send.
    SavedAttempt() = nullptr;
}

// Waits before the first check, as the routine is started from a Reload that has just asked for
// the contest.
Routine PeriodicCheck() {
    while (true) {
        co_yield WaitForSecondsRealtime(TeamContestManager::kCheckInterval);
        TeamContestManager::Instance().CheckNow();
    }
}

/// The game in play, when it is a contest level.
Ptr<PuzzleMessage> ContestGameInPlay() {
    // Each controller is checked for existence before it is asked, so this can be called at home
    // or early in the start, when it gives null.
    if (!ApplicationController::IsInstantiated() || !ApplicationController::Instance().IsGameActive() ||
        !GameController::IsInstantiated()) {
        return nullptr;
    }
    Ptr<PuzzleMessage> puzzle = GameController::Instance().Puzzle();
    return puzzle && IsTeamContestLevel(*puzzle) ? puzzle : nullptr;
}

/// The game has chosen, as it started, between the level saved in play and the home, or has no saved level to
/// choose.
bool StartDecided() {
    // Once the initial state is handled, a load under way still counts as undecided, because the
    // saved level may be about to appear. Before that, the absence of a saved puzzle settles the
    // question at once.
    if (ApplicationController::InitialStateHandled()) {
        return !ApplicationController::Instance().isGameLoading();
    }
    return !PuzzleManager::HasSavedPuzzle();
}

/// The first reload may come before the game has brought back the level that a kill left: the attempt of a level that
/// comes back is left to that level, and only one that does not is sent as abandoned.
Routine HandleAbandonedGameOnceStarted() {
    // Looks again each frame, so the attempt is not judged while the saved level may still come
    // back.
    while (!StartDecided()) {
        co_yield NextFrame();
    }
    TeamContestManager& manager = TeamContestManager::Instance();
    const Ptr<ActiveTeamContestLevelAttempt> attempt = SavedAttempt();
    const Ptr<PuzzleMessage> resumed = ContestGameInPlay();
    // Leaves the attempt alone if it is gone, if a result is already being sent, or if the game in
    // play is the same level of the same contest. With an attempt on contest 7, index 3, a resumed
    // game at index 3 keeps it, while no game, or one at index 4, lets it go out as abandoned.
    if (!attempt || manager.UpdatePending() ||
        (resumed && resumed->teamContestID == attempt->contestId && resumed->teamContestIndex == attempt->index)) {
        co_return;
    }
    manager.HandleAbandonedGame();
}

} // namespace

TeamContestManager& TeamContestManager::Instance() {
    return *instance;
}

// During the tutorial the views and questions built on this see a demo contest. Code that must
// deal with the real one, such as OnLevelComplete, TimeoutLevel and CheckNow, reads the field
// directly.
Ptr<TeamContest> TeamContestManager::Current() const {
    if (TeamFtueManager& ftue = TeamFtueManager::Instance(); ftue.IsActive()) {
        return ftue.DemoContest();
    }
    return _current;
}

// The signal comes after the swap, so listeners that call Current while handling it already get
// the new contest.
void TeamContestManager::SetCurrent(Ptr<TeamContest> contest) {
    _current = std::move(contest);
    Updated.Invoke();
}

// True while the sending routine runs, which includes its waits between tries.
bool TeamContestManager::UpdatePending() const {
    return _sending && _sending->IsRunning();
}

void TeamContestManager::CacheStats(const Ptr<TeamContestStatsJson>& stats) {
    if (stats) {
        _cachedStats[stats->id] = stats;
    }
}

// Keeps the order of the team's list and leaves out contests whose stats have not arrived.
// ShowResultDialogIfNeeded relies on that order when it takes the last entry as the newest.
std::vector<Ptr<TeamContestStatsJson>> TeamContestManager::History() const {
    std::vector<Ptr<TeamContestStatsJson>> history;
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team) {
        return history;
    }
    for (const int id : team->contestIds) {
        if (const auto found = _cachedStats.find(id); found != _cachedStats.end() && found->second) {
            history.push_back(found->second);
        }
    }
    return history;
}

// Fetches the contest and any past stats not yet cached, in two separate calls whose answers come
// on later frames. During the tutorial it does nothing, so the demo contest is not disturbed.
void TeamContestManager::Reload() {
    if (TeamFtueManager::Instance().IsActive()) {
        return;
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team) {
        // A player who has left the team loses the contest at once, along with a contest level in
        // play. A contest with id 0 is already the empty state, so it is not replaced again.
        if (_current && _current->Id() != 0) {
            SetCurrent(New<TeamContest>());
            EndActiveGameIfAny(-1);
        }
        return;
    }
    // Stamped when the request goes out, not when it succeeds, so after a failure the periodic
    // check waits a full interval before it asks again.
    _lastFullUpdateTime = TimeUtils::ServerTimeNow();
    TeamContestAPI::Instance().Current(
        [](Ptr<TeamContestDetailJson> detail) {
            TeamContestManager& manager = Instance();
            manager.SetCurrent(New<TeamContest>(std::move(detail)));
            // The level in play depends on a running contest, so a fetched contest in any other
            // state closes it; -1 means whichever level is open.
            if (manager._current->State() != TeamContestState::Active) {
                manager.EndActiveGameIfAny(-1);
            }
            // Comes after the check for an ended contest, which may have cleared the attempt, so
            // that attempt is not sent as abandoned as well.
            manager.FirstReloadDone();
        },
        [](std::string error) { Log::Error(Concat("TeamContestManager: Reload failed ", error)); });
    // Started without waiting for the answer, so the regular check goes on even if this first
    // request fails.
    StartPeriodicCheck();
    std::vector<int> missing;
    for (const int id : team->contestIds) {
        // Stats already in the cache are not asked for again, so a reload of an unchanged team
        // makes no stats call.
        if (!_cachedStats.contains(id)) {
            missing.push_back(id);
        }
    }
    if (missing.empty()) {
        return;
    }
    TeamContestAPI::Instance().Stats(
        missing,
        [](std::vector<Ptr<TeamContestStatsJson>> stats) {
            for (const Ptr<TeamContestStatsJson>& entry : stats) {
                Instance().CacheStats(entry);
            }
            // Fired once after the whole batch, so listeners see complete stats and refresh a
            // single time.
            Instance().Updated.Invoke();
        },
        [](std::string error) { Log::Error(Concat("TeamContestManager: Stats failed ", error)); });
}

void TeamContestManager::StartPeriodicCheck() {
    // Reload calls this each time it has a team; the test keeps a second loop from starting beside
    // the first.
    if (!_periodicCheck) {
        _periodicCheck = CoroutineHelper::StartCoroutine(PeriodicCheck());
    }
}

void TeamContestManager::CheckNow() {
    // A due reload replaces the time-out check for this round, since the fetched contest will
    // supersede the one held now.
    if (TimeUtils::ServerTimeNow() - _lastFullUpdateTime > kReloadInterval) {
        Reload();
        return;
    }
    if (_current && _current->State() == TeamContestState::Active) {
        _current->CheckTimeouts();
    }
}

// Later reloads pass here too, but the search for an abandoned game runs once per session; a later
// attempt belongs to a level started in this session.
void TeamContestManager::FirstReloadDone() {
    if (_abandonedGameHandled) {
        return;
    }
    _abandonedGameHandled = true;
    CoroutineHelper::StartCoroutine(HandleAbandonedGameOnceStarted());
}

// A player who may not start a contest for the team is turned away silently. No success is awaited
// here, and a failure is only logged.
void TeamContestManager::Enroll() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (team && CanStartContest(*team)) {
        TeamContestAPI::Instance().Enroll(
            [](std::string error) { Log::Error(Concat("TeamContestManager: Enroll failed ", error)); });
    }
}

void TeamContestManager::CancelEnroll() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (team && CanStartContest(*team)) {
        TeamContestAPI::Instance().CancelEnroll(
            [](std::string error) { Log::Error(Concat("TeamContestManager: CancelEnroll failed ", error)); });
    }
}

// Applies the whole batch before a single signal, so listeners do not see it half done. In the
// tutorial the updates go to the demo contest, as Current decides.
void TeamContestManager::HandleAsyncLevelUpdates(const std::vector<TeamContestAsyncLevelUpdateMessage>& updates) {
    if (const Ptr<TeamContest> contest = Current()) {
        contest->HandleAsyncLevelUpdates(updates);
        Updated.Invoke();
    }
}

void TeamContestManager::HandleAsyncTeamUpdates(const std::vector<TeamContestAsyncTeamUpdateMessage>& updates) {
    if (const Ptr<TeamContest> contest = Current()) {
        contest->HandleAsyncTeamUpdates(updates);
        Updated.Invoke();
    }
}

// Opens the level's start popup, not the level itself, and does nothing without a team, a
// remaining attempt or a puzzle at that index.
void TeamContestManager::PlayLevel(int index) {
    const Ptr<TeamContest> contest = Current();
    if (!contest || !PlayerTeam::Team() || contest->GetMyRemainingAttempts() <= 0) {
        return;
    }
    if (const Ptr<PuzzleMessage> puzzle = contest->GetPuzzle(index)) {
        TeamContestPopups::PresentLevelStart(puzzle);
    }
}

// Saving the attempt at the start is what lets the next run find a level cut short by a kill. The
// start time also limits how long the level may be resumed.
void TeamContestManager::OnLevelStart(const PuzzleMessage& puzzle) {
    auto attempt = New<ActiveTeamContestLevelAttempt>();
    attempt->contestId = puzzle.teamContestID;
    attempt->index = puzzle.teamContestIndex;
    attempt->startTime = TimeUtils::ServerTimeNow();
    SavedAttempt() = attempt;
}

void TeamContestManager::OnLevelComplete(const PuzzleMessage& puzzle, bool won, int gemsUsed) {
    // If the contest was replaced while the level was played, the result has nowhere to count, so
    // the attempt is dropped unsent.
    if (!_current || _current->Id() != puzzle.teamContestID) {
        SavedAttempt() = nullptr;
        return;
    }
    // The attempt may be missing because EndActiveGameIfAny cleared it; then no result goes out,
    // but the way back to the contest is still queued.
    if (const Ptr<ActiveTeamContestLevelAttempt> attempt = SavedAttempt()) {
        attempt->gemsUsed = gemsUsed;
        attempt->won = won;
        StartSending(true);
    }
    if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
        dialogs->QueuedShowPopupAction = [] { TeamCentralView::Present(TeamCentralTab::Contest); };
    }
}

// Stopping the running sender keeps two routines from reporting the same saved attempt. The
// abandoned path passes false, as its caller has already made sure that nothing is being sent.
void TeamContestManager::StartSending(bool stopRunning) {
    if (stopRunning && _sending) {
        _sending->Stop();
    }
    _sending = CoroutineHelper::StartCoroutine(SendLevelCompleteResult());
}

void TeamContestManager::HandleAbandonedGame() {
    if (InEditorDebugMode()) {
        return;
    }
    // Marks the attempt before sending, so the backend gets "abandoned" along with the result.
    if (const Ptr<ActiveTeamContestLevelAttempt> attempt = SavedAttempt()) {
        attempt->abandoned = true;
        StartSending(false);
    }
}

// Closes a contest level in play whose contest or level is over. A negative index matches
// whichever level is open; with index 3, a game at index 2 is left running.
void TeamContestManager::EndActiveGameIfAny(int index) {
    if (InEditorDebugMode()) {
        return;
    }
    Log::Info(Concat("EndActiveGameIfAny: ", index));
    const Ptr<PuzzleMessage> game = ContestGameInPlay();
    if (!game || (index >= 0 && game->teamContestIndex != index) || !SavedAttempt()) {
        return;
    }
    // Cleared before the message, so the forced end of the game finds no attempt and sends no
    // result, and a second call returns before showing another message.
    SavedAttempt() = nullptr;
    MessageViewController::Present({.header = Localize("TEAM_CONTEST_IN_GAME:CONTEST_END_HEADER"),
                                    .message = Localize("TEAM_CONTEST_IN_GAME:CONTEST_END"),
                                    .confirmPositive =
                                        [] {
                                            // Checked again here because the player may confirm
                                            // much later, when the game could already be gone.
                                            if (GameController::IsInstantiated()) {
                                                GameController::Instance().EndGameImmediately();
                                            }
                                        },
                                    .showCloseButton = false,
                                    .autoAssignAndroidBackButton = true});
}

// Reports a level whose time ran out. The contest here is not changed by the call itself, and a
// failure is logged without another try.
void TeamContestManager::TimeoutLevel(int index) {
    if (!_current || !PlayerTeam::Team()) {
        return;
    }
    TeamContestAPI::Instance().Update(_current->Id(), index, "timeout", "", "", "", "", nullptr, [](std::string error) {
        Log::Error(Concat("TeamContestManager: TimeoutLevel failed ", error));
    });
}

void TeamContestManager::EndContest() {
    if (_current && _current->State() == TeamContestState::Active) {
        // The action concerns the whole contest, so 0 merely fills the place of the level index.
        TeamContestAPI::Instance().Update(_current->Id(), 0, "endContest", "", "", "", "", nullptr, nullptr);
    }
}

bool TeamContestManager::DisableBoostsInTeamContestLevels() {
    return Experiment648_NewPuzzleEngineAndEconomy::DisableBoostsInTeamContestLevels();
}

std::string TeamContestManager::GetCurrentGameBackgroundTexturePath() {
    return Concat(kGameBackgroundTexturePathPrefix, DeviceUtils::IsGamePortraitOrientation() ? "_portrait" : "");
}

int TeamContestManager::GetPendingFlagsForLevel(int index) const {
    const Ptr<TeamContest> contest = Current();
    return contest ? contest->GetPendingFlagsForLevel(index) : 0;
}

bool TeamContestManager::CanPlayLevel(int index) const {
    const Ptr<TeamContest> contest = Current();
    return contest && contest->CanPlayLevel(index);
}

std::string TeamContestManager::ExtraWarningTextForPuzzle(const PuzzleMessage& puzzle) const {
    const Ptr<TeamContest> contest = Current();
    return contest ? contest->ExtraWarningTextForPuzzle(puzzle) : std::string();
}

Ptr<TeamMemberJson> TeamContestManager::GetParticipant(int id) const {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    return team ? team->GetMemberById(id) : nullptr;
}

std::string TeamContestManager::GetParticipantName(int id) const {
    const Ptr<TeamMemberJson> member = GetParticipant(id);
    return member ? Name(*member) : Localize("TEAM_CONTEST_GAME_PREVIEW:UNKNOWN_PLAYER_NAME");
}

bool TeamContestManager::ShowParticipantSeasonPassName(int id) const {
    const Ptr<TeamMemberJson> member = GetParticipant(id);
    return member && ShowSeasonPassName(*member);
}

Ptr<Avatar> TeamContestManager::GetParticipantAvatar(int id) const {
    if (const Ptr<TeamMemberJson> member = GetParticipant(id)) {
        return GetAvatar(*member);
    }
    if (id >= 0) {
        return Ptr<Avatar>(Locate<AvatarManager>().GetDefaultAvatar());
    }
    return Locate<AvatarManager>().GetAvatarByIndex(-id);
}

// Looks in the player's own team within the contest, so null can mean no contest, no stats for the
// team or no such member there. The nudge methods below build on this.
Ptr<TeamContestMemberStatsJson> TeamContestManager::MemberStats(int id) const {
    const Ptr<TeamContest> contest = Current();
    if (!contest) {
        return nullptr;
    }
    const Ptr<TeamContestTeamStatsJson> mine = contest->GetStatsJson()->Team(PlayerTeam::TeamId());
    return mine ? mine->Member(id) : nullptr;
}

// The first reason that fits wins, so the order matters: a member with no attempts left who is
// also at the nudge limit is reported as having no attempts.
TeamContestMemberNudgeState TeamContestManager::GetParticipantNudgeState(int id) const {
    const Ptr<TeamContest> contest = Current();
    if (!contest || contest->State() != TeamContestState::Active) {
        return TeamContestMemberNudgeState::NoActiveContest;
    }
    if (id == MyUserId()) {
        return TeamContestMemberNudgeState::IsMe;
    }
    const Ptr<TeamContestMemberStatsJson> member = MemberStats(id);
    if (!member) {
        return TeamContestMemberNudgeState::NotOnTeam;
    }
    if (member->unused < 1) {
        return TeamContestMemberNudgeState::NoAttemptsRemaining;
    }
    // A negative time is the mark for a member who can get no more nudges, not a moment in the
    // past, so it has to be tested before the comparison with the clock.
    if (member->nextNudgeTime < 0) {
        return TeamContestMemberNudgeState::AtMaxNudges;
    }
    // A member nudged once with a next time of 1000 is in cooldown at 900 and free at 1000. The
    // awaiting mark blocks a further nudge until the answer replaces it.
    if ((member->nudgedCount > 0 && TimeUtils::ServerTimeNow() < member->nextNudgeTime) ||
        member->nextNudgeTime == TeamContestMemberNudgeInfoJson::kAwaitingAnswer) {
        return TeamContestMemberNudgeState::InNudgeCooldown;
    }
    return TeamContestMemberNudgeState::CanBeNudged;
}

// Gives -1 when there is no time to count down to, and 0 when the wait is over. With a next time
// of 1000, it returns 100 at 900 and 0 at 1100.
int64_t TeamContestManager::GetParticipantTimeToNextNudge(int id) const {
    const Ptr<TeamContestMemberStatsJson> member = MemberStats(id);
    if (!member || member->nextNudgeTime <= 0 ||
        member->nextNudgeTime == TeamContestMemberNudgeInfoJson::kAwaitingAnswer) {
        return -1;
    }
    return std::max<int64_t>(0, member->nextNudgeTime - TimeUtils::ServerTimeNow());
}

// Once the limit is reached, the nudges received equal the limit, so that count is returned;
// before then the limit is not known here and the result is 0.
int TeamContestManager::GetParticipantMaxNudges(int id) const {
    const Ptr<TeamContestMemberStatsJson> member = MemberStats(id);
    return member && member->nextNudgeTime < 0 ? member->nudgedCount : 0;
}

int TeamContestManager::GetMyLastNudgerId() const {
    const Ptr<TeamContestMemberStatsJson> me = MemberStats(MyUserId());
    return me ? me->lastNudgerId : 0;
}

// The return value says whether a request was made, not whether it succeeded. A refusal here calls
// failure at once, before returning, while the backend's answer comes later through one of the
// callbacks.
bool TeamContestManager::NudgeParticipant(int id, Action<> success, Action<std::string> failure) {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team || !CanNudge(*team)) {
        failure.InvokeIfSet("Cannot nudge: invalid team or user can't nudge others");
        return false;
    }
    if (GetParticipantNudgeState(id) != TeamContestMemberNudgeState::CanBeNudged) {
        failure.InvokeIfSet("Cannot nudge: participant cannot be nudged at this time");
        return false;
    }
    const Ptr<TeamContest> contest = Current();
    // The nudge is noted on the contest before the request, and the signal at the end shows it to
    // the views without waiting for the answer.
    contest->AddNudgeForParticipant(id);
    TeamContestAPI::Instance().Nudge(
        contest->Id(), id,
        [contest, success](Ptr<TeamContestMemberNudgeInfoJson> nudge) {
            // The captured contest receives the answer even if a reload has since put another in
            // its place, so the new contest is not touched by it.
            contest->SetNudgeInfo(nudge);
            Instance().Updated.Invoke();
            success.InvokeIfSet();
        },
        [contest, failure](std::string error, Ptr<TeamContestMemberNudgeInfoJson> nudge) {
            // A failure also brings nudge info, which takes the place of what was noted ahead of
            // the answer.
            contest->SetNudgeInfo(nudge);
            Instance().Updated.Invoke();
            failure.InvokeIfSet(std::move(error));
        });
    Updated.Invoke();
    return true;
}

// Marks the nudges received in the running contest as dealt with and tracks the change. It is a
// no-op when nothing new has come, so repeated calls send no further events.
void TeamContestManager::UpdateNudgeDialogCount(bool seenByUser) {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const Ptr<TeamContest> contest = Current();
    if (!TeamGates::IsTeamNudge() || !team || !contest || contest->State() != TeamContestState::Active) {
        return;
    }
    const Ptr<TeamContestMemberStatsJson> me = MemberStats(MyUserId());
    if (!me) {
        return;
    }
    Ptr<TeamContestNudgeDialogMessage>& saved = App::State()->teamContestNudgeDialogMessage;
    if (!saved) {
        saved = New<TeamContestNudgeDialogMessage>();
    }
    // The saved count belongs to one contest; for another contest it counts as 0, even if its
    // number is higher.
    const bool thisContest = saved->contestId == contest->Id();
    if (thisContest && saved->dialogsSeen >= me->nudgedCount) {
        return;
    }
    // Counts the nudges passed over besides the latest. With 3 nudges and 1 seen, 3 - 1 - 1 leaves
    // 1; in a new contest with none, 0 - 0 - 1 is raised to 0.
    const int unseen = std::max(0, me->nudgedCount - (thisContest ? saved->dialogsSeen : 0) - 1);
    saved->contestId = contest->Id();
    saved->dialogsSeen = me->nudgedCount;
    Locate<Tracker>().AddClientEvent("team_nudge", AppConfig::VERSION(), "dialog_update", team->id, contest->Id(),
                                     Flag(seenByUser), unseen);
}

// Ranks 1 to 5 have an entry in the table; rank 0 or 6 earns nothing, and the test also guards the
// index below.
int TeamContestManager::RewardCoinsForRank(int rank) {
    if (rank < 1 || std::cmp_greater(rank, kRewardCoins.size())) {
        return 0;
    }
    return Experiment809_NewGemEconomy::Enabled() ? kRewardCoinsNewEconomy[rank - 1] : kRewardCoins[rank - 1];
}

int TeamContestManager::RewardGemsForRank(int rank) {
    if (!Experiment792_ArcticGemDrip::Enabled()) {
        return 0;
    }
    // First place alone has gems, but the other ranks pass their 0 through the same adjustment.
    return Experiment809_NewGemEconomy::GetModifiedGems(rank == 1 ? kFirstPlaceGems : 0);
}

// Pays the newest finished contest and shows its results. The payment does not depend on the
// dialog, and false lets the caller go on to its next dialog.
bool TeamContestManager::ShowResultDialogIfNeeded() {
    const std::vector<Ptr<TeamContestStatsJson>> history = History();
    if (history.empty()) {
        return false;
    }
    const Ptr<TeamContestStatsJson> stats = history.back();
    const Ptr<UserStateMessage> user = App::User().User();
    // The backend's contest ids rise, so a contest at or below the last one paid was handled before: also when the
    // player has since left the team and joined it again, and the team's list names it anew.
    if (stats->id <= kSavedLastRewardedTeamContestId.Of(user)) {
        return false;
    }
    // Saved before the checks and the payment, so this contest is not handled again, even when it
    // proves too old or lacks the player's team.
    kSavedLastRewardedTeamContestId.Of(user) = stats->id;
    if (TimeUtils::ServerTimeNow() - stats->endTimeUtc > kResultShelfLife) {
        return false;
    }
    const Ptr<TeamContestTeamStatsJson> mine = stats->Team(PlayerTeam::TeamId());
    if (!mine) {
        return false;
    }
    const bool eligible = UserEligibleForRewards(*mine);
    const int coins = eligible ? RewardCoinsForRank(mine->rank) : 0;
    const int gems = eligible ? RewardGemsForRank(mine->rank) : 0;
    const bool newEconomy = Experiment809_NewGemEconomy::Enabled();
    std::vector<Ptr<RewardItemMessage>> rewards;
    // Some ranks earn no coins, such as rank 4 in the new economy; skipping them keeps an empty
    // reward out of the list. The league bonus is worked out from the rank's coins and added on
    // top.
    if (coins != 0) {
        rewards.push_back(
            New<RewardItemMessage>(kCoinsItem, coins + TeamLeagueManager::Instance().MyRewardCoinBonus(coins)));
    }
    if (gems > 0) {
        rewards.push_back(New<RewardItemMessage>(kGemsItem, gems));
    }
    for (const Ptr<RewardItemMessage>& reward : rewards) {
        reward->IsNGEAdjusted = newEconomy;
    }
    if (!rewards.empty()) {
        AwardUser(rewards, Concat("team_contest_", stats->id), true);
    }
    const Ptr<TeamContestInfoStatus>& status = App::State()->teamContestInfoStatus;
    Log::Info("TeamContestManager: the results of contest {0}, place {1}, eligible {2}, seen {3}", stats->id,
              mine->rank, eligible, status && status->contestId == stats->id && status->startShown);
    // A player without a reward sees the results only if the contest's start was shown to them; an
    // eligible player sees them regardless.
    if (!eligible && !(status && status->contestId == stats->id && status->startShown)) {
        return false;
    }
    TeamContestPopups::PresentResults(stats);
    return true;
}

// Shows the start of a running contest once per contest, and the saved mark later tells
// ShowResultDialogIfNeeded that the player knew of it.
bool TeamContestManager::ShowIntroDialogIfNeeded() {
    const Ptr<TeamContest> contest = Current();
    if (!contest || contest->State() != TeamContestState::Active) {
        return false;
    }
    Ptr<TeamContestInfoStatus>& status = App::State()->teamContestInfoStatus;
    if (status && status->contestId == contest->Id() && status->startShown) {
        return false;
    }
    // The variable is a reference, so this replaces the saved status. It is written before
    // presenting, so a start that does not show is not tried again for this contest.
    status = New<TeamContestInfoStatus>();
    status->contestId = contest->Id();
    status->startShown = true;
    return TeamContestPopups::PresentContestStart();
}

// Meant for a player who can start the team's first contest: the team has held none, no contest is
// under way, the tutorial is not completed and the team chest has keys.
bool TeamContestManager::ShowLeaderTutorialIfNeeded() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const Ptr<TeamContest> contest = Current();
    if (!TeamGates::IsTeamContest() || HasCompletedTutorial(Tutorials::TeamContest) || !team ||
        team->contestCount >= 1 || !CanStartContest(*team) || PlayerTeam::TotalTeamChestKeys() == 0 || !contest ||
        contest->State() != TeamContestState::None) {
        return false;
    }
    return TeamContestPopups::PresentLeaderTutorial();
}

bool TeamContestManager::ShowNudgeDialogIfNeeded() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const Ptr<TeamContest> contest = Current();
    if (!TeamGates::IsTeamNudge() || !team || !contest || contest->State() != TeamContestState::Active) {
        return false;
    }
    const Ptr<TeamContestMemberStatsJson> me = MemberStats(MyUserId());
    // A nudge asks the player to use an attempt, so without one left there is no reason to show
    // it.
    if (!me || me->nudgedCount <= 0 || me->unused <= 0) {
        return false;
    }
    const Ptr<TeamContestNudgeDialogMessage>& saved = App::State()->teamContestNudgeDialogMessage;
    // With 2 nudges and 2 seen in this contest nothing is due, while a third makes it due again. A
    // contest with no flags left to win also keeps the dialog away.
    if ((saved && saved->contestId == contest->Id() && saved->dialogsSeen >= me->nudgedCount) ||
        !contest->FlagsRemainingOnAnyLevel()) {
        return false;
    }
    TeamContestPopups::PresentNudge(team, contest->Id());
    return true;
}

} // namespace velmora
