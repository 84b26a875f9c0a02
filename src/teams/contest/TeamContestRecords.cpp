/*
 * Answers questions about contest records by joining them with the player's own ids, the manager's
 * rewards per rank and the game's language. The records are only read and no answer is cached
 * here, so the same standings give a different answer once the player has changed team.
 */
#include "teams/contest/TeamContestRecords.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Time.h"
#include "engine/text/Culture.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContestManager.h"

namespace velmora {

Ptr<TeamContestTeamStatsJson> MyTeam(const TeamContestStatsJson& stats) {
    const int teamId = PlayerTeam::TeamId();
    // Team id 0 stands for no team and is not looked up.
    return teamId != 0 ? stats.Team(teamId) : nullptr;
}

int MyRank(const TeamContestStatsJson& stats) {
    const Ptr<TeamContestTeamStatsJson> mine = MyTeam(stats);
    return mine ? mine->rank : 0;
}

std::string ContestCultureName(std::string_view languageCode) {
    std::string name(languageCode);
    // The separator changes first: "zh_hant" becomes "zh-hant" and then "zh-HK". The script is
    // matched in lower case, and a code without one, such as "en_us", just becomes "en-us".
    std::ranges::replace(name, '_', '-');
    if (const size_t found = name.find("hans"); found != std::string::npos) {
        name.replace(found, 4, "CN");
    }
    if (const size_t found = name.find("hant"); found != std::string::npos) {
        name.replace(found, 4, "HK");
    }
    return name;
}

std::string FormattedEndTime(const TeamContestStatsJson& stats) {
    const std::string culture = ContestCultureName(Locate<LocalizationManager>().LanguageCode());
    // The offset is taken at the contest's end rather than now, so a daylight saving change in
    // between cannot move the date.
    return Culture::FindOrDefault(culture).FormatMonthDay(stats.endTimeUtc, Clock::UtcOffsetSeconds(stats.endTimeUtc));
}

bool UserEligibleForRewards(const TeamContestTeamStatsJson& team) {
    return team.MadeAttempts(MyUserId());
}

int RewardCoins(const TeamContestTeamStatsJson& team) {
    return TeamContestManager::RewardCoinsForRank(team.rank);
}

int RewardGems(const TeamContestTeamStatsJson& team) {
    return TeamContestManager::RewardGemsForRank(team.rank);
}

bool IsMe(const TeamContestMemberStatsJson& member) {
    return member.id == MyUserId();
}

} // namespace velmora
