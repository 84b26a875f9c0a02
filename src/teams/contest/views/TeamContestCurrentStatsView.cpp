#include "teams/contest/views/TeamContestCurrentStatsView.h"

#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "teams/PlayerTeam.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

void SetChildText(const Ref<GameObject>& row, std::string_view name, std::string_view text) {
    if (const Ref<GameObject> child = FindRecursively(row, name)) {
        SetTextIfNotNull(child->GetComponent<FontController>(), text);
    }
}

Ref<GameObject> MakeRow(const Ref<GameObject>& parent, const char* path) {
    const Ref<GameObject> row = parent ? PrefabLoader::InstantiateOnObject(parent, path) : nullptr;
    if (row) {
        row->SetActive(true);
    }
    return row;
}

} // namespace

void TeamContestCurrentStatsView::Present(bool showMembersView) {
    BasicDialogViewController<TeamContestCurrentStatsView>::Present(
        kTemplatePath, [showMembersView](Ref<TeamContestCurrentStatsView> view) {
            view->_members = showMembersView;
            view->Refresh();
        });
}

void TeamContestCurrentStatsView::OnEnable() {
    TeamContestManager::Instance().Updated += Bind(this, &TeamContestCurrentStatsView::Refresh);
}

void TeamContestCurrentStatsView::OnDisable() {
    TeamContestManager::Instance().Updated -= Bind(this, &TeamContestCurrentStatsView::Refresh);
}

void TeamContestCurrentStatsView::Refresh() {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (!contest || contest->State() != TeamContestState::Active) {
        HideDialog();
        return;
    }
    SetActiveIfNotNull(_teamsPage, !_members);
    SetActiveIfNotNull(_membersPage, _members);
    const int64_t left = contest->RemainingActiveTime();
    SetTextIfNotNull(_timeRemainingText, left < 1 ? std::string() : TimeUtils::FormatTwoDigitDHMSString(left));
    RefreshTeams(*contest);
    RefreshMembers(*contest);
}

void TeamContestCurrentStatsView::RefreshTeams(const TeamContest& contest) {
    if (!_teamRows) {
        return;
    }
    DestroyAllChildren(_teamRows, true);
    const Ptr<TeamContestStatsJson> stats = contest.GetStatsJson();
    for (const Ptr<TeamContestTeamStatsJson>& team : stats->teams) {
        const Ref<GameObject> row = MakeRow(_teamRows, kTeamRowPath);
        if (!row) {
            continue;
        }
        SetChildText(row, "Rank", Concat(team->rank));
        SetChildText(row, "Name", team->name);
        SetChildText(row, "Wins", Concat(team->wins));
        SetChildText(row, "Flags", Concat(team->score));
        if (const Ref<GameObject> badge = FindRecursively(row, "Badge")) {
            LoadSprite(badge->GetComponent<Image>(), TeamManager::GetLocalAvatarPath(team->avatar));
        }
        SetActiveIfNotNull(FindRecursively(row, "Mine"), team->id == PlayerTeam::TeamId());
    }
}

void TeamContestCurrentStatsView::RefreshMembers(const TeamContest& contest) {
    if (!_memberRows) {
        return;
    }
    // After the frame: a row's own nudge button may be what refreshes the list.
    DestroyAllChildren(_memberRows);
    const Ptr<TeamContestTeamStatsJson> mine = contest.GetStatsJson()->Team(PlayerTeam::TeamId());
    if (!mine) {
        return;
    }
    // Places follow the list: members with equal results take the next place each.
    int place = 0;
    for (const Ptr<TeamContestMemberStatsJson>& member : mine->members) {
        const Ref<GameObject> made = MakeRow(_memberRows, kMemberRowPath);
        if (const Ref<TeamContestMemberRow> row = made ? made->GetComponent<TeamContestMemberRow>() : nullptr) {
            row->Configure(member->id, ++place);
        }
    }
}

void TeamContestCurrentStatsView::ShowTeams() {
    _members = false;
    Refresh();
}

void TeamContestCurrentStatsView::ShowMembers() {
    _members = true;
    Refresh();
}

void TeamContestCurrentStatsView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

void TeamContestMemberRow::Configure(int memberId, int place) {
    _memberId = memberId;
    TeamContestManager& manager = TeamContestManager::Instance();
    const Ptr<TeamContest> contest = manager.Current();
    const Ptr<TeamContestTeamStatsJson> mine = contest ? contest->GetStatsJson()->Team(PlayerTeam::TeamId()) : nullptr;
    const Ptr<TeamContestMemberStatsJson> member = mine ? mine->Member(memberId) : nullptr;
    SetTextIfNotNull(_placeText, Concat(place));
    SetTextIfNotNull(_nameText, manager.GetParticipantName(memberId));
    SetTextIfNotNull(_winsText, Concat(member ? member->wins : 0));
    SetTextIfNotNull(_flagsText, Concat(member ? member->score : 0));
    SetTextIfNotNull(_unusedText, Concat(member ? member->unused : 0));
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    const TeamContestMemberNudgeState state = manager.GetParticipantNudgeState(memberId);
    const bool offered = team && CanNudge(*team) && contest && contest->TeamHasRemainingAttempts(true) &&
                         contest->FlagsRemainingOnAnyLevel();
    SetActiveIfNotNull(_nudgeButton, offered && state == TeamContestMemberNudgeState::CanBeNudged);
    SetActiveIfNotNull(_nudgedMark, offered && (state == TeamContestMemberNudgeState::InNudgeCooldown ||
                                                state == TeamContestMemberNudgeState::AtMaxNudges));
}

void TeamContestMemberRow::NudgeTapped() {
    TeamContestManager::Instance().NudgeParticipant(
        _memberId, [] { ToastManager::PresentWarning(Localize("TEAM_CONTEST_STATS:NUDGE_SENT")); },
        [](std::string) { ToastManager::PresentWarning(Localize("TEAM_CONTEST_STATS:NUDGE_FAILED")); });
}

DESCRIBE(TeamContestCurrentStatsView) {
    FIELD(_teamsPage);
    FIELD(_teamRows);
    FIELD(_membersPage);
    FIELD(_memberRows);
    FIELD(_timeRemainingText);
    HANDLER(ShowTeams);
    HANDLER(ShowMembers);
    HANDLER(HideDialog);
}

DESCRIBE(TeamContestMemberRow) {
    FIELD(_placeText);
    FIELD(_nameText);
    FIELD(_winsText);
    FIELD(_flagsText);
    FIELD(_unusedText);
    FIELD(_nudgeButton);
    FIELD(_nudgedMark);
    HANDLER(NudgeTapped);
}

} // namespace velmora
