#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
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

/// The reward of one place: trophies for the team, coins with the league's bonus under the league's banner, and gems.
class TeamContestResultsPlaceView : public Component {
    DESCRIBED(TeamContestResultsPlaceView, Component)
public:
    void Configure(int trophies, int coins, int gems, bool participant);

private:
    Ref<FontController> _trophyCountText;
    Ref<GameObject> _participantContainer;
    Ref<GameObject> _nonParticipantContainer;
    Ref<FontController> _coinCountText;
    Ref<Image> _leagueIcon;
    Ref<GameObject> _leagueBonusContainer;
    Ref<FontController> _leagueBonusAmount;
    Ref<Image> _leagueBanner;
    Ref<GameObject> _gemRewardContainer;
    Ref<FontController> _gemCountText;
    Color _colorGold;
    Color _colorSilver;
    Color _colorBronze;
};

/// What the team's place earned the player: the view of that place among the five.
class TeamContestResultsView : public Component {
    DESCRIBED(TeamContestResultsView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestResultsDialog";

    static void Present(Ptr<TeamContestStatsJson> stats, Action<> dismissCallback = nullptr);

    void Refresh(const TeamContestStatsJson& stats);
    void HideDialog();

private:
    std::vector<Ref<TeamContestResultsPlaceView>> _resultsPlaceViews;
};

} // namespace velmora
