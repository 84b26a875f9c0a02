#include "teams/views/TeamDialogs.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileAvatarView.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatListener.h"
#include "teams/views/CreateTeamTabView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void TeamConfirmView::PresentLeave(Ptr<TeamProfileJson> team, Action<> success) {
    BasicDialogViewController<TeamConfirmView>::Present(
        kTemplatePath, [=](Ref<TeamConfirmView> view) { view->Configure(Kind::Leave, team, nullptr, success); });
}

void TeamConfirmView::PresentRemove(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member, Action<> success) {
    BasicDialogViewController<TeamConfirmView>::Present(
        kTemplatePath, [=](Ref<TeamConfirmView> view) { view->Configure(Kind::Remove, team, member, success); });
}

void TeamConfirmView::PresentNewLeader(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member, Action<> success) {
    BasicDialogViewController<TeamConfirmView>::Present(
        kTemplatePath, [=](Ref<TeamConfirmView> view) { view->Configure(Kind::NewLeader, team, member, success); });
}

void TeamConfirmView::Configure(Kind kind, Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member, Action<> success) {
    _kind = kind;
    _team = std::move(team);
    _member = std::move(member);
    _success = std::move(success);
    const std::string name = _member ? Name(*_member) : std::string();
    switch (_kind) {
    case Kind::Leave: {
        const bool leaderWithOthers = GetMyRole(*_team) == TeamRole::Leader && _team->FindNextLeader();
        SetTextIfNotNull(_headerText, Localize("TEAM_LEAVE_CONFIRMATION:HEADER"));
        SetTextIfNotNull(_bodyText, Localize(leaderWithOthers ? "TEAM_LEAVE_CONFIRMATION:BODY_LEADER"
                                                              : "TEAM_LEAVE_CONFIRMATION:BODY"));
        SetTextIfNotNull(_confirmText, Localize("TEAM:LEAVE_BUTTON"));
        SetTextIfNotNull(_cancelText, Localize("TEAM:STAY_BUTTON"));
        break;
    }
    case Kind::Remove:
        SetTextIfNotNull(_headerText, Localize("TEAM_REMOVE_CONFIRMATION:HEADER"));
        SetTextIfNotNull(_bodyText, Localize("TEAM_REMOVE_CONFIRMATION:BODY", name));
        SetTextIfNotNull(_confirmText, Localize("TEAM_MEMBER_CELL:BUTTON_REMOVE"));
        SetTextIfNotNull(_cancelText, Localize("TEAM_MEMBER_CELL:BUTTON_KEEP"));
        break;
    case Kind::NewLeader:
        SetTextIfNotNull(_headerText, Localize("TEAM_NEW_LEADER_CONFIRMATION:HEADER"));
        SetTextIfNotNull(_bodyText, Localize("TEAM_NEW_LEADER_CONFIRMATION:BODY", name));
        SetTextIfNotNull(_confirmText, Localize("TEAM_NEW_LEADER_CONFIRMATION:PROMOTE_BUTTON"));
        SetTextIfNotNull(_cancelText, Localize("GENERIC_WORD:CANCEL"));
        break;
    }
}

void TeamConfirmView::ConfirmTapped() {
    if (_sending || !_team) {
        return;
    }
    _sending = true;
    TeamAPI& api = TeamAPI::Instance();
    switch (_kind) {
    case Kind::Leave:
        if (GetMyRole(*_team) == TeamRole::Leader) {
            const Ptr<TeamMemberJson> next = _team->FindNextLeader();
            return api.OwnerLeaveTeam(_team->id, next ? next->id : 0, Bind(this, [this](bool success) {
                                          Answered(success, "TEAM_LEAVE_CONFIRMATION:LEAVE_ERROR");
                                      }));
        }
        return api.LeaveTeam(
            _team->id, Bind(this, [this](bool success) { Answered(success, "TEAM_LEAVE_CONFIRMATION:LEAVE_ERROR"); }));
    case Kind::Remove:
        return api.RemoveMember(_team->id, _member->id, Bind(this, [this](bool success) {
                                    Answered(success, "TEAM_REMOVE_CONFIRMATION:REMOVE_ERROR");
                                }));
    case Kind::NewLeader:
        return api.ReassignOwner(_team->id, _member->id, Bind(this, [this](bool success) {
                                     Answered(success, "TEAM_ROLE_DIALOG:ERROR_CHANGE_ROLE");
                                 }));
    }
}

void TeamConfirmView::Answered(bool success, const char* errorKey) {
    _sending = false;
    if (!success) {
        return ToastManager::PresentLocalizedWarning(errorKey);
    }
    _success.InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
}

void TeamConfirmView::CancelTapped() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamConfirmView) {
    FIELD(_headerText);
    FIELD(_bodyText);
    FIELD(_confirmText);
    FIELD(_cancelText);
    HANDLER(ConfirmTapped);
    HANDLER(CancelTapped);
}

std::vector<TeamRole> TeamRoleView::RolesFor(TeamRole myRole) {
    std::vector<TeamRole> roles;
    for (const TeamRole role : TeamManager::Roles) {
        if (myRole == TeamRole::Leader || static_cast<int>(role) < static_cast<int>(myRole)) {
            roles.push_back(role);
        }
    }
    return roles;
}

void TeamRoleView::Present(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member) {
    BasicDialogViewController<TeamRoleView>::Present(
        kTemplatePath, [team, member](Ref<TeamRoleView> view) { view->Configure(team, member); });
}

void TeamRoleView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &TeamRoleView::OnTeamUpdated);
}

void TeamRoleView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &TeamRoleView::OnTeamUpdated);
}

