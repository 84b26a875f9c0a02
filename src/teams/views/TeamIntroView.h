#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// The team's news at home, one panel a time: a team chest that has started, for a member and for a player who has
/// yet to join a team, a team contest that has started, and what a leader does to start the team's first contest.
class TeamIntroView : public Component {
    DESCRIBED(TeamIntroView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamIntroDialog";
    static constexpr float kTimerSeconds = 0.4f;

    static void PresentTeamChestEventStart();
    static void PresentTeamContestStart();
    static void PresentTeamContestLeaderTutorial();

    void EnterPressed();
    void PlayContestTapped();
    void OnCloseButtonPressed();
    void HideDialog();
    void RefreshTimers();

protected:
    void OnEnable() override;

private:
    enum class Panel { TeamChestNonMember, TeamChestMember, TeamContest, TeamContestLeaderTutorial };

    static void Present(Panel panel);
    void Show(Panel panel);

    Ref<GameObject> _teamChestNonMemberContainer;
    Ref<GameObject> _teamChestMemberContainer;
    Ref<GameObject> _teamContestContainer;
    Ref<GameObject> _teamContestLeaderTutorialContainer;
    Ref<FontController> _timerMemberText;
    Ref<FontController> _contestTimerText;
    Ref<GameObject> _contestOptInContainer;
    Ref<GameObject> _contestOptOutContainer;
    Ref<GameObject> _contestPlayButtonContainer;
};

} // namespace velmora
