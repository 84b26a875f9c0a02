#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Button;
class FontController;
class Image;
class TeamContestTeamStatsJson;
class TeamLeagueIconDisplay;
class TeamProfileJson;

/// Another team's details and members, opened from a row of the team lists, with the row's join or ask button.
class TeamInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(TeamInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamInfoDialog";
    using JoinHandler = Action<Ptr<TeamProfileJson>>;

    /// Without a join handler the dialog offers no joining.
    static void Present(Ptr<TeamProfileJson> team, JoinHandler joinHandler = nullptr);
    /// A team of a contest's standings: its name and badge at once, the rest once the team is fetched.
    static void Present(Ptr<TeamContestTeamStatsJson> team);
    static Ref<TeamInfoView> CurrentInstance();

    void Join();
    void HideDialog();
    void Invoke() override { HideDialog(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Configure(Ptr<TeamProfileJson> team, JoinHandler joinHandler, bool updateNeeded);
    void RefreshMembers();

    void ConfigureForContest(Ptr<TeamContestTeamStatsJson> team);

    Ptr<TeamProfileJson> _team;
    Ptr<TeamContestTeamStatsJson> _contestTeam;
    JoinHandler _joinHandler;
    Ref<FontController> _nameText;
    Ref<FontController> _descriptionText;
    Ref<FontController> _memberCountText;
    Ref<FontController> _minLevelText;
    Ref<FontController> _teamTypeText;
    Ref<FontController> _locationText;
    Ref<FontController> _trophiesText;
    std::vector<Ref<GameObject>> _contestObjects;
    Ref<GameObject> _scrollContent;
    Ref<Image> _teamImage;
    Ref<Button> _joinButton;
    Ref<FontController> _joinButtonText;
    Ref<TeamLeagueIconDisplay> _leagueIcon;
};

/// What the rankings are measured by, for the Rankings tab's information button.
class TeamChestRankingInfoView : public Component {
    DESCRIBED(TeamChestRankingInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamChestRankingInfoDialog";

    static void Present();
    void HideDialog();
};

} // namespace velmora
