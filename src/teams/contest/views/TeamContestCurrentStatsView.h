#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class TeamContest;
class TeamContestMemberStatsView;
class TeamContestStatsJson;
class TeamContestTeamStatsView;

/// The running contest's standings: the rankings page of every team, and the members page of the player's teammates
/// with the nudges that a leader may send them and the nudges' tutorial.
class TeamContestCurrentStatsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(TeamContestCurrentStatsView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestCurrentStatsDialog";

    static void Present(Ptr<TeamContest> contest, bool showMembersView, bool showNudgeTutorial,
                        Action<> dismissHandler = nullptr);

    void Refresh(const Ptr<TeamContest>& contest);
    void ShowTeams();
    void ShowMembers();
    void ShowRewardsTapped();
    void FtueNextTapped();
    void NudgeFtueNextTapped();
    void HideDialog();
    /// The back key goes on with the team's first-time flow while it runs, as the step's button does.
    void Invoke() override;
    bool NudgeTutorialShowing() const { return _nudgeFTUEShowing; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnContestUpdated();
    void OpenOnMembers(bool showNudgeTutorial);
    void RefreshFtue();
    void UpdateTimer();
    Routine UpdateTimerEvery();

    Ref<FontController> _timeRemainingText;
    Ref<TeamContestTeamStatsView> _teamStatsView;
    Ref<TeamContestMemberStatsView> _memberStatsView;
    Ref<GameObject> _ftueContainer;
    Ref<GameObject> _ftueStep8Container;
    Ref<GameObject> _ftueStep9Container;
    Ref<GameObject> _nudgeFtueContainer;
    Ref<GameObject> _nudgeFtueStep3Container;
    Ref<GameObject> _nudgeFtueStep4Container;
    int64_t _endTimeUtc = 0;
    bool _nudgeFTUEShowing = false;
};

} // namespace velmora
