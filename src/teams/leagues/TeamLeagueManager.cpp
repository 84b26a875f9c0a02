/*
 * Answers two kinds of question about the leagues. Static lookups turn trophies into a league and
 * a league into its table row, with its bonus, icon and text keys. The rest follows the reward of
 * the season before the current one: it is owed while the team reports coins for it and the saved
 * record does not name that season, and claiming it writes the record, awards the coins and saves.
 * The player's team is fetched anew in each method that needs it and may be null, which most of
 * them answer with 0 or false.
 */
#include "teams/leagues/TeamLeagueManager.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "messages/events/RewardMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/leagues/TeamLeagueViews.h"

#include <array>
#include <stdexcept>

namespace velmora {
namespace {

Global<TeamLeagueManager> instance;

struct LeagueRow {
    const char* icon;
    const char* name;
    const char* shortName;
    int coinBonusPercent;
};

// The rows must stay in the order of the league values, because RowOf finds them by position:
// value 1 reads the bronze row and value 3 the gold one.
constexpr std::array<LeagueRow, 3> kLeagues = {{
    {"featureArt/team/team_league_bronze.png", "TEAM_LEAGUE_NAME:BRONZE", "TEAM_LEAGUE_NAME_SHORT:BRONZE", 25},
    {"featureArt/team/team_league_silver.png", "TEAM_LEAGUE_NAME:SILVER", "TEAM_LEAGUE_NAME_SHORT:SILVER", 50},
    {"featureArt/team/team_league_gold.png", "TEAM_LEAGUE_NAME:GOLD", "TEAM_LEAGUE_NAME_SHORT:GOLD", 100},
}};

constexpr int kNewEconomyGoldReset = 1000;
constexpr float kPercent = 100;

const LeagueRow* RowOf(TeamLeague league) {
    const int index = static_cast<int>(league) - 1;
    // A value of 0 gives index -1 and so null, as does a value past the table; callers must test
    // for it. std::cmp_less compares the signed index with the unsigned size without converting
    // its sign.
    return index >= 0 && std::cmp_less(index, kLeagues.size()) ? &kLeagues[index] : nullptr;
}

} // namespace

TeamLeagueManager& TeamLeagueManager::Instance() {
    return *instance;
}

TeamLeague TeamLeagueManager::GetLeagueForTrophies(int trophies) {
    // Tested from the highest threshold down, each one inclusive: 1500 is gold, 1499 silver, 500
    // bronze and 499 no league.
    if (trophies >= LEAGUE_TROPHY_THRESHOLD_GOLD) {
        return TeamLeague::GOLD;
    }
    if (trophies >= LEAGUE_TROPHY_THRESHOLD_SILVER) {
        return TeamLeague::SILVER;
    }
    return trophies >= LEAGUE_TROPHY_THRESHOLD_BRONZE ? TeamLeague::BRONZE : TeamLeague::NONE;
}

int TeamLeagueManager::RewardCoinBonusPercent(TeamLeague league) {
    const LeagueRow* row = RowOf(league);
    return row ? row->coinBonusPercent : 0;
}

int TeamLeagueManager::MyRewardCoinBonusPercent() const {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    return team ? RewardCoinBonusPercent(League(*team)) : 0;
}

int TeamLeagueManager::MyRewardCoinBonus(int baseCoins) const {
    // The product is formed in int and must fit there; dividing by a float keeps the fraction for
    // the rounding. For 25 coins in silver, 25 * 50 / 100 is 12.5, which becomes 13.
    const float bonus = static_cast<float>(baseCoins * MyRewardCoinBonusPercent()) / kPercent;
    return static_cast<int>(std::round(bonus));
}

std::string TeamLeagueManager::GetIconForLeague(TeamLeague league) {
    const LeagueRow* row = RowOf(league);
    // A league without a row gives an empty string, here and in the two key lookups below.
    return row ? row->icon : "";
}

std::string TeamLeagueManager::GetLocalizationKeyForLeague(TeamLeague league) {
    const LeagueRow* row = RowOf(league);
    return row ? row->name : "";
}

std::string TeamLeagueManager::GetLocalizationKeyForLeagueShort(TeamLeague league) {
    const LeagueRow* row = RowOf(league);
    return row ? row->shortName : "";
}

std::string TeamLeagueManager::GetLocalizedLeague(TeamLeague league) {
    const std::string key = GetLocalizationKeyForLeague(league);
    // An empty key is returned as it is, so Localize is asked only for real keys.
    return key.empty() ? key : Localize(key);
}

std::string TeamLeagueManager::GetLocalizedLeagueShort(TeamLeague league) {
    const std::string key = GetLocalizationKeyForLeagueShort(league);
    return key.empty() ? key : Localize(key);
}

int TeamLeagueManager::GoldTrophyResetAppStringArg() {
    return Experiment809_NewGemEconomy::Enabled() ? kNewEconomyGoldReset : TROPHY_RESET_PERCENTAGE;
}

DateTime TeamLeagueManager::GetSeasonEndDateTime() const {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // Unlike the other getters this one has no neutral answer, so callers must make sure of a team
    // first.
    if (!team) {
        throw std::logic_error("Trying to get Season End without a Team");
    }
    return TimeUtils::GetDateFromUnixTime(team->seasonEndTimeUtc);
}

bool TeamLeagueManager::ShowEndOfGoldSeasonIfNeeded() {
    if (!PlayerTeam::Team() || !GetEligibleForPreviousSeasonReward()) {
        return false;
    }
    // Nothing is claimed here. The record changes when the reward dialog is configured, and until
    // then the check above keeps passing.
    TeamLeagueViews::PresentSeasonResetReward();
    return false;
}

bool TeamLeagueManager::GetEligibleForPreviousSeasonReward() const {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    return team && !GetSeasonBonusRewardClaimed() && team->seasonRewardCoins > 0;
}

int TeamLeagueManager::ClaimSeasonReward() {
    // Asked again here: the dialog may have waited in the queue while the season was claimed another way.
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team || !GetEligibleForPreviousSeasonReward()) {
        return 0;
    }
    const bool newEconomy = Experiment809_NewGemEconomy::Enabled();
    const int total = Experiment809_NewGemEconomy::GetModifiedCoins(team->seasonRewardCoins, true);
    auto reward = New<RewardItemMessage>(RewardItemMessage::CoinItemId, total);
    reward->IsNGEAdjusted = newEconomy;
    // Recorded before the award, so that a repeated call finds the season claimed and a stop
    // between the two cannot lead to a second payment.
    SetSeasonBonusRewardClaimed();
    // The source names the season that ended, not the current one: with seasonID 8 it is
    // team_league_season_reset_7.
    AwardUser(reward, Concat(kSeasonResetSource, team->seasonID - 1), true);
    // The save made while recording the claim came before the coins were added, so a second one is
    // needed to keep them.
    AppController::SaveNowIfRunning();
    return total;
}