void TeamRoleView::Configure(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member) {
    _team = std::move(team);
    _member = std::move(member);
    _role = static_cast<TeamRole>(_member->role);
    _roles = RolesFor(GetMyRole(*_team));
    SetTextIfNotNull(_nameText, _member->name);
    SetTextIfNotNull(_levelText, Concat(Level(*_member)));
    if (_avatar) {
        _avatar->Configure(_member->avatar, _member->id, _member->latestPurchasedSeasonId, ProfileFocus::General);
    }
    Refresh();
}

void TeamRoleView::Refresh() {
    const bool editable = !IsMe(*_member) && _member->role < static_cast<int>(GetMyRole(*_team));
    SetActiveIfNotNull(_editRoleContainer, editable);
    SetActiveIfNotNull(_removeButtonContainer, editable);
    SetActiveIfNotNull(_viewRoleContainer, !editable);
    SetTextIfNotNull(_editRoleText, TeamManager::RoleToString(_role));
    SetTextIfNotNull(_viewRoleText, TeamManager::RoleToString(static_cast<TeamRole>(_member->role)));
    const bool changed = static_cast<int>(_role) != _member->role;
    SetTextIfNotNull(_doneText, Localize(editable && changed ? "GENERIC_WORD:SAVE" : "GENERIC_WORD:OKAY"));
    SetActiveIfNotNull(_onlineContainer, PresenceListener::Instance().IsOnline(_member->id));
}

// A team without the member any more, or none, ends the question; a failed fetch says nothing of either.
void TeamRoleView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (!team) {
        return;
    }
    const Ptr<TeamMemberJson> member = team->GetMemberById(_member->id);
    if (!member) {
        return DialogUtil::FadeOutAndHide(this);
    }
    const TeamRole chosen = _role;
    Configure(team, member);
    _role = chosen;
    Refresh();
}

void TeamRoleView::Step(int by) {
    if (_roles.empty()) {
        return;
    }
    const auto found = std::ranges::find(_roles, _role);
    const int index = found == _roles.end() ? 0 : static_cast<int>(found - _roles.begin());
    const int count = static_cast<int>(_roles.size());
    _role = _roles[((index + by) % count + count) % count];
    Refresh();
}

void TeamRoleView::IncreaseRole() {
    Step(1);
}

void TeamRoleView::DecreaseRole() {
    Step(-1);
}

void TeamRoleView::DoneTapped() {
    const TeamRole mine = GetMyRole(*_team);
    if (static_cast<int>(_role) == _member->role) {
        return DialogUtil::FadeOutAndHide(this);
    }
    if (static_cast<int>(_role) < static_cast<int>(mine)) {
        return TeamAPI::Instance().UpdateMemberRole(_team->id, _member->id, _role, Bind(this, [this](bool success) {
                                                        if (success) {
                                                            DialogUtil::FadeOutAndHide(this);
                                                        } else {
                                                            ToastManager::PresentLocalizedWarning(
                                                                "TEAM_ROLE_DIALOG:ERROR_CHANGE_ROLE");
                                                        }
                                                    }));
    }
    if (_role == TeamRole::Leader && mine == TeamRole::Leader) {
        TeamConfirmView::PresentNewLeader(_team, _member, Bind(this, [this] { DialogUtil::FadeOutAndHide(this); }));
    }
}

void TeamRoleView::RemoveTapped() {
    TeamConfirmView::PresentRemove(_team, _member, Bind(this, [this] { DialogUtil::FadeOutAndHide(this); }));
}

DESCRIBE(TeamRoleView) {
    FIELD(_avatar);
    FIELD(_nameText);
    FIELD(_levelText);
    FIELD(_editRoleContainer);
    FIELD(_viewRoleContainer);
    FIELD(_removeButtonContainer);
    FIELD(_editRoleText);
    FIELD(_viewRoleText);
    FIELD(_doneText);
    FIELD(_onlineContainer);
    HANDLER(IncreaseRole);
    HANDLER(DecreaseRole);
    HANDLER(DoneTapped);
    HANDLER(RemoveTapped);
}

void BasicTeamInfoView::Present(Ptr<TeamProfileJson> team) {
    if (!team) {
        return;
    }
    BasicDialogViewController<BasicTeamInfoView>::Present(
        kTemplatePath, [team](Ref<BasicTeamInfoView> view) { view->Configure(team); });
}

void BasicTeamInfoView::Configure(Ptr<TeamProfileJson> team) {
    _team = std::move(team);
    LoadSprite(_teamImage, AvatarPath(*_team));
    SetTextIfNotNull(_nameText, _team->name);
    SetTextIfNotNull(_descriptionText, _team->description);
    SetTextIfNotNull(_detailsText,
                     Localize("TEAM_INFO:DETAILS", _team->memberCount, TeamManager::MaxTeamSize, _team->minLevel,
                              Localize(_team->requiresApproval ? "TEAM_INFO_EDIT:TYPE_CLOSED_TEXT"
                                                               : "TEAM_INFO_EDIT:TYPE_OPEN_TEXT"),
                              Location(*_team)));
    SetActiveIfNotNull(_editButton, static_cast<int>(GetMyRole(*_team)) >= static_cast<int>(TeamRole::Coleader));
}

void BasicTeamInfoView::EditTapped() {
    EditTeamInfoView::Present(_team);
    DialogUtil::FadeOutAndHide(this);
}

void BasicTeamInfoView::LeaveTapped() {
    TeamConfirmView::PresentLeave(_team, Bind(this, [this] { DialogUtil::FadeOutAndHide(this); }));
}

DESCRIBE(BasicTeamInfoView) {
    FIELD(_teamImage);
    FIELD(_nameText);
    FIELD(_descriptionText);
    FIELD(_detailsText);
    FIELD(_editButton);
    HANDLER(EditTapped);
    HANDLER(LeaveTapped);
}

} // namespace velmora
