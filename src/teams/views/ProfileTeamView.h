#pragma once

#include "engine/scene/Component.h"
#include "teams/views/TeamSummaryFields.h"

namespace velmora {

class FontController;
class IProfileViewData;
class Image;
class ProfileView;
class TeamMemberJson;
class TeamProfileJson;
enum class TeamRole : int32_t;

/// The profile's team tab: the player's team with its badge, the player's contest figures or team chest keys, whether
/// they take part in contests, and their role, which a senior teammate may change here or remove them for. A player
/// without a team is shown how to find one.
class ProfileTeamView : public Component {
    DESCRIBED(ProfileTeamView, Component)
public:
    static constexpr char kTemplatePath[] = "features/profile/ProfileTeamView";
    static constexpr int kTeamsUnlockLevel = 200;

    void Configure(const Ref<ProfileView>& profileView, const Ptr<TeamProfileJson>& team,
                   const Ptr<IProfileViewData>& member);
    /// The role that the editor shows, and the roles it goes through.
    TeamRole ChosenRole() const { return _role; }
    const std::vector<TeamRole>& Roles() const { return _roles; }

    void IncreaseRole();
    void DecreaseRole();
    void DoneTapped();
    void RemoveTapped();
    void InfoTapped();
    void JoinTeamTapped();
    void OptInTapped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Config();
    void ConfigYesTeam(bool contest, bool me, bool sameTeam, TeamRole myRole);
    void ShowFigures();
    void ShowChestKeys();
    void RefreshRole();
    void Step(int by);
    /// The viewer's role where it counts: in their own team only.
    TeamRole ViewerRole() const;
    Ptr<TeamMemberJson> MemberRecord() const;
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void OnMemberUpdated(Ptr<TeamMemberJson> member);
    void RebuildProfile();

    Ref<GameObject> _notOnTeam;
    std::vector<Ref<GameObject>> _onTeamObjects;
    Ref<GameObject> _teamLabelPrior;
    Ref<GameObject> _teamLabelCurrent;
    Ref<GameObject> _selfNotOnTeamButEligible;
    Ref<GameObject> _selfNotOnTeamButIneligibleTop;
    Ref<GameObject> _selfNotOnTeamButIneligibleBottom;
    Ref<GameObject> _bottomButtonsContainer;
    Ref<GameObject> _infoButton;
    Ref<GameObject> _editRoleContainer;
    Ref<FontController> _editRoleText;
    Ref<Image> _editRoleImage;
    Ref<GameObject> _viewRoleContainer;
    Ref<FontController> _viewRoleText;
    Ref<Image> _viewRoleImage;
    TeamSummaryFields _summary;
    Ref<FontController> _unlockedAtText;

    Ref<ProfileView> _profileView;
    Ptr<TeamProfileJson> _team;
    Ptr<IProfileViewData> _member;
    TeamRole _role{};
    std::vector<TeamRole> _roles;
};

} // namespace velmora
