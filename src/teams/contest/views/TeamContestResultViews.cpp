/*
 * Leads the player from a finished contest's standings to the reward of the team's place. The
 * standings dialog keeps the stats it was given, and its Next button passes them on, through the
 * promotion and gold season dialogs where those apply, to the results dialog. That dialog turns on
 * the view of the team's place, turns the others off, and hands the place view plain numbers to
 * draw.
 */
#include "teams/contest/views/TeamContestResultViews.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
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

std::string Number(int value) {
    return Locate<LocalizationManager>().GetStringForNumber(value);
}

} // namespace

void TeamContestResultStatsView::Present(Ptr<TeamContestStatsJson> stats) {
    BasicDialogViewController<TeamContestResultStatsView>::Present(
        kTemplatePath, [stats](Ref<TeamContestResultStatsView> view) { view->Configure(stats); });
}

void TeamContestResultStatsView::Configure(Ptr<TeamContestStatsJson> stats) {
    // Kept beyond this call because NextTapped needs the same stats for the dialogs that follow.
    _stats = std::move(stats);
    if (_stats && _teamStatsView) {
        // The final standings lead nowhere: the own team's row opens nothing.
        _teamStatsView->Refresh(_stats, nullptr);
    }
}

void TeamContestResultStatsView::NextTapped() {
    DialogUtil::FadeOutAndHide(this);
    // The callbacks below capture this local copy and not the view, which is already fading out
    // when they run.
    const Ptr<TeamContestStatsJson> stats = _stats;
    if (!stats) {
        return;
    }
    const Ptr<TeamContestTeamStatsJson> mine = MyTeam(*stats);
    // A team missing from the stats is treated like one without a promotion: the rewards come at
    // once.
    if (!mine || !mine->wasLeaguePromoted) {
        TeamContestResultsView::Present(stats);
        return;
    }
    // A team that has reached gold learns of its season before its rewards.
    TeamLeaguePromoteView::Present(true, [stats] {
        // The team is looked up when this callback runs, not when Next was tapped. Each path ends
        // in the results dialog, so the rewards are shown with or without a season to explain.
        const Ptr<TeamProfileJson> team = PlayerTeam::Team();
        if (team && IsGold(*team)) {
            return TeamLeagueSeasonView::Present(false, [stats] { TeamContestResultsView::Present(stats); });
        }
        TeamContestResultsView::Present(stats);
    });
}

void TeamContestResultsView::Present(Ptr<TeamContestStatsJson> stats, Action<> dismissCallback) {
    BasicDialogViewController<TeamContestResultsView>::Present(
        kTemplatePath,
        [stats](Ref<TeamContestResultsView> view) {
            // Without stats the dialog still opens, but its place views stay as the prefab has
            // them.
            if (stats) {
                view->Refresh(*stats);
            }
        },
        [dismissCallback](Ref<TeamContestResultsView>) { dismissCallback.InvokeIfSet(); });
}

void TeamContestResultsView::Refresh(const TeamContestStatsJson& stats) {
    // The code below always picks one view, which an empty list could not supply: the place would
    // be 0 and the index -1.
    if (_resultsPlaceViews.empty()) {
        return;
    }
    const Ptr<TeamContestTeamStatsJson> mine = MyTeam(stats);
    const int rank = mine ? mine->rank : 0;
    const int places = static_cast<int>(_resultsPlaceViews.size());
    // A rank out of range, such as the 0 of a missing team, falls to the last place. With five
    // views, rank 2 picks index 1, while ranks 0 and 7 both pick index 4.
    const int place = rank < 1 || rank > places ? places : rank;
    for (int i = 0; i < places; ++i) {
        SetObjectActiveIfNotNull(_resultsPlaceViews[i], i == place - 1);
    }
    if (const Ref<TeamContestResultsPlaceView>& view = _resultsPlaceViews[place - 1]) {
        // A team missing from the stats gets zeros and is drawn as a non-participant.
        view->Configure(mine ? mine->trophies : 0, mine ? RewardCoins(*mine) : 0, mine ? RewardGems(*mine) : 0,
                        mine && UserEligibleForRewards(*mine));
    }
}

void TeamContestResultsPlaceView::Configure(int trophies, int coins, int gems, bool participant) {
    SetTextIfNotNull(_trophyCountText, Number(trophies));
    SetActiveIfNotNull(_participantContainer, participant);
    SetActiveIfNotNull(_nonParticipantContainer, !participant);
    // For a place without coins this whole block is skipped, so the coin text, bonus, league icon
    // and banner stay as they were.
    if (coins > 0 && _coinCountText) {
        const int bonus = TeamLeagueManager::Instance().MyRewardCoinBonus(coins);
        SetTextIfNotNull(_leagueBonusAmount, bonus >= 1 ? Concat("+", Number(bonus)) : std::string());
        // The bonus text is filled for everyone, but only a participant sees its container.
        SetActiveIfNotNull(_leagueBonusContainer, participant && bonus > 0);
        _coinCountText->SetText(Number(coins));
        const Ptr<TeamProfileJson> team = PlayerTeam::Team();
        // A player who has left the team counts as having no league: the icon is hidden and the
        // banner is coloured white.
        const TeamLeague league = team ? League(*team) : TeamLeague::NONE;
        SetObjectActiveIfNotNull(_leagueIcon, league != TeamLeague::NONE);
        if (league != TeamLeague::NONE) {
            LoadSprite(_leagueIcon, TeamLeagueManager::GetIconForLeague(league));
        }
        if (_leagueBanner) {
            _leagueBanner->SetColor(league == TeamLeague::GOLD     ? _colorGold
                                    : league == TeamLeague::SILVER ? _colorSilver
                                    : league == TeamLeague::BRONZE ? _colorBronze
                                                                   : Color(1, 1, 1, 1));
        }
    }
    // The gem container needs both a participant and at least one gem; the text below is set even
    // while it is hidden.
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

DESCRIBE(TeamContestResultsPlaceView) {
    FIELD(_trophyCountText);
    OPTIONAL_FIELD(_participantContainer);
    OPTIONAL_FIELD(_nonParticipantContainer);
    OPTIONAL_FIELD(_coinCountText);
    FIELD(_leagueIcon);
    FIELD(_leagueBonusContainer);
    FIELD(_leagueBonusAmount);
    FIELD(_leagueBanner);
    OPTIONAL_FIELD(_gemRewardContainer);
    OPTIONAL_FIELD(_gemCountText);
    // The three colours are read only when the banner is tinted, one for each league.
    OPTIONAL_FIELD(_colorGold);
    OPTIONAL_FIELD(_colorSilver);
    OPTIONAL_FIELD(_colorBronze);
}

DESCRIBE(TeamContestResultsView) {
    FIELD(_resultsPlaceViews);
    HANDLER(HideDialog);
}

} // namespace velmora
