#pragma once

#include "engine/core/Delegate.h"
#include "messages/teams/ChatMessages.h"
#include "services/time/TimeUtils.h"

#include <string>

namespace velmora {

class TeamProfileJson;
class UserTeamLeaguesMessage;

/// The leagues of the teams that play contests: which one a trophy total makes, the extra coins each adds to a
/// contest's reward, their names and icons, and the coins owed at the end of a gold season, paid once.
class TeamLeagueManager {
public:
    static constexpr int LEAGUE_TROPHY_THRESHOLD_BRONZE = 500;
    static constexpr int LEAGUE_TROPHY_THRESHOLD_SILVER = 1000;
    static constexpr int LEAGUE_TROPHY_THRESHOLD_GOLD = 1500;
    static constexpr int TROPHY_RESET_PERCENTAGE = 75;
    static constexpr int TROPHY_TO_COINS_MULT = 2;
    static constexpr char kSeasonResetSource[] = "team_league_season_reset_";

    static TeamLeagueManager& Instance();

    static TeamLeague GetLeagueForTrophies(int trophies);
    static int RewardCoinBonusPercent(TeamLeague league);
    int MyRewardCoinBonusPercent() const;
    /// The coins that the player's league adds to a contest's coins; halves round away from zero.
    int MyRewardCoinBonus(int baseCoins) const;
    static std::string GetIconForLeague(TeamLeague league);
    static std::string GetLocalizationKeyForLeague(TeamLeague league);
    static std::string GetLocalizationKeyForLeagueShort(TeamLeague league);
    static std::string GetLocalizedLeague(TeamLeague league);
    static std::string GetLocalizedLeagueShort(TeamLeague league);
    /// The figure of the gold trophies' reset that the league texts name.
    static int GoldTrophyResetAppStringArg();

    /// Throws without a team.
    DateTime GetSeasonEndDateTime() const;
    /// Queues the reward of the season that ended when it is owed; answers false in every case, so that the popups
    /// go on to their next step.
    bool ShowEndOfGoldSeasonIfNeeded();
    bool GetEligibleForPreviousSeasonReward() const;
    /// Credits the season's coins and records the claim, unless it was claimed already; answers the coins credited.
    int ClaimSeasonReward();
    /// Opens the leagues' tutorial when it is due; the completion runs when it closes, and only then.
    bool ShowTeamLeaguesFTUEIfNeeded(bool newJoin, Action<> completionCallback);
    UserTeamLeaguesMessage& TeamLeaguesMessage() const;
    void SetSeasonBonusRewardClaimed();
    bool GetSeasonBonusRewardClaimed() const;
};

} // namespace velmora
