/*
 * Describes the fields of the team contest's data, protobuf for the saved messages and JSON for
 * the backend's replies, and answers questions about the replies. A reply carries the current
 * contest and the standings; a team is looked up by id in either, and a member within a team of
 * the standings. The lists may hold null entries, which the lookups and sums skip, and a lookup
 * without a match gives null. Contest and attempt states are kept as plain integers and become
 * enums in their State accessors.
 */
#include "messages/teams/TeamContestMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora {

RECORD_FIELDS(ActiveTeamContestLevelAttempt) {
    PROTO(1, contestId);
    PROTO(2, index);
    PROTO(3, won);
    PROTO(4, gemsUsed);
    PROTO(5, abandoned);
    PROTO(6, startTime);
}

RECORD_FIELDS(TeamContestInfoStatus) {
    PROTO(1, contestId);
    PROTO(2, startShown);
    PROTO(3, unlockShown);
    PROTO(4, bonusShown);
}

RECORD_FIELDS(TeamContestNudgeDialogMessage) {
    PROTO(1, contestId);
    PROTO(2, dialogsSeen);
}

RECORD_FIELDS(UserTeamLeaguesMessage) {
    PROTO(1, lastRewardedSeasonID);
}

TeamContestState ToTeamContestState(int value) {
    // The range check relies on the states running without a gap from None (0) to Complete (3); a
    // state added after Complete needs the upper bound moved. So 2 becomes Active, while -1 and 4
    // become None.
    return value >= static_cast<int>(TeamContestState::None) && value <= static_cast<int>(TeamContestState::Complete)
               ? static_cast<TeamContestState>(value)
               : TeamContestState::None;
}

int TeamContestLevelJson::Score() const {
    // No attempt takes flags away. Added up in 64 bits and held to an integer's range, so that attempts that the
    // backend scores at the largest integers do not wrap round below nothing.
    int64_t total = 0;
    for (const Ptr<TeamContestAttemptJson>& attempt : attempts) {
        // Scores of 3, -2 and a null entry add up to 3.
        total += attempt ? std::max(attempt->score, 0) : 0;
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

// One won attempt is enough, whatever came before or after it. A level without attempts is not
// complete.
bool TeamContestLevelJson::IsComplete() const {
    return std::ranges::any_of(attempts, [](const Ptr<TeamContestAttemptJson>& attempt) {
        return attempt && attempt->State() == TeamContestAttemptState::Won;
    });
}

int TeamContestDetailJson::LevelScoreLimit(int index) const {
    // std::cmp_less compares the signed index with the unsigned size by value. With two limits
    // listed, index 1 gives the second one, and index 2 or -1 gives the default of 8.
    return index >= 0 && std::cmp_less(index, levelScoreLimits.size()) ? levelScoreLimits[index]
                                                                       : kDefaultLevelScoreLimit;
}

// The first entry with the id wins. Callers must check for null before they use the result.
Ptr<TeamContestTeamJson> TeamContestDetailJson::Team(int teamId) const {
    const auto found = std::ranges::find_if(
        teams, [teamId](const Ptr<TeamContestTeamJson>& team) { return team && team->id == teamId; });
    return found != teams.end() ? *found : nullptr;
}

Ptr<TeamContestMemberStatsJson> TeamContestTeamStatsJson::Member(int userId) const {
    const auto found = std::ranges::find_if(
        members, [userId](const Ptr<TeamContestMemberStatsJson>& member) { return member && member->id == userId; });
    return found != members.end() ? *found : nullptr;
}

// A member without an entry counts as having made no attempts. Wins, fails and timeouts count as
// attempts; the separate unused figure does not.
bool TeamContestTeamStatsJson::MadeAttempts(int userId) const {
    const Ptr<TeamContestMemberStatsJson> member = Member(userId);
    return member && member->Attempts() > 0;
}

Ptr<TeamContestTeamStatsJson> TeamContestStatsJson::Team(int teamId) const {
    const auto found = std::ranges::find_if(
        teams, [teamId](const Ptr<TeamContestTeamStatsJson>& team) { return team && team->id == teamId; });
    return found != teams.end() ? *found : nullptr;
}

RECORD_FIELDS(TeamContestAttemptJson) {
    JSON_FIELD(playerID);
    JSON_FIELD(score);
    // Stays an integer so that the sign can be tested directly: Failed() holds for any negative
    // state, -1 and -2 alike.
    JSON_FIELD(state);
    JSON_FIELD(lastUpdated);
}

RECORD_FIELDS(TeamContestLevelJson) {
    JSON_FIELD(index);
    JSON_FIELD(attempts);
}

RECORD_FIELDS(TeamContestMemberJson) {
    JSON_FIELD(id);
    JSON_FIELD(attemptLimit);
}

RECORD_FIELDS(TeamContestMemberNudgeInfoJson) {
    JSON_FIELD(id);
    JSON_FIELD(nudgedCount);
    JSON_FIELD(nextNudgeTime);
    JSON_FIELD(lastNudgerId);
}

RECORD_FIELDS(TeamContestTeamJson) {
    JSON_FIELD(id);
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(wins);
    JSON_FIELD(score);
    JSON_FIELD(detail);
    JSON_FIELD(members);
    JSON_FIELD(nudges);
}

RECORD_FIELDS(TeamContestDetailJson) {
    JSON_FIELD(id);
    JSON_FIELD(state);
    JSON_FIELD(puzzleScheduleIds);
    JSON_FIELD(puzzleSetIds);
    JSON_FIELD(levelIDs);
    JSON_FIELD(levelScoreLimits);
    JSON_FIELD(teams);
    JSON_FIELD(endTimeUtc);
}

RECORD_FIELDS(TeamContestMemberStatsJson) {
    JSON_FIELD(id);
    JSON_FIELD(wins);
    JSON_FIELD(fails);
    JSON_FIELD(timeouts);
    JSON_FIELD(unused);
    JSON_FIELD(score);
    JSON_FIELD(nudgedCount);
    JSON_FIELD(nextNudgeTime);
    JSON_FIELD(lastNudgerId);
}

RECORD_FIELDS(TeamContestTeamStatsJson) {
    JSON_FIELD(id);
    JSON_FIELD(rank);
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(trophies);
    JSON_FIELD(startingTrophies);
    JSON_FIELD(wins);
    JSON_FIELD(score);
    JSON_FIELD(members);
    JSON_FIELD(wasLeaguePromoted);
}

RECORD_FIELDS(TeamContestStatsJson) {
    JSON_FIELD(id);
    JSON_FIELD(endTimeUtc);
    JSON_FIELD(teams);
}

// All three parts are declared empty or null, so a reader must check contest and nudgeInfo before
// using them.
RECORD_FIELDS(TeamContestResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(contest);
    JSON_FIELD(stats);
    JSON_FIELD(nudgeInfo);
}

// The numbers of the contributed fields, 184, 169 and 176 here, mark their values in the save.
// They must stay unchanged and distinct, or saved values would be lost or mixed up.
const ContributedField<Ptr<UserTeamLeaguesMessage>> kSavedTeamLeagues(SaveContributions(), 184, "teamLeagues");

const ContributedField<int> kSavedPriorTeamId(SaveContributions(), 169, "priorTeamId");

const ContributedField<int> kSavedLastRewardedTeamContestId(SaveContributions(), 176, "lastRewardedTeamContestId");

} // namespace velmora
