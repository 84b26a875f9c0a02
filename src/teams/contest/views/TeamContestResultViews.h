#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class FontController;
class Image;
class TeamContestStatsJson;
class TeamContestTeamStatsView;

/// A finished contest's final standings: every team with its place, levels and flags.
class TeamContestResultStatsView : public Component {
    DESCRIBED(TeamContestResultStatsView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestResultStatsDialog";
    static void Present(Ptr<TeamContestStatsJson> stats);

    void Configure(Ptr<TeamContestStatsJson> stats);
    void NextTapped();

private:
    Ptr<TeamContestStatsJson> _stats;
    Ref<TeamContestTeamStatsView> _teamStatsView;
};

/// What the team's place earned the player: trophies for the team, coins with the league's bonus, and gems.
class TeamContestResultsView : public Component {
    DESCRIBED(TeamContestResultsView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestResultsDialog";

    static void Present(Ptr<TeamContestStatsJson> stats, Action<> dismissCallback = nullptr);

    void Refresh(const TeamContestStatsJson& stats);
    void HideDialog();

private:
    Ref<FontController> _placeText;
    Ref<FontController> _trophyCountText;
    Ref<GameObject> _participantContainer;
    Ref<GameObject> _nonParticipantContainer;
    Ref<FontController> _coinCountText;
    Ref<GameObject> _leagueBonusContainer;
    Ref<FontController> _leagueBonusAmount;
    Ref<Image> _leagueIcon;
    Ref<GameObject> _gemRewardContainer;
    Ref<FontController> _gemCountText;
};

} // namespace velmora
