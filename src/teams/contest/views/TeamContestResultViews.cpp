#include "teams/contest/views/TeamContestResultViews.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "services/assets/PrefabLoader.h"
#include "teams/PlayerTeam.h"
#include "teams/TeamManager.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/TeamContestRecords.h"
#include "teams/leagues/TeamLeagueDialogs.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/TeamContestStatsPages.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

/// The places that the reward screen tells apart; any other counts as the last.
constexpr int kPlaces = 5;

std::string Number(int value) {
    return LocalizationManager::Instance().GetStringForNumber(value);
}

} // namespace

void TeamContestResultStatsView::Present(Ptr<TeamContestStatsJson> stats) {
    BasicDialogViewController<TeamContestResultStatsView>::Present(
        kTemplatePath, [stats](Ref<TeamContestResultStatsView> view) { view->Configure(stats); });
}

void TeamContestResultStatsView::Configure(Ptr<TeamContestStatsJson> stats) {
    _stats = std::move(stats);
    if (_stats && _teamStatsView) {
        // The final standings lead nowhere: the own team's row opens nothing.
        _teamStatsView->Refresh(_stats, nullptr);
    }
}

void TeamContestResultStatsView::NextTapped() {
    DialogUtil::FadeOutAndHide(this);
    const Ptr<TeamContestStatsJson> stats = _stats;
    if (!stats) {
        return;
    }
    const Ptr<TeamContestTeamStatsJson> mine = MyTeam(*stats);
    if (!mine || !mine->wasLeaguePromoted) {
        TeamContestResultsView::Present(stats);
        return;
    }
    // A team that has reached gold learns of its season before its rewards.
    TeamLeaguePromoteView::Present(true, [stats] {
        const Ptr<TeamProfileJson> team = PlayerTeam::Team();
        if (team && TeamLeagueManager::LeagueOf(*team) == TeamLeague::GOLD) {
            return TeamLeagueSeasonView::Present(false, [stats] { TeamContestResultsView::Present(stats); });
        }
        TeamContestResultsView::Present(stats);
    });
}

void TeamContestResultsView::Present(Ptr<TeamContestStatsJson> stats, Action<> dismissCallback) {
    BasicDialogViewController<TeamContestResultsView>::Present(
        kTemplatePath,
        [stats](Ref<TeamContestResultsView> view) {
            if (stats) {
                view->Refresh(*stats);
            }
        },
        [dismissCallback](Ref<TeamContestResultsView>) { dismissCallback.InvokeIfSet(); });
}

void TeamContestResultsView::Refresh(const TeamContestStatsJson& stats) {
    const Ptr<TeamContestTeamStatsJson> mine = MyTeam(stats);
    const int rank = mine ? mine->rank : 0;
    const int place = rank < 1 || rank > kPlaces ? kPlaces : rank;
    const bool participant = mine && UserEligibleForRewards(*mine);
    const int coins = TeamContestManager::RewardCoinsForRank(place);
    const int gems = TeamContestManager::RewardGemsForRank(place);
    SetTextIfNotNull(_placeText, LocalizationManager::Instance().GetOrdinalForNumber(place));
    SetTextIfNotNull(_trophyCountText, Number(mine ? mine->trophies : 0));
    SetActiveIfNotNull(_participantContainer, participant);
    SetActiveIfNotNull(_nonParticipantContainer, !participant);
    const int bonus = TeamLeagueManager::Instance().MyRewardCoinBonus(coins);
    SetTextIfNotNull(_coinCountText, coins > 0 ? Number(coins) : std::string());
    SetTextIfNotNull(_leagueBonusAmount, bonus >= 1 ? Concat("+", Number(bonus)) : std::string());
    SetActiveIfNotNull(_leagueBonusContainer, participant && bonus > 0);
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const TeamLeague league = team ? TeamLeagueManager::LeagueOf(*team) : TeamLeague::NONE;
    SetObjectActiveIfNotNull(_leagueIcon, league != TeamLeague::NONE);
    if (league != TeamLeague::NONE) {
        LoadSprite(_leagueIcon, TeamLeagueManager::GetIconForLeague(league));
    }
    SetActiveIfNotNull(_gemRewardContainer, participant && gems > 0);
    SetTextIfNotNull(_gemCountText, Number(gems));
}

void TeamContestResultsView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamContestResultStatsView) {
    FIELD(_teamStatsView);
    HANDLER(NextTapped);
}

DESCRIBE(TeamContestResultsView) {
    FIELD(_placeText);
    FIELD(_trophyCountText);
    FIELD(_participantContainer);
    FIELD(_nonParticipantContainer);
    FIELD(_coinCountText);
    FIELD(_leagueBonusContainer);
    FIELD(_leagueBonusAmount);
    FIELD(_leagueIcon);
    FIELD(_gemRewardContainer);
    FIELD(_gemCountText);
    HANDLER(HideDialog);
}

} // namespace velmora