bool TeamLeagueManager::ShowTeamLeaguesFTUEIfNeeded(bool newJoin, Action<> completionCallback) {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team || !team->isContestSupported || HasCompletedTutorial(Tutorials::TeamLeagues)) {
        // The callback is dropped here without being run, so a caller that gets false must carry
        // on by itself.
        return false;
    }
    TeamLeagueViews::PresentTutorial(newJoin, std::move(completionCallback));
    return true;
}

UserTeamLeaguesMessage& TeamLeagueManager::TeamLeaguesMessage() const {
    // Must be a reference: the message made on first use is then stored in the user's saved
    // fields, and later writes through the result land there too.
    Ptr<UserTeamLeaguesMessage>& leagues = App::User().Saved(kSavedTeamLeagues);
    if (!leagues) {
        leagues = New<UserTeamLeaguesMessage>();
    }
    return *leagues;
}

void TeamLeagueManager::SetSeasonBonusRewardClaimed() {
    if (const Ptr<TeamProfileJson> team = PlayerTeam::Team()) {
        // Stores the season that ended: with seasonID 8 it writes 7.
        TeamLeaguesMessage().lastRewardedSeasonID = team->seasonID - 1;
        AppController::SaveNowIfRunning();
    }
}

bool TeamLeagueManager::GetSeasonBonusRewardClaimed() const {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // With 7 stored, season 8 counts as claimed, and once the team moves to season 9 the
    // comparison fails and a reward can be owed again. No team also answers false, which is why
    // the eligibility check tests for a team itself.
    return team && team->seasonID == TeamLeaguesMessage().lastRewardedSeasonID + 1;
}

} // namespace velmora
