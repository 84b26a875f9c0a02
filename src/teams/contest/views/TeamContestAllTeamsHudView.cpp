/*
 * Shows the teams' places, wins and flags and keeps them in step with the contest. Configure deals
 * the row's items out to teams and records them by team id; Refresh later finds the items through
 * that map, so it depends on an earlier Configure for the same mode. An item stores new numbers
 * right away and fires an animator trigger, and the registered update handlers then write the
 * texts from the stored numbers.
 */
#include "teams/contest/views/TeamContestAllTeamsHudView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamManager.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestViews.h"
#include "teams/ftue/TeamFtueManager.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// Writes the texts directly and fires no trigger, so an item given to a different team shows that
// team's values without animating from the old ones.
void TeamContestAllTeamsHudRankItemView::Initialize(int index, const std::string& avatar, int rank, int wins,
                                                    int flags) {
    _index = index;
    _rank = rank;
    _wins = wins;
    _flags = flags;
    LoadSprite(_avatarImage, TeamManager::GetLocalAvatarPath(avatar));
    UpdateRank();
    UpdateWins();
    UpdateFlags();
}

// The values are kept at once; the texts and the place follow when the clips call for them.
void TeamContestAllTeamsHudRankItemView::Refresh(int index, int rank, int wins, int flags) {
    if (wins != _wins) {
        _wins = wins;
        Fire("Change_Wins");
    }
    if (flags != _flags) {
        _flags = flags;
        Fire("Change_Flags");
    }
    // Stored before a rank trigger is fired, since UpdateRank reads it to place the item in the
    // row.
    _index = index;
    if (rank != _rank) {
        // A smaller rank is a better one: going from 3 to 2 fires Rank_Up, from 2 to 3 Rank_Down.
        // The old rank must still be in place for this comparison.
        Fire(rank < _rank ? "Rank_Up" : "Rank_Down");
        _rank = rank;
    }
}

void TeamContestAllTeamsHudRankItemView::Fire(const char* trigger) {
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

void TeamContestAllTeamsHudRankItemView::UpdateRank() {
    SetTextIfNotNull(_rankText, Concat(_rank));
    // The place in the row comes from the position in the standings, not from the rank, so teams
    // of equal rank still have places of their own.
    GetTransform()->SetSiblingIndex(_index);
}

void TeamContestAllTeamsHudRankItemView::UpdateWins() {
    SetTextIfNotNull(_winsText, Concat(_wins));
}

void TeamContestAllTeamsHudRankItemView::UpdateFlags() {
    SetTextIfNotNull(_flagsText, Concat(_flags));
}

Ref<TeamContestAllTeamsHudView> TeamContestAllTeamsHudView::CreateAndPresent(const Ref<GameObject>& parent) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplatePath);
    const Ref<TeamContestAllTeamsHudView> view = made ? made->GetComponent<TeamContestAllTeamsHudView>() : nullptr;
    if (!view) {
        return nullptr;
    }
    made->SetActive(true);
    // Without a current contest the view is still returned, active but not configured. Null means
    // that the prefab or its component could not be had.
    if (const Ptr<TeamContest> contest = TeamContestManager::Instance().Current()) {
        view->Configure(*contest);
    }
    return view;
}

// The player's team takes its own item; the others take theirs in the order of the standings.
void TeamContestAllTeamsHudView::Configure(const TeamContest& contest) {
    const Ptr<TeamContestStatsJson> stats = contest.GetStatsJson();
    _isBonusMode = contest.IsBonusMode();
    SetActiveIfNotNull(_bonusModeContainer, _isBonusMode);
    SetActiveIfNotNull(_regularModeContainer, !_isBonusMode);
    const Ref<TeamContestAllTeamsHudRankItemView>& mine = _isBonusMode ? _bonusMyRankItem : _regularMyRankItem;
    const std::vector<Ref<TeamContestAllTeamsHudRankItemView>>& others =
        _isBonusMode ? _bonusOtherRankItems : _regularOtherRankItems;
    // Forgets the earlier assignment, so that Refresh cannot reach items of the other mode or of a
    // team that has left the standings.
    _teamRankViews.clear();
    size_t nextOther = 0;
    int position = 0;
    for (const Ptr<TeamContestTeamStatsJson>& team :
         stats ? stats->teams : std::vector<Ptr<TeamContestTeamStatsJson>>()) {
        if (!team) {
            continue;
        }
        // With standings of A, the player's team and B, the items are others[0], mine and
        // others[1] at positions 0, 1 and 2. Once the other items run out, further teams get none
        // and stay out of the map.
        Ref<TeamContestAllTeamsHudRankItemView> item;
        if (team->id == PlayerTeam::TeamId()) {
            item = mine;
        } else if (nextOther < others.size()) {
            item = others[nextOther++];
        }
        if (item) {
            item->Initialize(position, team->avatar, team->rank, team->wins, team->score);
            _teamRankViews[team->id] = item;
        }
        ++position;
    }
}

void TeamContestAllTeamsHudView::Refresh(const TeamContest& contest) {
    if (contest.State() != TeamContestState::Active) {
        return;
    }
    // Each mode has its own container and items, so a switch needs a new assignment and not just
    // new values.
    if (contest.IsBonusMode() != _isBonusMode) {
        return Configure(contest);
    }
    const Ptr<TeamContestStatsJson> stats = contest.GetStatsJson();
    int position = 0;
    for (const Ptr<TeamContestTeamStatsJson>& team :
         stats ? stats->teams : std::vector<Ptr<TeamContestTeamStatsJson>>()) {
        const auto found = team ? _teamRankViews.find(team->id) : _teamRankViews.end();
        // Null entries and teams that were given no item are passed over without using up a
        // position.
        if (found == _teamRankViews.end() || !found->second) {
            continue;
        }
        found->second->Refresh(position++, team->rank, team->wins, team->score);
    }
}

Ref<TeamContestAllTeamsHudRankItemView> TeamContestAllTeamsHudView::ItemOf(int teamId) const {
    const auto found = _teamRankViews.find(teamId);
    return found != _teamRankViews.end() ? found->second : nullptr;
}

void TeamContestAllTeamsHudView::OnTap() {
    if (!TeamFtueManager::Instance().IsActive()) {
        TeamContestViews::PresentCurrentStats(false);
    }
}

DESCRIBE(TeamContestAllTeamsHudRankItemView) {
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_avatarImage);
    FIELD(_rankText);
    FIELD(_winsText);
    FIELD(_flagsText);
    HANDLER(UpdateRank);
    HANDLER(UpdateWins);
    HANDLER(UpdateFlags);
}

DESCRIBE(TeamContestAllTeamsHudView) {
    FIELD(_regularModeContainer);
    FIELD(_regularMyRankItem);
    FIELD(_regularOtherRankItems);
    FIELD(_bonusModeContainer);
    FIELD(_bonusMyRankItem);
    FIELD(_bonusOtherRankItems);
    HANDLER(OnTap);
}

} // namespace velmora
