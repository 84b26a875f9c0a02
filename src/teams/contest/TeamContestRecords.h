#pragma once

#include "messages/teams/TeamContestMessages.h"

#include <string>

namespace velmora {

// What the contest's records answer that needs the running game: the player's own team and entry, the rewards of a
// place and the day a contest ended.

Ptr<TeamContestTeamStatsJson> MyTeam(const TeamContestStatsJson& stats);
/// 0 when the player's team is not in the standings.
int MyRank(const TeamContestStatsJson& stats);
/// The month and day of the contest's end in the player's language and time zone.
std::string FormattedEndTime(const TeamContestStatsJson& stats);
/// The culture whose calendar writes the game's language: "zh_hans" is written as "zh-CN".
std::string ContestCultureName(std::string_view languageCode);
/// The player made at least one attempt in the contest.
bool UserEligibleForRewards(const TeamContestTeamStatsJson& team);
int RewardCoins(const TeamContestTeamStatsJson& team);
int RewardGems(const TeamContestTeamStatsJson& team);
bool IsMe(const TeamContestMemberStatsJson& member);

} // namespace velmora
