/*
 * Answers questions about one contest from its fetched detail: which levels can be played, how
 * many flags a win brings, who has attempts left and how the teams rank. An active contest gets a
 * table of level slots by index when it is constructed; the level queries read that table and
 * treat a null slot as a level without data. Pushed level updates edit the attempts in the slots,
 * then the team's wins and flags are recounted, on which tier unlocking and bonus mode depend.
 * Overdue attempts and the contest's end are only detected here; TeamContestManager is called to
 * act on them.
 */
#include "teams/contest/TeamContest.h"

#include "engine/core/Random.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/PlayerBalances.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContestManager.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

/// Wins weigh more than any number of flags when teams are ranked.
constexpr int kWinWeight = 1000;
// Members are ordered by score, wins and unused attempts: a score of 3, 1 win and 2 unused
// attempts give 300 + 10 + 2 = 312. The weights are not strict, as 10 unused attempts equal one
// win.
constexpr int kMemberScoreWeight = 100;
constexpr int kMemberWinWeight = 10;

// Level() returns a reference, so a missing level needs a null pointer that outlives the call.
const Ptr<TeamContestLevelJson> kNoLevel;

/// Worked out in 64 bits, so that a rival whose figures the backend gives as the largest integers ranks first rather
/// than wrapping round to last.
int64_t TeamKey(const TeamContestTeamStatsJson& team) {
    // 3 wins and 40 flags give 3040. The braces widen wins before the multiplication, which would
    // otherwise run in int and could overflow.
    return int64_t{team.wins} * kWinWeight + team.score;
}

/// Best first; equal keys share a place, and the next key takes the next place: 1, 2, 2, 3.
void RankTeams(std::vector<Ptr<TeamContestTeamStatsJson>>& teams) {
    // The stable sort leaves teams with equal keys in the order in which they came, so ties do not
    // swap places between calls.
    std::ranges::stable_sort(teams, [](const auto& a, const auto& b) { return TeamKey(*a) > TeamKey(*b); });
    int place = 0;
    // Empty at first, so the first team differs from it and gets place 1 even when its key is 0.
    std::optional<int64_t> previous;
    for (const Ptr<TeamContestTeamStatsJson>& team : teams) {
        if (previous != TeamKey(*team)) {
            ++place;
            previous = TeamKey(*team);
        }
        team->rank = place;
    }
}

// A null level gives an empty list, and null attempts are dropped. The vector is new but shares
// the attempt objects, so the level's own list may change while a caller loops over the result,
// and an edit to an attempt shows in both.
std::vector<Ptr<TeamContestAttemptJson>> AttemptsWhere(const Ptr<TeamContestLevelJson>& level,
                                                       bool (*wanted)(const TeamContestAttemptJson&)) {
    std::vector<Ptr<TeamContestAttemptJson>> found;
    if (!level) {
        return found;
    }
    for (const Ptr<TeamContestAttemptJson>& attempt : level->attempts) {
        if (attempt && wanted(*attempt)) {
            found.push_back(attempt);
        }
    }
    return found;
}

bool IsFailed(const TeamContestAttemptJson& attempt) {
    return attempt.Failed();
}

bool IsWon(const TeamContestAttemptJson& attempt) {
    return attempt.State() == TeamContestAttemptState::Won;
}

bool IsInProgress(const TeamContestAttemptJson& attempt) {
    return attempt.State() == TeamContestAttemptState::InProgress;
}

bool InRange(int index) {
    return index >= 0 && index < TeamContest::LevelCount;
}

} // namespace

// A null detail becomes an empty one, so the other methods can dereference _contestDetailJson
// unchecked. The player's team has to be known by now, because the slots are filled here only and
// stay null without it.
TeamContest::TeamContest(Ptr<TeamContestDetailJson> contestDetailJson)
    : _contestDetailJson(contestDetailJson ? std::move(contestDetailJson) : New<TeamContestDetailJson>()) {
    // Outside the active state _levels stays empty, level queries answer as for levels without
    // data, and the team's wins and flags are left as they were received.
    if (State() != TeamContestState::Active) {
        return;
    }
    _levels.resize(LevelCount);
    if (const Ptr<TeamContestTeamJson> team = MyTeam()) {
        for (const Ptr<TeamContestLevelJson>& level : team->detail) {
            // A level goes into the slot of its own index, not of its position in the list. An
            // index outside 0 to 24 is dropped, and of two levels with the same index the later
            // one stays.
            if (level && InRange(level->index)) {
                _levels[level->index] = level;
            }
        }
    }
    // Has to follow the filling of the slots, since it counts from them. Until it has run the
    // completed count is 0 and levels 10 to 24 read as locked.
    UpdateMyTeamStats();
}

