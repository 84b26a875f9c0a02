#include "teams/teamchest/TeamChestManager.h"

#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelWinRows.h"
#include "hud/HomePopups.h"
#include "hud/RewardPickups.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/leaderboards/SocialDataJson.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelRules.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamGates.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/teamchest/TeamChestAPI.h"
#include "teams/teamchest/TeamChestRewards.h"
#include "teams/teamchest/TeamChestViews.h"

#include <algorithm>
#include <limits>
#include <set>

namespace velmora {

namespace {

Global<TeamChestManager> instance;
Global<std::vector<Ptr<TeamChestEventMessage>>> scheduled;

constexpr int kMaxKeys = TeamChestRewards::kIndividualMaximum;

// Returns the saved slot itself, so assigning to it replaces the enrolment. There is one slot:
// joining a new chest discards the score and claim of the former one.
Ptr<UserTeamChestEventMessage>& Enrolment() {
    return App::User().Saved(kSavedTeamChest);
}

/// Every won team contest level feeds the chest, and every won numbered level.
void LevelWon(const LevelResult& result) {
    const PuzzleMessage& puzzle = *result.puzzle;
    if (!LevelKinds::ApartFromCareer(puzzle) && puzzle.level < 1) {
        return;
    }
    TeamChestManager& teamChest = TeamChestManager::Instance();
    // This call may enrol the player on the spot, so the win that opens a chest already counts in
    // it.
    if (teamChest.GetCurrentOrStartNextEvent()) {
        teamChest.IncrementScore(TeamChestScore(puzzle));
    }
}

int WonKeys(const LevelResult& level) {
    return TeamChestManager::CanEarnKeys() ? TeamChestScore(*level.puzzle) : 0;
}

/// Seconds east of UTC of the calendar that the player's chests start by: the team's, else the device's.
int ZoneOffset() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    return team ? team->TimeZone() : TimeUtils::LocalTimeZoneOffset();
}

int64_t ScheduledStart(const TeamChestEventMessage& event) {
    // The local date is read as if it were UTC and then moved by the offset: midnight in a zone
    // 7200 seconds east becomes 22:00 UTC of the day before.
    return TimeUtils::GetUnixTimeFromDate(TimeUtils::ParseLDStringToUTC(event.localStartDate)) - ZoneOffset();
}

bool FeatureOn() {
    return TeamGates::IsTeamChest();
}

/// The backend learns the player's keys in the current chest, and when it ends, from the social data.
void AddSocialEntry(SocialDataJson& data) {
    const Ptr<TeamChestEventMessage> event = TeamChestManager::Instance().CurrentEvent();
    if (!event) {
        return;
    }
    auto entry = New<SocialEventEntryJson>();
    entry->eventID = event->id;
    entry->score = UserScore(*event);
    entry->endTime = static_cast<int>(EndTime(*event));
    data.teamChestEntries.push_back(std::move(entry));
}

const TeamChestManager::StandIns::Entry* StandIn() {
    for (const auto& item : Contributions<TeamChestManager::StandIns>::All()) {
        if (item.entry.event && item.entry.event()) {
            return &item.entry;
        }
    }
    return nullptr;
}

} // namespace

Ptr<TeamChestEventMessage> TeamChestManager::ScheduledEvent(const EventSchedulerMessage& entry) {
    if (entry.eventType != "team_chest_v1" && entry.eventType != "team_chest_v2") {
        return nullptr;
    }
    auto event = New<TeamChestEventMessage>();
    event->id = entry.id;
    event->localStartDate = entry.localStartDate;
    event->localDays = entry.localDays;
    int previousTarget = 0;
    for (const Ptr<TeamChestLevelMessage>& level : TeamChestLevels()) {
        // Each chest gets its own copies because PreviousTarget is written into them, and the
        // shared levels must stay as they are. Targets of 10, 30 and 60, for example, get previous
        // targets of 0, 10 and 30.
        Ptr<TeamChestLevelMessage> copy = level->DeepClone<TeamChestLevelMessage>();
        copy->PreviousTarget = previousTarget;
        previousTarget = level->target;
        event->levels.push_back(std::move(copy));
    }
    return event;
}

TeamChestManager& TeamChestManager::Instance() {
    return *instance;
}

std::vector<Ptr<TeamChestEventMessage>>& TeamChestManager::TeamChestEvents() {
    return *scheduled;
}

