/*
 * Answers questions about a team's profile, such as the player's role, a member by id, the time
 * zone and chest averages, and names the JSON fields of the team replies. The chest averages are
 * worked out on demand: one pass over the chest history fills all three, and the accessors return
 * the stored figures from then on. Member averages are computed afresh at each call. The stored
 * averages are not among the listed JSON fields, so they are not part of the backend's data.
 */
#include "messages/teams/TeamMessages.h"

#include "engine/core/Strings.h"
#include "messages/base/Fields.h"

namespace velmora {

namespace {

constexpr int kAveragedChests = 5;
/// A chest's keys count up to this towards the average.
constexpr int kKeyTotalCap = 1200;
// Offsets in seconds from UTC: 36000 is ten hours and 43200 is twelve.
constexpr int kAustraliaOffset = 36000;
constexpr int kNewZealandOffset = 43200;

// Converts before dividing to keep the fraction, so 7 over 2 is 3.5. A count of zero or less gives
// 0 instead of a division by zero.
float Average(int total, int count) {
    return count > 0 ? static_cast<float>(total) / static_cast<float>(count) : 0;
}

} // namespace

// The same flag picks the total and the count, so that figures for this team are not divided by a
// count over all contests. The win and score averages follow the same rule.
float TeamMemberJson::ContestAttemptAverage(bool teamOnly) const {
    return Average(teamOnly ? contestTeamAttempts : contestTotalAttempts, ContestCount(teamOnly));
}

float TeamMemberJson::ContestWinAverage(bool teamOnly) const {
    return Average(teamOnly ? contestTeamWins : contestTotalWins, ContestCount(teamOnly));
}

float TeamMemberJson::ContestScoreAverage(bool teamOnly) const {
    return Average(teamOnly ? contestTeamScore : contestTotalScore, ContestCount(teamOnly));
}

std::string TeamProfileJson::CountryCode() const {
    return countryCode.empty() ? std::string(kDefaultCountryCode) : countryCode;
}

int TeamProfileJson::TimeZone() const {
    // An offset of 0 counts as not set, and the country decides. Countries other than the two
    // listed then get 0.
    if (timeZone != 0) {
        return timeZone;
    }
    const std::string country = CountryCode();
    return country == "AU" ? kAustraliaOffset : country == "NZ" ? kNewZealandOffset : 0;
}

TeamRole TeamProfileJson::GetMyRole(int myId) const {
    // Ownership is tested before the member list, so the owner is Leader even when the list lacks
    // them or shows another role. Someone who is not in the list gets Member, the lowest role, so
    // this result does not prove membership.
    if (ownerID == myId) {
        return TeamRole::Leader;
    }
    const Ptr<TeamMemberJson> me = GetMemberById(myId);
    return me ? static_cast<TeamRole>(me->role) : TeamRole::Member;
}

Ptr<TeamMemberJson> TeamProfileJson::GetMemberById(int userId) const {
    const auto found = std::ranges::find_if(
        members, [&](const Ptr<TeamMemberJson>& member) { return member && member->id == userId; });
    return found != members.end() ? *found : nullptr;
}

// Takes the first member in list order who is not the owner, without comparing roles. Null means
// that nobody else is left.
Ptr<TeamMemberJson> TeamProfileJson::FindNextLeader() const {
    const auto found = std::ranges::find_if(
        members, [&](const Ptr<TeamMemberJson>& member) { return member && member->id != ownerID; });
    return found != members.end() ? *found : nullptr;
}

// Walks the history from its end and stops after five counted chests. Null entries and the active
// event's chest are passed over without using up one of the five; an activeEventId of 0 excludes
// no event.
void TeamProfileJson::RecalculateAverageStats(int activeEventId, int (*levelForScore)(int)) {
    int count = 0;
    int levels = 0;
    int time = 0;
    int keys = 0;
    for (auto entry = teamChestTotalScores.rbegin(); entry != teamChestTotalScores.rend() && count < kAveragedChests;
         ++entry) {
        if (!*entry || (activeEventId != 0 && (*entry)->eventID == activeEventId)) {
            continue;
        }
        ++count;
        // Without a levelForScore function the level average becomes 0, while time and keys are
        // still worked out.
        levels += levelForScore ? levelForScore((*entry)->totalScore) : 0;
        time += (*entry)->remainingTime;
        keys += std::min((*entry)->totalScore, kKeyTotalCap);
    }
    _averageTeamChestLevel = Average(levels, count);
    // Time and keys are divided by at least five, the level only by the chests counted. Two chests
    // with 1500 and 600 keys give (1200 + 600) / 5 = 360, while their levels 4 and 6 average 10 /
    // 2 = 5.
    _averageTeamChestRemainingTime = count > 0 ? Average(time, std::max(count, kAveragedChests)) : 0;
    _averageTeamChestKeyTotal = count > 0 ? Average(keys, std::max(count, kAveragedChests)) : 0;
}

float TeamProfileJson::AverageTeamChestLevel(int activeEventId, int (*levelForScore)(int)) {
    if (teamChestTotalScores.empty()) {
        return 0;
    }
    // 0 stands for not worked out yet, so a true average of 0 is computed again at each call. Once
    // the figure is nonzero, the arguments no longer affect the result until
    // RecalculateAverageStats runs again.
    if (_averageTeamChestLevel == 0) {
        RecalculateAverageStats(activeEventId, levelForScore);
    }
    return _averageTeamChestLevel;
}

float TeamProfileJson::AverageTeamChestRemainingTime(int activeEventId, int (*levelForScore)(int)) {
    if (teamChestTotalScores.empty()) {
        return 0;
    }
    if (_averageTeamChestRemainingTime == 0) {
        // Needs the real levelForScore even though only the time is returned, because this pass
        // overwrites the stored level average too.
        RecalculateAverageStats(activeEventId, levelForScore);
    }
    return _averageTeamChestRemainingTime;
}

float TeamProfileJson::AverageTeamChestKeyTotal(int activeEventId, int (*levelForScore)(int)) {
    if (teamChestTotalScores.empty()) {
        return 0;
    }
    if (_averageTeamChestKeyTotal == 0) {
        RecalculateAverageStats(activeEventId, levelForScore);
    }
    return _averageTeamChestKeyTotal;
}

// Counts over the whole history, the active event included, unlike the averages. A score equal to
// the target counts as completed.
int TeamProfileJson::TeamChestsCompleted(int lastLevelTarget) const {
    return static_cast<int>(std::ranges::count_if(teamChestTotalScores, [&](const Ptr<TeamChestTotalScore>& entry) {
        return entry && entry->totalScore >= lastLevelTarget;
    }));
}

std::optional<int> DecodeTeamIdFromToken(std::string_view token) {
    // Searches from the end, so everything before the last comma must form the id: "42,abc" passes
    // "42" to ParseInt. A text without a comma gives no id.
    const size_t comma = token.rfind(',');
    if (token.empty() || comma == std::string_view::npos) {
        return std::nullopt;
    }
    return ParseInt(token.substr(0, comma));
}

RECORD_FIELDS(TeamChestTotalScore) {
    JSON_FIELD(eventID);
    JSON_FIELD(totalScore);
    JSON_FIELD(remainingTime);
}

RECORD_FIELDS(TeamMemberJson) {
    JSON_FIELD(id);
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(level);
    JSON_FIELD(helps);
    JSON_FIELD(role);
    JSON_FIELD(teamChestKeys);
    // Ends in Id here but in ID in MembershipRequestJson. JSON keys are case-sensitive, so the two
    // spellings must not be unified.
    JSON_FIELD(latestPurchasedSeasonId);
    JSON_FIELD(yearsPlayed);
    JSON_FIELD(pvpPoints);
    JSON_FIELD(pvpHighestPoints);
    JSON_FIELD(masteryBadges);
    JSON_FIELD(displayedMasteryBadges);
    JSON_FIELD(displayOrder);
    JSON_FIELD(contestOptOut);
    JSON_FIELD(contestTotalCount);
    JSON_FIELD(contestTotalAttempts);
    JSON_FIELD(contestTotalWins);
    JSON_FIELD(contestTotalScore);
    JSON_FIELD(contestTeamCount);
    JSON_FIELD(contestTeamAttempts);
    JSON_FIELD(contestTeamWins);
    JSON_FIELD(contestTeamScore);
}

RECORD_FIELDS(MembershipRequestJson) {
    JSON_FIELD(userID);
    JSON_FIELD(userName);
    JSON_FIELD(userAvatar);
    JSON_FIELD(time);
    JSON_FIELD(level);
    JSON_FIELD(teamChestKeys);
    JSON_FIELD(contestTotalCount);
    JSON_FIELD(contestTotalAttempts);
    JSON_FIELD(contestTotalWins);
    JSON_FIELD(contestTotalScore);
    JSON_FIELD(contestOptOut);
    JSON_FIELD(latestPurchasedSeasonID);
    JSON_FIELD(displayedMasteryBadges);
}

RECORD_FIELDS(TeamProfileJson) {
    JSON_FIELD(teamChestTotalScores);
    JSON_FIELD(id);
    JSON_FIELD(token);
    JSON_FIELD(name);
    JSON_FIELD(description);
    JSON_FIELD(avatar);
    JSON_FIELD(requiresApproval);
    JSON_FIELD(minLevel);
    JSON_FIELD(ownerID);
    JSON_FIELD(memberCount);
    JSON_FIELD(countryCode);
    JSON_FIELD(timeZone);
    JSON_FIELD(rank);
    JSON_FIELD(membershipRequests);
    JSON_FIELD(members);
    JSON_FIELD(isContestSupported);
    JSON_FIELD(contestIds);
    JSON_FIELD(contestTrophies);
    JSON_FIELD(contestCount);
    JSON_FIELD(isContestReducedRewards);
    JSON_FIELD(seasonID);
    JSON_FIELD(seasonEndTimeUtc);
    JSON_FIELD(seasonRewardCoins);
    JSON_FIELD(hasBeenGold);
}

RECORD_FIELDS(TeamResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(team);
    JSON_FIELD(priorTeamID);
    JSON_FIELD(priorTeamName);
    JSON_FIELD(priorTeamAvatar);
}

RECORD_FIELDS(TeamListResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(teams);
}

RECORD_FIELDS(UserProfileResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(profile);
    JSON_FIELD(team);
}

} // namespace velmora