// Looked up afresh on each call, so a change of team shows at once. A team id of 0 means no team
// and is not searched for.
Ptr<TeamContestTeamJson> TeamContest::MyTeam() const {
    const int teamId = PlayerTeam::TeamId();
    return teamId != 0 ? _contestDetailJson->Team(teamId) : nullptr;
}

int64_t TeamContest::RemainingActiveTime() const {
    if (State() != TeamContestState::Active) {
        return 0;
    }
    return std::max<int64_t>(0, _contestDetailJson->endTimeUtc - TimeUtils::ServerTimeNow());
}

const Ptr<TeamContestLevelJson>& TeamContest::Level(int index) const {
    // Both tests are needed: index 3 passes InRange() even when _levels is empty. The reference
    // can point into _levels, so it must not be kept beyond a change of that vector.
    return InRange(index) && std::cmp_less(index, _levels.size()) ? _levels[index] : kNoLevel;
}

bool TeamContest::IsLevelComplete(int index) const {
    const Ptr<TeamContestLevelJson>& level = Level(index);
    return level && level->IsComplete();
}

// Each later tier opens once as many levels are complete as the tier before it ends at. Level 12
// lies below 15 and needs 10 complete levels, level 17 needs 15 and level 24 needs 20. Any levels
// count towards this, not just those of the earlier tier.
bool TeamContest::IsLevelUnlocked(int index) const {
    if (index < LevelTierThresholds[0]) {
        return true;
    }
    for (size_t tier = 1; tier < LevelTierThresholds.size(); ++tier) {
        if (index < LevelTierThresholds[tier]) {
            return _completedLevelCount >= LevelTierThresholds[tier - 1];
        }
    }
    return true;
}

std::vector<Ptr<TeamContestAttemptJson>> TeamContest::AttemptsForLevel(int index) const {
    const Ptr<TeamContestLevelJson>& level = Level(index);
    return level ? level->attempts : std::vector<Ptr<TeamContestAttemptJson>>();
}

std::vector<Ptr<TeamContestAttemptJson>> TeamContest::FailedAttemptsForLevel(int index) const {
    return AttemptsWhere(Level(index), &IsFailed);
}

std::vector<Ptr<TeamContestAttemptJson>> TeamContest::CompletedAttemptsForLevel(int index) const {
    return AttemptsWhere(Level(index), &IsWon);
}

std::vector<Ptr<TeamContestAttemptJson>> TeamContest::ActiveAttemptsForLevel(int index) const {
    return AttemptsWhere(Level(index), &IsInProgress);
}

int TeamContest::GetFlagsForLevel(int index) const {
    const Ptr<TeamContestLevelJson>& level = Level(index);
    return level ? level->Score() : 0;
}

int TeamContest::GetPendingFlagsForLevel(int index) const {
    if (State() != TeamContestState::Active) {
        return 0;
    }
    const int flags = GetFlagsForLevel(index);
    // A level that already holds flags gives no more until bonus mode, where each win adds one up
    // to the level's limit.
    if (flags >= 1) {
        return IsBonusMode() && flags < GetMaxFlagsForLevel(index) ? 1 : 0;
    }
    // Each failed attempt costs the first win one flag, down to a minimum of 1: no failures give
    // 5, three give 2, and four or more give 1. Attempts that are still running or timed out are
    // judged by Failed(), not counted here separately.
    const int failed = static_cast<int>(FailedAttemptsForLevel(index).size());
    return failed < FlagsForFirstAttempt ? FlagsForFirstAttempt - failed : 1;
}

bool TeamContest::CanPlayLevel(int index) const {
    if (State() != TeamContestState::Active || GetMyRemainingAttempts() < 1) {
        return false;
    }
    const int active = static_cast<int>(ActiveAttemptsForLevel(index).size());
    // Before bonus mode a level takes one running attempt at a time, whichever member holds it.
    if (!IsBonusMode()) {
        return active == 0;
    }
    // In bonus mode several members may play the same level, and each running attempt reserves one
    // flag. With a limit of 8, 6 flags and 1 running attempt leave room for another, while 2
    // running attempts fill the level.
    return GetFlagsForLevel(index) + active < GetMaxFlagsForLevel(index);
}

