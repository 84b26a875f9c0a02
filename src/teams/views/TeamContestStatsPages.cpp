/*
 * Shows contest standings on two kinds of page, by teams and by the members of the player's team,
 * and a dialog of past contests that switches between them. Refresh on either page stores the
 * statistics, reuses the rows already in its container, creates those still lacking, then fills in
 * the end date and the rank. A page does not switch by itself: its button passes its statistics to
 * the callback given to Refresh, and the owner decides what to show.
 */
#include "teams/views/TeamContestStatsPages.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "services/assets/PrefabLoader.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/TeamContestRecords.h"
#include "teams/views/JoinTeamTabView.h"
#include "teams/views/MyTeamTabView.h"
#include "ui/collections/ScrollSpatialHandler.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

#include <ranges>

namespace velmora {

namespace {

// Ranks 1 and 2 have an icon each; rank 3 shows the number alone and hides both. Without a rank
// text the icons are left as they are.
void ShowPlace(const TeamContestStatsJson& stats, const Ref<FontController>& endDateText,
               const Ref<FontController>& rankText, const Ref<GameObject>& first, const Ref<GameObject>& second) {
    SetTextIfNotNull(endDateText, FormattedEndTime(stats));
    if (!rankText) {
        return;
    }
    const int rank = MyRank(stats);
    rankText->SetText(Concat(rank));
    SetActiveIfNotNull(first, rank == 1);
    SetActiveIfNotNull(second, rank == 2);
}

// Finds a row to reuse. Null, for an index past the last child or a child without a T, tells the
// caller to create one: with two rows and three teams, indexes 0 and 1 are reused and 2 is
// created.
template <class T>
Ref<T> RowAt(const Ref<GameObject>& container, int index) {
    if (!container || index >= container->GetTransform()->ChildCount()) {
        return nullptr;
    }
    return container->GetTransform()->GetChild(index)->GetGameObject()->GetComponent<T>();
}

// The statistics may be of a past contest, so the ids have to match before the current contest's
// state says anything about them.
bool IsRunning(const TeamContestStatsJson& stats) {
    const Ptr<TeamContest> current = TeamContestManager::Instance().Current();
    return current && current->Id() == stats.id && current->State() == TeamContestState::Active;
}

} // namespace

void TeamContestTeamStatsView::Refresh(Ptr<TeamContestStatsJson> stats, Selected onMemberViewSelected) {
    // Null statistics leave the page, its rows and its callback as they were.
    if (!stats) {
        return;
    }
    _stats = std::move(stats);
    _onMemberViewSelected = std::move(onMemberViewSelected);
    const bool live = IsRunning(*_stats);
    const Action<> tapped = Bind(this, &TeamContestTeamStatsView::MemberButtonTapped);
    int index = 0;
    for (const Ptr<TeamContestTeamStatsJson>& team : _stats->teams) {
        if (const Ref<TeamCellView> row = RowAt<TeamCellView>(_teamCellContainer, index)) {
            row->Config(team, live, tapped);
        } else {
            TeamCellView::CreateForContestStats(_teamCellContainer, team, live, tapped);
        }
        ++index;
    }
    ShowPlace(*_stats, _endDateText, _rankText, _rankFirstIcon, _rankSecondIcon);
}

void TeamContestTeamStatsView::MemberButtonTapped() {
    if (_onMemberViewSelected) {
        _onMemberViewSelected(_stats);
    }
}

DESCRIBE(TeamContestTeamStatsView) {
    OPTIONAL_FIELD(_endDateText);
    OPTIONAL_FIELD(_rankText);
    FIELD(_rankFirstIcon);
    FIELD(_rankSecondIcon);
    FIELD(_teamCellContainer);
    HANDLER(MemberButtonTapped);
}

void TeamContestMemberStatsView::Refresh(Ptr<TeamContestStatsJson> stats, Selected onTeamViewSelected, bool forceReset,
                                         bool active) {
    if (!stats) {
        return;
    }
    _stats = std::move(stats);
    _onTeamViewSelected = std::move(onTeamViewSelected);
    const Ptr<TeamContestTeamStatsJson> mine = MyTeam(*_stats);
    // The container goes back to its origin as well, so that the new list does not start at the
    // offset of the last one.
    if (forceReset && _memberCellContainer) {
        DestroyAllChildren(_memberCellContainer, true);
        _memberCellContainer->GetComponent<RectTransform>()->SetLocalPosition({0, 0, 0});
    }
    const Ptr<TeamContest> current = TeamContestManager::Instance().Current();
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // These conditions look at the current contest and not at _stats, so a caller that shows a
    // past contest has to pass active as false.
    const bool nudges = active && team && CanNudge(*team) && current && current->TeamHasRemainingAttempts(true) &&
                        current->FlagsRemainingOnAnyLevel();
    // The place is the position in the members' list, counted from 1. Nothing is sorted here, so
    // the list's order is the ranking shown.
    int place = 1;
    for (const Ptr<TeamContestMemberStatsJson>& member :
         mine ? mine->members : std::vector<Ptr<TeamContestMemberStatsJson>>()) {
        if (const Ref<MemberCellView> row = RowAt<MemberCellView>(_memberCellContainer, place - 1)) {
            row->Refresh(member, place, nudges);
        } else {
            MemberCellView::CreateForContestStats(_memberCellContainer, member, place, nudges);
        }
        ++place;
    }
    ShowPlace(*_stats, _endDateText, _rankText, _rankFirstIcon, _rankSecondIcon);
}

void TeamContestMemberStatsView::TeamButtonTapped() {
    if (_onTeamViewSelected) {
        _onTeamViewSelected(_stats);
    }
}

void TeamContestMemberStatsView::ScrollToFirstNudgeButton() {
    if (_scrollSpatialHandler) {
        StartCoroutine(ScrollWhenLaidOut());
    }
}

// The row is found first, and the move waits a frame so that rows just built can be laid out. With
// no nudge button showing, nothing scrolls.
Routine TeamContestMemberStatsView::ScrollWhenLaidOut() {
    const std::vector<Ref<MemberCellView>> rows =
        GetComponentsInImmediateChildren<MemberCellView>(_memberCellContainer);
    const auto first = std::ranges::find_if(rows, [](const auto& row) { return row->ShowingNudgeButton(); });
    if (first == rows.end()) {
        co_return;
    }
    const int index = static_cast<int>(first - rows.begin());
    co_yield NextFrame();
    // Checked again because the handler may have gone during the frame's wait.
    if (_scrollSpatialHandler) {
        _scrollSpatialHandler->MoveToIndex(index);
    }
}

DESCRIBE(TeamContestMemberStatsView) {
    OPTIONAL_FIELD(_endDateText);
    OPTIONAL_FIELD(_rankText);
    FIELD(_rankFirstIcon);
    FIELD(_rankSecondIcon);
    FIELD(_memberCellContainer);
    OPTIONAL_FIELD(_scrollSpatialHandler);
    HANDLER(TeamButtonTapped);
}

void TeamContestHistoryStatsView::Present() {
    BasicDialogViewController<TeamContestHistoryStatsView>::Present(
        kTemplatePath, [](Ref<TeamContestHistoryStatsView> view) { view->Configure(); });
}

void TeamContestHistoryStatsView::Configure() {
    ShowContests();
    const auto history = TeamContestManager::Instance().History();
    // The history is walked from its end: entries A, B, C give pages C, B, A.
    for (const Ptr<TeamContestStatsJson>& stats : history | std::views::reverse) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_teamStatsContainer, kContestTemplatePath);
        if (const Ref<TeamContestTeamStatsView> page =
                made ? made->GetComponent<TeamContestTeamStatsView>() : nullptr) {
            made->SetActive(true);
            // The page hands back its own statistics when its button is tapped, which is how
            // ShowMembers knows the contest.
            page->Refresh(stats, Bind(this, &TeamContestHistoryStatsView::ShowMembers));
        }
    }
}

// A past contest's members are built afresh each time, without nudges.
void TeamContestHistoryStatsView::ShowMembers(Ptr<TeamContestStatsJson> stats) {
    SetActiveIfNotNull(_teamStatsContainer, false);
    if (_memberStatsView) {
        _memberStatsView->GetGameObject()->SetActive(true);
        // One member page serves all the past contests, hence the reset. The way back ignores the
        // statistics, since the contest pages were only hidden and still hold their own.
        _memberStatsView->Refresh(std::move(stats), Bind(this, [this](Ptr<TeamContestStatsJson>) { ShowContests(); }),
                                  true, false);
    }
}

void TeamContestHistoryStatsView::ShowContests() {
    SetActiveIfNotNull(_teamStatsContainer, true);
    if (_memberStatsView) {
        _memberStatsView->GetGameObject()->SetActive(false);
    }
}

void TeamContestHistoryStatsView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamContestHistoryStatsView) {
    FIELD(_teamStatsContainer);
    FIELD(_memberStatsView);
    HANDLER(HideDialog);
}

} // namespace velmora