const std::vector<Ptr<TeamChestLevelMessage>>& TeamChestManager::TeamChestLevels() {
    return TeamChestRewards::Levels();
}

Ptr<TeamChestEventMessage> TeamChestManager::GetEvent(int id) {
    for (const Ptr<TeamChestEventMessage>& event : TeamChestEvents()) {
        if (event && event->id == id) {
            return event;
        }
    }
    return nullptr;
}

// Relies on levels in rising order of target. If levels 1, 2 and 3 had targets of 10, 30 and 60, a
// score of 9 would give 0, a score of 10 would give 1, and 60 or more would give 3.
int TeamChestManager::LevelForScore(int score) {
    const std::vector<Ptr<TeamChestLevelMessage>>& levels = TeamChestLevels();
    for (const Ptr<TeamChestLevelMessage>& level : levels) {
        if (level->target > score) {
            return level->level - 1;
        }
    }
    return levels.empty() ? 0 : levels.back()->level;
}

Ptr<TeamChestEventMessage> TeamChestManager::CurrentEvent() const {
    if (const TeamChestManager::StandIns::Entry* standIn = StandIn()) {
        return standIn->event();
    }
    // Before the player's state has loaded there is no enrolment.
    if (!App::User().User()) {
        return nullptr;
    }
    const Ptr<UserTeamChestEventMessage>& enrolment = Enrolment();
    // An enrolment alone is not enough: while the schedule lacks its id there is no current chest,
    // though the enrolment stays saved.
    return enrolment ? GetEvent(enrolment->id) : nullptr;
}