Ptr<PuzzleMessage> TeamContest::GetPuzzle(int index) const {
    const TeamContestDetailJson& detail = *_contestDetailJson;
    // The detail may list fewer than 25 level ids, so the index is checked against that list as
    // well.
    if (!InRange(index) || std::cmp_greater_equal(index, detail.levelIDs.size())) {
        return nullptr;
    }
    std::pair<int, int> schedule;
    try {
        schedule =
            PuzzleManager::PuzzleScheduleInfoForContestLevel(index, detail.puzzleScheduleIds, detail.puzzleSetIds);
    } catch (const std::out_of_range&) {
        // An index that the schedule lookup rejects is treated like a puzzle that cannot be found.
        return nullptr;
    }
    Ptr<PuzzleMessage> puzzle =
        PuzzleManager::Instance().GetPuzzleByPuzzleId(detail.levelIDs[index], schedule.first, schedule.second, -1);
    if (!puzzle) {
        return nullptr;
    }
    // The stamp is written onto the shared puzzle and reflects this moment. The pending flags go
    // stale when another attempt on the level fails or wins, so the puzzle has to be fetched again
    // for a current figure.
    puzzle->teamContestID = Id();
    puzzle->teamContestIndex = index;
    puzzle->teamContestFlags = GetPendingFlagsForLevel(index);
    return puzzle;
}

bool TeamContest::FlagsRemainingOnAnyLevel() const {
    if (State() != TeamContestState::Active) {
        return false;
    }
    // Fewer than 25 complete levels means that at least one can still be won for the first time.
    if (!IsBonusMode()) {
        return true;
    }
    for (int index = 0; index < LevelCount; ++index) {
        // The same sum as in CanPlayLevel(), so a level whose last flags are reserved by running
        // attempts does not count as open.
        if (GetFlagsForLevel(index) + static_cast<int>(ActiveAttemptsForLevel(index).size()) <
            GetMaxFlagsForLevel(index)) {
            return true;
        }
    }
    return false;
}

std::map<int, int> TeamContest::GetRemainingAttemptsById() const {
    std::map<int, int> remaining;
    const Ptr<TeamContestTeamJson> team = MyTeam();
    if (!team || team->members.empty()) {
        return remaining;
    }
    for (const Ptr<TeamContestMemberJson>& member : team->members) {
        if (member) {
            // The limits have to be entered before the attempts are subtracted, or the subtraction
            // would start from 0 and then be overwritten.
            remaining[member->id] = member->attemptLimit;
        }
    }
    for (const Ptr<TeamContestLevelJson>& level : _levels) {
        if (!level) {
            continue;
        }
        for (const Ptr<TeamContestAttemptJson>& attempt : level->attempts) {
            if (attempt) {
                // Each attempt uses one up whatever its state, running ones included: a limit of 5
                // with 2 attempts leaves 3. A player who is not among the members gets an entry of
                // 0 here, so a key in this map does not prove membership; IsParticipant() does.
                int& left = remaining[attempt->playerID];
                left = std::max(0, left - 1);
            }
        }
    }
    return remaining;
}

int TeamContest::GetMyRemainingAttempts() const {
    const std::map<int, int> remaining = GetRemainingAttemptsById();
    const auto found = remaining.find(MyUserId());
    // No entry, as when the player is not in the contest, reads as no attempts left, which also
    // makes CanPlayLevel() refuse.
    return found != remaining.end() ? found->second : 0;
}

int TeamContest::GetMyInitialAttempts() const {
    const Ptr<TeamContestTeamJson> team = MyTeam();
    if (!team) {
        return 0;
    }
    const int me = MyUserId();
    for (const Ptr<TeamContestMemberJson>& member : team->members) {
        if (member && member->id == me) {
            return member->attemptLimit;
        }
    }
    return 0;
}

// With excludeMe set, the answer tells whether some teammate can still play, even if the player
// has attempts left.
bool TeamContest::TeamHasRemainingAttempts(bool excludeMe) const {
    const int me = MyUserId();
    return std::ranges::any_of(GetRemainingAttemptsById(), [&](const std::pair<const int, int>& entry) {
        return entry.second >= 1 && !(excludeMe && entry.first == me);
    });
}

