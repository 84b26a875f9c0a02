#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "messages/teams/ChatMessages.h"

namespace velmora {

class FontController;
class Image;
class ProfileAvatarView;
class TeamMemberJson;
class TeamProfileJson;

/// Asks before the player leaves the team, removes a member or hands the team over, and does it on a yes. A failure
/// says so and keeps the question open.
class TeamConfirmView : public Component {
    DESCRIBED(TeamConfirmView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamConfirmationDialog";
    enum class Kind { Leave, Remove, NewLeader };

    static void PresentLeave(Ptr<TeamProfileJson> team, Action<> success = nullptr);
    static void PresentRemove(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member, Action<> success = nullptr);
    static void PresentNewLeader(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member, Action<> success = nullptr);

    void ConfirmTapped();
    void CancelTapped();

private:
    void Configure(Kind kind, Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member, Action<> success);
    void Answered(bool success, const char* errorKey);

    Kind _kind = Kind::Leave;
    Ptr<TeamProfileJson> _team;
    Ptr<TeamMemberJson> _member;
    Action<> _success;
    bool _sending = false;
    Ref<FontController> _headerText;
    Ref<FontController> _bodyText;
    Ref<FontController> _confirmText;
    Ref<FontController> _cancelText;
};

/// What the player may do to another member: see their role, change it within the player's own, or remove them.
class TeamRoleView : public Component {
    DESCRIBED(TeamRoleView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamRoleDialog";

    static void Present(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member);
    /// The roles that a player of `myRole` may give: those below it, or all for the leader.
    static std::vector<TeamRole> RolesFor(TeamRole myRole);

    void IncreaseRole();
    void DecreaseRole();
    void DoneTapped();
    void RemoveTapped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Configure(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member);
    void Refresh();
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void Step(int by);

    Ptr<TeamProfileJson> _team;
    Ptr<TeamMemberJson> _member;
    TeamRole _role = TeamRole::Member;
    std::vector<TeamRole> _roles;
    Ref<ProfileAvatarView> _avatar;
    Ref<FontController> _nameText;
    Ref<FontController> _levelText;
    Ref<GameObject> _editRoleContainer;
    Ref<GameObject> _viewRoleContainer;
    Ref<GameObject> _removeButtonContainer;
    Ref<FontController> _editRoleText;
    Ref<FontController> _viewRoleText;
    Ref<FontController> _doneText;
    Ref<GameObject> _onlineContainer;
};

/// The player's own team at a glance, with the doors to editing it and to leaving it.
class BasicTeamInfoView : public Component {
    DESCRIBED(BasicTeamInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/BasicTeamInfoDialog";

    static void Present(Ptr<TeamProfileJson> team);

    void EditTapped();
    void LeaveTapped();

private:
    void Configure(Ptr<TeamProfileJson> team);

    Ptr<TeamProfileJson> _team;
    Ref<Image> _teamImage;
    Ref<FontController> _nameText;
    Ref<FontController> _descriptionText;
    Ref<FontController> _detailsText;
    Ref<GameObject> _editButton;
};

} // namespace velmora
