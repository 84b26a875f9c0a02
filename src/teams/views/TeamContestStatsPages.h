#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class ScrollSpatialHandler;
class TeamContestStatsJson;

/// The teams of one contest's standings, a row each by place, with the player's team's place; a tap on the player's
/// own team turns to its members.
class TeamContestTeamStatsView : public Component {
    DESCRIBED(TeamContestTeamStatsView, Component)
public:
    using Selected = Action<Ptr<TeamContestStatsJson>>;

    void Refresh(Ptr<TeamContestStatsJson> stats, Selected onMemberViewSelected);
    void MemberButtonTapped();

private:
    Ptr<TeamContestStatsJson> _stats;
    Selected _onMemberViewSelected;
    Ref<FontController> _endDateText;
    Ref<FontController> _rankText;
    Ref<GameObject> _rankFirstIcon;
    Ref<GameObject> _rankSecondIcon;
    Ref<GameObject> _teamCellContainer;
};

/// The player's teammates in one contest's standings, in the standings' order, with the nudges while the contest runs.
class TeamContestMemberStatsView : public Component {
    DESCRIBED(TeamContestMemberStatsView, Component)
public:
    using Selected = Action<Ptr<TeamContestStatsJson>>;

    /// `forceReset` builds the rows anew; `active` for the running contest, whose rows may offer nudges.
    void Refresh(Ptr<TeamContestStatsJson> stats, Selected onTeamViewSelected, bool forceReset, bool active);
    void TeamButtonTapped();
    /// Brings the first row that offers a nudge into view, once the rows are laid out.
    void ScrollToFirstNudgeButton();

private:
    Routine ScrollWhenLaidOut();

    Ptr<TeamContestStatsJson> _stats;
    Selected _onTeamViewSelected;
    Ref<FontController> _endDateText;
    Ref<FontController> _rankText;
    Ref<GameObject> _rankFirstIcon;
    Ref<GameObject> _rankSecondIcon;
    Ref<GameObject> _memberCellContainer;
    Ref<ScrollSpatialHandler> _scrollSpatialHandler;
};

/// The team's past contests, newest first, each opening its members.
class TeamContestHistoryStatsView : public Component {
    DESCRIBED(TeamContestHistoryStatsView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestHistoryStatsDialog";
    static constexpr char kContestTemplatePath[] = "features/team/TeamContestStatsTeamHistoryView";

    static void Present();

    void HideDialog();

private:
    void Configure();
    void ShowMembers(Ptr<TeamContestStatsJson> stats);
    void ShowContests();

    Ref<GameObject> _teamStatsContainer;
    Ref<TeamContestMemberStatsView> _memberStatsView;
};

} // namespace velmora