bool TeamContest::IsParticipant(int userId) const {
    const Ptr<TeamContestTeamJson> team = MyTeam();
    return team && std::ranges::any_of(team->members, [userId](const Ptr<TeamContestMemberJson>& member) {
               return member && member->id == userId;
           });
}

void TeamContest::AddNudgeForParticipant(int userId) {
    const Ptr<TeamContestTeamJson> team = MyTeam();
    if (!team) {
        return;
    }
    // A member has at most one record added here: a repeated nudge raises its count, and the first
    // one creates it with a count of 1.
    auto found = std::ranges::find_if(team->nudges, [userId](const Ptr<TeamContestMemberNudgeInfoJson>& nudge) {
        return nudge && nudge->id == userId;
    });
    Ptr<TeamContestMemberNudgeInfoJson> nudge;
    if (found != team->nudges.end()) {
        nudge = *found;
        ++nudge->nudgedCount;
    } else {
        nudge = New<TeamContestMemberNudgeInfoJson>();
        nudge->id = userId;
        nudge->nudgedCount = 1;
        team->nudges.push_back(nudge);
    }
    // A placeholder that holds until SetNudgeInfo() overwrites it with the real time.
    nudge->nextNudgeTime = TeamContestMemberNudgeInfoJson::kAwaitingAnswer;
    nudge->lastNudgerId = MyUserId();
}

void TeamContest::SetNudgeInfo(const Ptr<TeamContestMemberNudgeInfoJson>& nudgeInfo) {
    const Ptr<TeamContestTeamJson> team = MyTeam();
    if (!nudgeInfo || !team) {
        return;
    }
    for (const Ptr<TeamContestMemberNudgeInfoJson>& nudge : team->nudges) {
        if (nudge && nudge->id == nudgeInfo->id) {
            // Copied field by field into the record already in the list, so anyone holding that
            // record sees the new figures. Without such a record the given object itself joins the
            // list and is shared with the caller.
            nudge->nudgedCount = nudgeInfo->nudgedCount;
            nudge->nextNudgeTime = nudgeInfo->nextNudgeTime;
            nudge->lastNudgerId = nudgeInfo->lastNudgerId;
            return;
        }
    }
    team->nudges.push_back(nudgeInfo);
}

// Applies the updates in order, since a result can only close an attempt that an earlier update or
// the fetched detail has opened.
void TeamContest::HandleAsyncLevelUpdates(const std::vector<TeamContestAsyncLevelUpdateMessage>& updates) {
    for (const TeamContestAsyncLevelUpdateMessage& update : updates) {
        // Updates for another contest are skipped, as are all of them when this contest was not
        // active at construction and has no slots to write to.
        if (update.ContestId != Id() || _levels.empty() || !InRange(update.LevelIndex)) {
            continue;
        }
        Ptr<TeamContestLevelJson>& level = _levels[update.LevelIndex];
        // The first attempt on a level can arrive before the detail knows of the level, so the
        // slot is filled on demand.
        if (!level) {
            level = New<TeamContestLevelJson>();
            level->index = update.LevelIndex;
        }
        if (update.State == TeamContestAttemptState::InProgress) {
            auto attempt = New<TeamContestAttemptJson>();
            attempt->playerID = update.PlayerId;
            attempt->score = update.Score;
            attempt->lastUpdated = update.LastUpdated;
            attempt->SetState(TeamContestAttemptState::InProgress);
            level->attempts.push_back(attempt);
            continue;
        }
        // A result belongs to the player's attempt that is still running on this level. When none
        // is running the update is dropped, so a result delivered twice is applied once.
        const auto running = std::ranges::find_if(level->attempts, [&](const Ptr<TeamContestAttemptJson>& attempt) {
            return attempt && attempt->playerID == update.PlayerId && IsInProgress(*attempt);
        });
        if (running == level->attempts.end()) {
            continue;
        }
        (*running)->SetState(update.State);
        (*running)->score = update.Score;
        (*running)->lastUpdated = update.LastUpdated;
        // A timeout of the player's own attempt also has to stop the game that is open on this
        // device; a teammate's timeout changes the record only.
        if (update.PlayerId == MyUserId() && update.State == TeamContestAttemptState::Timeout) {
            TeamContestManager::Instance().EndActiveGameIfAny(update.LevelIndex);
        }
    }
    // Runs once after the whole batch, because wins and flags are recounted from all the slots.
    UpdateMyTeamStats();
}