Ptr<TeamChestEventMessage> TeamChestManager::NextEvent() const {
    if (!FeatureOn()) {
        return nullptr;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    for (const Ptr<TeamChestEventMessage>& event : TeamChestEvents()) {
        if (event && StartTime(*event) > now) {
            return event;
        }
    }
    return nullptr;
}

Ptr<TeamChestEventMessage> TeamChestManager::GetCurrentOrStartNextEvent() {
    if (!FeatureOn()) {
        return nullptr;
    }
    const Ptr<TeamChestEventMessage> current = CurrentEvent();
    // A chest also stops being active when the team reaches its last target, so the next one can
    // be joined before the former one's end time.
    return current && IsActive(*current) ? current : StartNextEvent();
}

Ptr<TeamChestEventMessage> TeamChestManager::StartNextEvent() {
    if (PlayerLevel() < MinLevel) {
        return nullptr;
    }
    const Ptr<TeamChestEventMessage> current = CurrentEvent();
    // Null here means that nothing was started, not that there is no chest;
    // GetCurrentOrStartNextEvent deals with an active one before it calls.
    if (current && IsActive(*current)) {
        return nullptr;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    for (const Ptr<TeamChestEventMessage>& event : TeamChestEvents()) {
        // The enrolment keeps its times as the saved game's, so a chest that the schedule has end beyond them is none
        // that the player could join.
        if (!event || !IsActive(*event) || EndTime(*event) < now + kMinSecondsLeftToJoin ||
            EndTime(*event) > std::numeric_limits<int>::max()) {
            // A chest with exactly 3600 seconds left is still joined, and one with 3599 is passed
            // over.
            continue;
        }
        // Only a later chest may replace the current one. Joining the same chest again would write
        // a fresh enrolment over its keys and its claimed flag.
        if (current && (event == current || StartTime(*event) <= StartTime(*current))) {
            continue;
        }
        Log::Info(Concat("TeamChestManager: Starting TeamChest Event ", event->id));
        // Copying the times fixes them for this player: StartTime and EndTime read the enrolment
        // from now on, so a move to a team in another time zone does not shift a joined chest. The
        // team is not set here; IncrementScore binds it with the first keys.
        auto enrolment = New<UserTeamChestEventMessage>();
        enrolment->id = event->id;
        enrolment->startTime = static_cast<int>(StartTime(*event));
        enrolment->endTime = static_cast<int>(EndTime(*event));
        Enrolment() = enrolment;
        // Must follow the assignment, since Reload finds its chest through the enrolment.
        Reload();
        return event;
    }
    return nullptr;
}

void TeamChestManager::Reload() {
    if (const Ptr<TeamChestEventMessage> current = CurrentEvent()) {
        TeamChestAPI::Instance().Reload(current->id);
    }
}

Ptr<TeamChestProgress> TeamChestManager::Progress() const {
    if (const StandIns::Entry* standIn = StandIn()) {
        return standIn->progress ? standIn->progress() : nullptr;
    }
    const Ptr<TeamChestEventMessage> current = CurrentEvent();
    if (!current) {
        return nullptr;
    }
    const Ptr<TeamChestProgress>& loaded = TeamChestAPI::Instance().Progress();
    // Both ids have to match, so keys loaded for a former chest or a former team are not counted.
    if (loaded && loaded->eventID == current->id && loaded->teamID == PlayerTeam::TeamId()) {
        return loaded;
    }
    return nullptr;
}

// Zero until the team's progress has loaded, even if the player has saved keys, because those
// count through the player's entry in the list.
int TeamChestManager::TotalScore() const {
    const Ptr<TeamChestProgress> progress = Progress();
    int total = 0;
    if (!progress) {
        return total;
    }
    // A member whom the backend lists twice still gives their keys once. The members counted are kept in a set, so
    // that a list of any length is added up in a moment.
    std::set<int> counted;
    for (const Ptr<TeamChestProgressEntry>& entry : progress->entries) {
        if (!entry || entry->userID == 0 || !counted.insert(entry->userID).second) {
            continue;
        }
        // Score limits each member before adding: entries of 100 and 10 give 48 + 10 = 58.
        total += Score(*entry);
    }
    return total;
}

Ptr<TeamChestLevelMessage> TeamChestManager::CurrentChestLevel() const {
    const Ptr<TeamChestEventMessage> current = CurrentEvent();
    const int total = TotalScore();
    Ptr<TeamChestLevelMessage> reached;
    for (const Ptr<TeamChestLevelMessage>& level : current ? current->levels : TeamChestLevels()) {
        // The loop runs on, so the last level reached wins: with targets of 10, 30 and 60, a total
        // of 35 gives the second. A total equal to a target reaches it.
        if (level->target <= total) {
            reached = level;
        }
    }
    return reached;
}

Ptr<TeamChestLevelMessage> TeamChestManager::NextChestLevel() const {
    const Ptr<TeamChestEventMessage> current = CurrentEvent();
    const std::vector<Ptr<TeamChestLevelMessage>>& levels = current ? current->levels : TeamChestLevels();
    const int total = TotalScore();
    for (const Ptr<TeamChestLevelMessage>& level : levels) {
        if (level->target > total) {
            return level;
        }
    }
    return levels.empty() ? nullptr : levels.back();
}

// Adds keys to the saved enrolment, and drops them without a team, an enrolment or an active
// chest, or after a change of team. The backend's progress list is not touched; Score puts the
// saved number in place of the player's entry.
void TeamChestManager::IncrementScore(int amount) {
    const Ptr<TeamChestEventMessage> current = CurrentEvent();
    if (!current || amount <= 0 || !IsActive(*current)) {
        return;
    }
    const int teamId = PlayerTeam::TeamId();
    if (teamId == 0) {
        Log::Info("TCE: Not team member, dropping keys");
        return;
    }
    const Ptr<UserTeamChestEventMessage> enrolment = UserEvent(*current);
    if (!enrolment) {
        Log::Info("TCE: Not enrolled in event, dropping keys");
        return;
    }
    // The first keys bind the enrolment to the team of that moment. Keys won later in another team
    // are dropped, and count again if the player returns.
    if (enrolment->teamId == 0) {
        enrolment->teamId = teamId;
    } else if (enrolment->teamId != teamId) {
        Log::Info(Format("TCE: Changed teams from {0} to {1}, dropping keys", enrolment->teamId, teamId));
        return;
    }
    if (enrolment->userScore >= kMaxKeys) {
        return;
    }
    // Only what fits under the limit is added: 5 keys on top of 46 add 2. The lifetime total and
    // the queue below take this reduced number too.
    const int added = std::min(amount, kMaxKeys - enrolment->userScore);
    enrolment->userScore += added;
    App::User().Saved(kSavedTotalTeamChestKeys) += added;
    Locate<RewardsQueue>().Queue(RewardsQueue::Kind::Keys, added);
}

bool TeamChestManager::CanEarnKeys() {
    const Ptr<TeamChestEventMessage> current = Instance().CurrentEvent();
    const int teamId = PlayerTeam::TeamId();
    if (!current || !IsActive(*current) || teamId == 0) {
        return false;
    }
    const Ptr<UserTeamChestEventMessage> enrolment = UserEvent(*current);
    if (!enrolment || (enrolment->teamId != 0 && enrolment->teamId != teamId)) {
        return false;
    }
    // Keys still in the queue are taken off: 48 saved with 2 queued gives 46, so the win that
    // reached the limit still counts as earning. After that the answer stays true until the dialog
    // of the limit has been shown.
    const int shown = enrolment->userScore - Locate<RewardsQueue>().TotalQueued(RewardsQueue::Kind::Keys);
    return shown < kMaxKeys || !enrolment->maxScoreDialogShown;
}

void TeamChestManager::GrantCurrentChestReward() {
    const Ptr<TeamChestEventMessage> current = CurrentEvent();
    if (!current || !CanBeClaimed(*current)) {
        return;
    }
    const Ptr<TeamChestLevelMessage> reached = CurrentChestLevel();
    // Returns before the claim is marked, so if the total is still 0 because progress has not
    // loaded, a later call can pay the reward.
    if (!reached) {
        return;
    }
    // CanBeClaimed has already made sure that the enrolment exists. The mark is set before the
    // award, so a further call finds the chest claimed.
    UserEvent(*current)->claimed = true;
    AwardUser(reached->reward, Concat("TeamChest_", current->id), true);
    TeamChestViews::PresentReward(reached, static_cast<int>(current->levels.size()));
}

void TeamChestManager::ShowMaxContributionDialogIfNecessary() {
    const Ptr<TeamChestEventMessage> current = CurrentEvent();
    const Ptr<UserTeamChestEventMessage> enrolment = current ? UserEvent(*current) : nullptr;
    if (enrolment && enrolment->userScore > kMaxKeys - 1 && !enrolment->maxScoreDialogShown) {
        // Saved with the enrolment, so the dialog comes once for each chest joined. CanEarnKeys
        // reads this flag as well.
        enrolment->maxScoreDialogShown = true;
        TeamChestViews::PresentMaxKeysReached();
    }
}

// True only when the dialog was opened. The lookup can itself enrol the player, so a chest may be
// joined here as well as by a win.
bool TeamChestManager::ShowEventStartDialogIfNeeded() {
    const Ptr<TeamChestEventMessage> event = GetCurrentOrStartNextEvent();
    const Ptr<UserTeamChestEventMessage> enrolment = event ? UserEvent(*event) : nullptr;
    if (!enrolment || enrolment->eventStartDialogShown) {
        return false;
    }
    enrolment->eventStartDialogShown = true;
    TeamChestViews::PresentEventStart();
    return true;
}

Ptr<UserTeamChestEventMessage> UserEvent(const TeamChestEventMessage& event) {
    const Ptr<UserTeamChestEventMessage>& enrolment = Enrolment();
    // Compared by id and not by object, because the schedule can be cleared and filled with new
    // objects for the same chests.
    return enrolment && enrolment->id == event.id ? enrolment : nullptr;
}

int UserScore(const TeamChestEventMessage& event) {
    const Ptr<UserTeamChestEventMessage> enrolment = UserEvent(event);
    return enrolment ? enrolment->userScore : 0;
}

int64_t StartTime(const TeamChestEventMessage& event) {
    if (const Ptr<UserTeamChestEventMessage> enrolment = UserEvent(event)) {
        return enrolment->startTime;
    }
    // Without an enrolment, a nonzero debug time comes before the schedule's.
    return event._debug_startTime != 0 ? event._debug_startTime : ScheduledStart(event);
}

int64_t EndTime(const TeamChestEventMessage& event) {
    if (const Ptr<UserTeamChestEventMessage> enrolment = UserEvent(event)) {
        return enrolment->endTime;
    }
    constexpr int64_t kDay = 86400;
    // Days are whole spans of 86400 seconds from the start, so 3 days end 259200 seconds after it.
    // The 64-bit day length keeps the product from being worked out in int.
    return event._debug_endTime != 0 ? event._debug_endTime : ScheduledStart(event) + event.localDays * kDay;
}

// A chest is completed when its time is over, or earlier when the team's total reaches the last
// target.
bool IsCompleted(const TeamChestEventMessage& event) {
    if (EventsService::IsCompleted(EndTime(event))) {
        return true;
    }
    const Ptr<TeamChestEventMessage> current = TeamChestManager::Instance().CurrentEvent();
    // TotalScore belongs to the current chest, so another chest can be completed only by time.
    if (current && current->id != event.id) {
        return false;
    }
    return !event.levels.empty() && TeamChestManager::Instance().TotalScore() >= event.levels.back()->target;
}

bool IsActive(const TeamChestEventMessage& event) {
    return EventsService::IsActive(StartTime(event), EndTime(event)) && !IsCompleted(event);
}

bool CanBeClaimed(const TeamChestEventMessage& event) {
    const Ptr<UserTeamChestEventMessage> enrolment = UserEvent(event);
    // A member who gave no keys has nothing to claim. Since completion can come early, so can the
    // claim.
    return IsCompleted(event) && enrolment && enrolment->userScore > 0 && !enrolment->claimed;
}

bool IsEligible(const TeamChestEventMessage& event) {
    const Ptr<UserTeamChestEventMessage> enrolment = UserEvent(event);
    if (!enrolment || enrolment->teamId == 0) {
        return true;
    }
    return PlayerTeam::TeamId() == enrolment->teamId;
}

std::string RewardInfoIconPath(const TeamChestLevelMessage& level) {
    return UserAccount().IsNewPuzzleEngineAndEconomy() ? Concat(level.IconPath(), "_default_arctic") : std::string();
}

std::string CurrentRewardInfoIconPath(const TeamChestLevelMessage& level) {
    return UserAccount().IsNewPuzzleEngineAndEconomy() ? Concat(level.IconPath(), "_current_arctic") : std::string();
}

int Score(const TeamChestProgressEntry& entry) {
    if (entry.userID == 0) {
        return 0;
    }
    // The player's own entry takes the saved score in place of the backend's, so a key just won
    // counts at once in the team's total.
    if (entry.userID == MyUserId() && TeamChestManager::Instance().CurrentEvent()) {
        return std::min(UserScore(*TeamChestManager::Instance().CurrentEvent()), kMaxKeys);
    }
    // Other members' scores are held in range: -3 counts as 0 and 60 as 48.
    return std::clamp(entry.score, 0, kMaxKeys);
}

CONTRIBUTE(ScheduledEventKinds, 400, "team chest",
           {.prefix = "team_chest", .scheduled = [](const EventSchedulerMessage& entry) {
                // The prefix is wider than the two types that ScheduledEvent accepts, so the chest
                // handed on here can be null.
                KeepScheduled(TeamChestManager::TeamChestEvents(), TeamChestManager::ScheduledEvent(entry));
            }});
// Until the schedule is filled again CurrentEvent finds no chest of the player's, while the
// enrolment and its keys remain.
CONTRIBUTE(EventScheduleResets, 800, "team chest", {.reset = [] { TeamChestManager::TeamChestEvents().clear(); }});

CONTRIBUTE(LevelHooks, 700, "team chest", {.won = &LevelWon, .everyKind = true});

// After the team's own first-time steps, before the contest's news.
CONTRIBUTE(HomePopups, 2025, "team chest start",
           {.stage = HomePopups::Stage::High, .show = [] {
                // The checks stand before the call because it may enrol the player and mark the
                // dialog as shown.
                return FeatureOn() && Locate<WebSocketManager>().IsConnected() &&
                       TeamChestManager::Instance().ShowEventStartDialogIfNeeded();
            }});

// The dialog of the most a member may give follows the toast of the key that reached it.
CONTRIBUTE(RewardPickups, 300, "team chest",
           {.keysLanded = [] { TeamChestManager::Instance().ShowMaxContributionDialogIfNecessary(); }});

CONTRIBUTE(SocialDataFills, 100, "team chest", {.fill = &AddSocialEntry});

// Both rows take their amount from WonKeys, so the same win gives the same number in either.
CONTRIBUTE(LevelWinRows, 300, "team chest", {.row = "TeamChest", .amount = &WonKeys, .digits = true});
CONTRIBUTE(LevelWinRows, 400, "team contest chest", {.row = "TeamContestChest", .amount = &WonKeys, .digits = true});

} // namespace velmora
