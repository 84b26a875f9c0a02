#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "messages/teams/ChatMessages.h"
#include "teams/views/TeamSummaryFields.h"
#include "ui/back/AndroidBackButtonManager.h"

#include <optional>

namespace velmora {

class FontController;
class Image;
class ProfileAvatarView;
class TeamMemberJson;
class TeamProfileJson;

/// One two-button dialog for every team question and notice: leaving the team, what the roles may do, removing a
/// member, handing the team over, and showing a word that the chat's filter hid. A confirmed change that fails says so
/// and keeps the question open for another try.
class TeamConfirmationView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(TeamConfirmationView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamConfirmationDialog";
    static constexpr char kDisableChatFilterPath[] = "features/team/DisableChatBwfDialog";

    static void PresentLeaveTeam(Ptr<TeamProfileJson> team, Action<> successHandler = nullptr);
    static void PresentTeamRoleInfo();
    static void PresentRemoveMember(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member,
                                    Action<> successHandler = nullptr);
    static void PresentReassignOwner(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> newOwner,
                                     Action<> successHandler = nullptr);
    /// The first reveal of a hidden word: the settings, where the filter can be switched off, or just this entry.
    static void PresentDisableChatFilter(Ptr<ChatMessage> chat, Action<> refreshHandler);
    /// The contest's explanations, once a contest each: the levels that the first ten completed open, with the
    /// player's attempts left, and bonus mode once every level is complete.
    static void PresentContestUnlockedInfo(int attemptCount, Action<> dismissHandler = nullptr);
    static void PresentContestBonusInfo(Action<> dismissHandler = nullptr);

    void GreenButtonTapped();
    void RedButtonTapped();
    void HideDialog();
    void Invoke() override { HideDialog(); }
    /// The answer of the confirmed change.
    void HideOnSuccess(bool success);

private:
    using Setup = Action<Ref<TeamConfirmationView>>;
    static void Present(const char* templatePath, Setup setup);
    void SetTexts(const std::string& header, const std::string& body, const std::string& red, const std::string& green);
    /// Runs `send` once at a time; the dialog hides on its success.
    Action<> Sending(Action<Action<bool>> send);

    Action<> _greenHandler;
    Action<> _redHandler;
    std::optional<std::string> _errorMessage;
    Action<> _successCallback;
    bool _greenTapped = false;
    bool _redTapped = false;
    bool _sending = false;
    Ref<FontController> _headerText;
    Ref<FontController> _bodyText;
    Ref<GameObject> _redButtonContainer;
    Ref<FontController> _redButtonText;
    Ref<GameObject> _greenButtonContainer;
    Ref<FontController> _greenButtonText;
};

/// What the player may do to another member: see their role, change it within the player's own, or remove them.
class TeamRoleView : public Component {
    DESCRIBED(TeamRoleView, Component)
public:
    /// What each role may do.
    void InfoTapped();
    static constexpr char kTemplatePath[] = "features/team/TeamRoleDialog";

    static void Present(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member);
    /// The roles that a player of `myRole` may give: those below it, or all for the leader.
    static std::vector<TeamRole> RolesFor(TeamRole myRole);
    /// The role's name, and its mark for a role above a member's.
    static void ShowRole(const Ref<FontController>& text, const Ref<Image>& image, TeamRole role);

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
    void OnMemberUpdated(Ptr<TeamMemberJson> member);
    void Step(int by);
    void ConfigureContest();

    Ptr<TeamProfileJson> _team;
    Ptr<TeamMemberJson> _member;
    TeamRole _role = TeamRole::Member;
    std::vector<TeamRole> _roles;
    Ref<ProfileAvatarView> _avatar;
    std::vector<Ref<FontController>> _nameTexts;
    Ref<GameObject> _nameContainer;
    Ref<GameObject> _seasonPassNameContainer;
    Ref<FontController> _levelText;
    Ref<GameObject> _editRoleContainer;
    Ref<GameObject> _viewRoleContainer;
    Ref<GameObject> _removeButtonContainer;
    Ref<FontController> _editRoleText;
    Ref<Image> _editRoleImage;
    Ref<FontController> _viewRoleText;
    Ref<Image> _viewRoleImage;
    Ref<FontController> _saveButtonText;
    Ref<GameObject> _onlineContainer;
    Ref<FontController> _levelTextContest;
    TeamSummaryFields _summary;
};

/// The player's own team at a glance, kept current while it is open, with the doors to editing it and to leaving it.
class BasicTeamInfoView : public Component {
    DESCRIBED(BasicTeamInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/BasicTeamInfoDialog";

    static void Present(Ptr<TeamProfileJson> team);

    void EditPressed();
    void LeavePressed();
    void HideDialog();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Configure(Ptr<TeamProfileJson> team);

    Ptr<TeamProfileJson> _team;
    Ref<Image> _teamImage;
    Ref<FontController> _nameText;
    Ref<FontController> _descriptionText;
    Ref<FontController> _teamTypeText;
    Ref<FontController> _minLevelText;
    Ref<FontController> _locationText;
    Ref<GameObject> _chestContainer;
    Ref<FontController> _memberCountText;
    Ref<FontController> _averageText;
    Ref<FontController> _completedText;
    Ref<GameObject> _contestContainer;
    Ref<FontController> _contestMemberCountText;
    Ref<FontController> _trophiesText;
    Ref<FontController> _countText;
    Ref<GameObject> _editButton;
};

} // namespace velmora