void TeamContest::HandleAsyncTeamUpdates(const std::vector<TeamContestAsyncTeamUpdateMessage>& updates) {
    for (const TeamContestAsyncTeamUpdateMessage& update : updates) {
        if (update.ContestId != Id()) {
            continue;
        }
        for (const Ptr<TeamContestTeamJson>& team : Teams()) {
            if (team && team->id == update.TeamId) {
                // The pushed figures are totals that replace the old ones, so a repeated update
                // does no harm.
                team->wins = update.Wins;
                team->score = update.Score;
            }
        }
    }
}

void TeamContest::CheckTimeouts() {
    const int64_t now = TimeUtils::ServerTimeNow();
    // The end of the contest takes precedence: attempts are no longer timed out one by one once it
    // is reached.
    if (now >= _contestDetailJson->endTimeUtc) {
        TeamContestManager::Instance().EndContest();
        return;
    }
    for (int index = 0; index < static_cast<int>(_levels.size()); ++index) {
        // Loops over a copy of the list, so a timeout that alters the level's attempts does not
        // disturb the loop.
        for (const Ptr<TeamContestAttemptJson>& attempt : ActiveAttemptsForLevel(index)) {
            // Drawn anew for each attempt on each check. With a draw of 4, an attempt last updated
            // at 1000 is overdue after 1004 plus MaxAttemptDuration; once it is 9 seconds past
            // that duration, no draw can save it.
            const int spread = Random::Shared().Range(1, kTimeoutSpread + 1);
            if (now > static_cast<int64_t>(attempt->lastUpdated) + TeamContestManager::MaxAttemptDuration + spread) {
                TeamContestManager::Instance().TimeoutLevel(index);
            }
        }
    }
}

void TeamContest::UpdateMyTeamStats() {
    int completed = 0;
    int flags = 0;
    for (const Ptr<TeamContestLevelJson>& level : _levels) {
        if (!level) {
            continue;
        }
        // A level counts for no more than its limit: a score of 12 with a limit of 10 adds 10. The
        // inner max keeps the upper bound from falling below the lower one, which std::clamp does
        // not allow.
        flags += std::clamp(level->Score(), 0, std::max(0, GetMaxFlagsForLevel(level->index)));
        completed += level->IsComplete() ? 1 : 0;
    }
    _completedLevelCount = completed;
    // Written into the contest's own team record, so that the standings, which read wins and score
    // from there, agree with the attempts held here.
    if (const Ptr<TeamContestTeamJson> team = MyTeam()) {
        team->wins = completed;
        team->score = flags;
    }
}

Ptr<TeamContestStatsJson> TeamContest::GetStatsJson() const {
    auto stats = New<TeamContestStatsJson>();
    stats->id = Id();
    stats->endTimeUtc = _contestDetailJson->endTimeUtc;
    const int myTeamId = PlayerTeam::TeamId();
    Ptr<TeamContestTeamStatsJson> mine;
    for (const Ptr<TeamContestTeamJson>& team : Teams()) {
        if (!team) {
            continue;
        }
        auto entry = New<TeamContestTeamStatsJson>();
        entry->id = team->id;
        entry->name = team->name;
        entry->avatar = team->avatar;
        entry->wins = team->wins;
        entry->score = team->score;
        // Only the first team with the player's id is taken. The entry is shared with
        // stats->teams, so members added through it later appear in the returned standings.
        if (team->id == myTeamId && myTeamId != 0 && !mine) {
            mine = entry;
        }
        stats->teams.push_back(entry);
    }
    RankTeams(stats->teams);
    const Ptr<TeamContestTeamJson> myTeam = MyTeam();
    if (!mine || !myTeam) {
        return stats;
    }
    // Finds the member's entry or adds one, so players whose attempts are recorded but who are not
    // in the member list still appear, with no unused attempts.
    auto memberOf = [&mine](int id) {
        if (Ptr<TeamContestMemberStatsJson> member = mine->Member(id)) {
            return member;
        }
        auto member = New<TeamContestMemberStatsJson>();
        member->id = id;
        mine->members.push_back(member);
        return member;
    };
    for (const Ptr<TeamContestMemberJson>& member : myTeam->members) {
        if (member) {
            // Starts at the full limit; the loop over the attempts below takes one off for each,
            // never going below 0.
            memberOf(member->id)->unused = member->attemptLimit;
        }
    }
    for (const Ptr<TeamContestLevelJson>& level : _levels) {
        if (!level) {
            continue;
        }
        for (const Ptr<TeamContestAttemptJson>& attempt : level->attempts) {
            if (!attempt) {
                continue;
            }
            const Ptr<TeamContestMemberStatsJson> member = memberOf(attempt->playerID);
            switch (attempt->State()) {
            case TeamContestAttemptState::Lost: ++member->fails; break;
            case TeamContestAttemptState::Won:
                ++member->wins;
                // A negative score counts as 0, so a win cannot lower a member's total.
                member->score = CreditedBalance(member->score, std::max(attempt->score, 0));
                break;
            default: ++member->timeouts; break;
            }
            member->unused = std::max(0, member->unused - 1);
        }
    }
    for (const Ptr<TeamContestMemberNudgeInfoJson>& nudge : myTeam->nudges) {
        if (!nudge) {
            continue;
        }
        // Member() only looks up, so a nudge for somebody without an entry is ignored rather than
        // adding a row.
        if (const Ptr<TeamContestMemberStatsJson> member = mine->Member(nudge->id)) {
            member->nudgedCount = nudge->nudgedCount;
            member->nextNudgeTime = nudge->nextNudgeTime;
            member->lastNudgerId = nudge->lastNudgerId;
        }
    }
    std::ranges::stable_sort(mine->members, [](const auto& a, const auto& b) {
        auto key = [](const TeamContestMemberStatsJson& m) {
            return int64_t{m.score} * kMemberScoreWeight + int64_t{m.wins} * kMemberWinWeight + m.unused;
        };
        return key(*a) > key(*b);
    });
    return stats;
}

