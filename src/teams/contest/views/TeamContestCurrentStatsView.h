#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class TeamContest;

/// The running contest's standings: the teams by place, and the player's teammates with their results and the
/// nudges that a leader may send them.
class TeamContestCurrentStatsView : public Component {
    DESCRIBED(TeamContestCurrentStatsView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestCurrentStatsDialog";
    static constexpr char kTeamRowPath[] = "features/team/TeamContestResultRow";
    static constexpr char kMemberRowPath[] = "features/team/TeamContestMemberRow";

    static void Present(bool showMembersView);

    void Refresh();
    void ShowTeams();
    void ShowMembers();
    void HideDialog();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTeams(const TeamContest& contest);
    void RefreshMembers(const TeamContest& contest);

    bool _members = false;
    Ref<GameObject> _teamsPage;
    Ref<GameObject> _teamRows;
    Ref<GameObject> _membersPage;
    Ref<GameObject> _memberRows;
    Ref<FontController> _timeRemainingText;
};

/// One teammate in the running contest's standings, with the nudge button when a nudge may be sent.
class TeamContestMemberRow : public Component {
    DESCRIBED(TeamContestMemberRow, Component)
public:
    void Configure(int memberId, int place);
    void NudgeTapped();

private:
    int _memberId = 0;
    Ref<FontController> _placeText;
    Ref<FontController> _nameText;
    Ref<FontController> _winsText;
    Ref<FontController> _flagsText;
    Ref<FontController> _unusedText;
    Ref<GameObject> _nudgeButton;
    Ref<GameObject> _nudgedMark;
};

} // namespace velmora