// The first condition that holds picks the key, so the order is a ranking: a bonus mode or tier
// unlock that is one win away comes before the last attempt, a better rank and a full level.
std::string TeamContest::ExtraWarningTextForPuzzle(const PuzzleMessage& puzzle) const {
    const auto& thresholds = LevelTierThresholds;
    if (_completedLevelCount == LevelCount - 1) {
        return "CONTEXTUAL_UPSELL:TEAM_CONTEST:ENTER_BONUS_MODE";
    }
    // The last threshold, 25, is left out because reaching it opens no tier and the case is
    // handled above. With 9 complete levels the next is the 10th, which is in the list, so the
    // unlock key is returned.
    if (std::find(thresholds.begin(), thresholds.end() - 1, _completedLevelCount + 1) != thresholds.end() - 1) {
        return "CONTEXTUAL_UPSELL:TEAM_CONTEST:UNLOCK_LEVELS";
    }
    // Running attempts count as used, so 0 means that none is left besides those already started.
    if (GetMyRemainingAttempts() == 0) {
        return "CONTEXTUAL_UPSELL:TEAM_CONTEST:PLAYER_LAST_ATTEMPT";
    }
    const Ptr<TeamContestStatsJson> stats = GetStatsJson();
    const Ptr<TeamContestTeamStatsJson> mine = stats->Team(PlayerTeam::TeamId());
    if (!mine || PlayerTeam::TeamId() == 0) {
        return {};
    }
    // Plays out a win on the fresh standings, which leaves the contest itself untouched. With 5
    // wins and 20 flags the team has 5020; a win worth 5 flags makes 6025 and passes a leader at
    // 6005, so the rank goes from 2 to 1.
    const int oldRank = mine->rank;
    if (mine->wins < LevelCount) {
        ++mine->wins;
    }
    mine->score += puzzle.teamContestFlags;
    RankTeams(stats->teams);
    if (mine->rank < oldRank && mine->rank == 2) {
        return "CONTEXTUAL_UPSELL:TEAM_CONTEST:MOVE_RANK_SECOND";
    }
    if (mine->rank < oldRank && mine->rank == 1) {
        return "CONTEXTUAL_UPSELL:TEAM_CONTEST:MOVE_RANK_FIRST";
    }
    // Reached only when the win would not lift the team to first or second place: it tells whether
    // the win would fill the level to its limit.
    if (GetFlagsForLevel(puzzle.teamContestIndex) + puzzle.teamContestFlags >=
        GetMaxFlagsForLevel(puzzle.teamContestIndex)) {
        return "CONTEXTUAL_UPSELL:TEAM_CONTEST:MAX_LEVEL";
    }
    return {};
}

} // namespace velmora
