/*
 * Builds the team dialogs: a two-button question or notice, a member's role dialog and the team's
 * own information. The question's static presenters put texts and handlers into one view, and a
 * handler made by Sending passes the server's answer to HideOnSuccess, which closes the dialog or
 * leaves it open for another try. The role and information dialogs listen to TeamListener while
 * enabled and configure themselves anew from what it delivers. The role dialog keeps the choice
 * being made apart from the role the member holds, and hands removal and a change of leader to the
 * question dialog, closing itself when those succeed.
 */
#include "teams/views/TeamDialogs.h"

#include "app/dialogs/SettingsViewController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileAvatarView.h"
#include "teams/TeamAPI.h"
#include "teams/TeamGates.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatListener.h"
#include "teams/views/CreateTeamTabView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// While contests run, the roles' information tells who starts them, and who may nudge teammates into them.
const char* RoleInfoKey() {
    if (!TeamGates::IsTeamContest()) {
        return "TEAM_ROLE_INFO_DIALOG:BODY_TEXT";
    }
    // The nudge text is reached only while contests are on, so the nudge gate alone changes
    // nothing here.
    return TeamGates::IsTeamNudge() ? "TEAM_ROLE_INFO_DIALOG:BODY_TEXT_NUDGE"
                                    : "TEAM_ROLE_INFO_DIALOG:BODY_CONTEST_TEXT";
}

} // namespace

void TeamConfirmationView::Present(const char* templatePath, Setup setup) {
    BasicDialogViewController<TeamConfirmationView>::Present(templatePath, std::move(setup));
}

// An empty red text turns the question into a notice: the red button's container is hidden and
// green remains the one answer. The green button's container is never switched here.
void TeamConfirmationView::SetTexts(const std::string& header, const std::string& body, const std::string& red,
                                    const std::string& green) {
    SetTextIfNotNull(_headerText, header);
    SetTextIfNotNull(_bodyText, body);
    SetActiveIfNotNull(_redButtonContainer, !red.empty());
    SetTextIfNotNull(_redButtonText, red);
    SetTextIfNotNull(_greenButtonText, green);
}

// Wraps a request so that a second tap does nothing while the first is unanswered. The request
// must call the action it is given, since HideOnSuccess is what clears _sending; without an answer
// the button would stay dead for as long as the dialog is open.
Action<> TeamConfirmationView::Sending(Action<Action<bool>> send) {
    return Bind(this, [this, send] {
        if (_sending) {
            return;
        }
        _sending = true;
        send(Bind(this, &TeamConfirmationView::HideOnSuccess));
    });
}

void TeamConfirmationView::PresentLeaveTeam(Ptr<TeamProfileJson> team, Action<> successHandler) {
    if (!team) {
        return;
    }
    Present(kTemplatePath, [team, successHandler](Ref<TeamConfirmationView> view) {
        // A next leader is looked up only when the player leads the team. The body then names who
        // takes over; any other player, or a leader with nobody to follow, gets the plain text.
        const Ptr<TeamMemberJson> next = GetMyRole(*team) == TeamRole::Leader ? team->FindNextLeader() : nullptr;
        view->SetTexts(Localize("TEAM_LEAVE_CONFIRMATION:HEADER"),
                       next ? Localize("TEAM_LEAVE_CONFIRMATION:BODY_LEADER", Name(*next))
                            : Localize("TEAM_LEAVE_CONFIRMATION:BODY"),
                       Localize("TEAM:LEAVE_BUTTON"), Localize("TEAM:STAY_BUTTON"));
        view->_errorMessage = "TEAM_LEAVE_CONFIRMATION:LEAVE_ERROR";
        view->_successCallback = successHandler;
        // Green is the harmless answer here and just closes; the change sits on red.
        view->_greenHandler = Bind(view, &TeamConfirmationView::HideDialog);
        view->_redHandler = view->Sending([team](Action<bool> answered) {
            // A leader leaves by a call of its own that also names the heir, with 0 sent when
            // there is none. Other roles use the plain leave call. Both report through the same
            // answered action.
            if (GetMyRole(*team) == TeamRole::Leader) {
                const Ptr<TeamMemberJson> heir = team->FindNextLeader();
                return TeamAPI::Instance().OwnerLeaveTeam(team->id, heir ? heir->id : 0, answered);
            }
            TeamAPI::Instance().LeaveTeam(team->id, answered);
        });
    });
}

void TeamConfirmationView::PresentTeamRoleInfo() {
    Present(kTemplatePath, [](Ref<TeamConfirmationView> view) {
        // The empty red text makes this a notice with one button, so no red handler, error message
        // or success callback is set.
        view->SetTexts(Localize("TEAM_ROLE_DIALOG:HEADER"), Localize(RoleInfoKey()), "", Localize("GENERIC_WORD:OKAY"));
        view->_greenHandler = Bind(view, &TeamConfirmationView::HideDialog);
    });
}

void TeamConfirmationView::PresentContestUnlockedInfo(int attemptCount, Action<> dismissHandler) {
    // Goes to the controller directly instead of through Present, which takes a setup and has no
    // room for the dismiss callback. The handler is optional, hence InvokeIfSet.
    BasicDialogViewController<TeamConfirmationView>::Present(
        kTemplatePath,
        [attemptCount](Ref<TeamConfirmationView> view) {
            view->SetTexts(Localize("TEAM_CONTEST:NAME"),
                           LocalizeCount("TEAM_CONTEST_UNLOCK_DIALOG:BODY_TEXT", attemptCount, attemptCount), "",
                           Localize("GENERIC_WORD:OKAY"));
            view->_greenHandler = Bind(view, &TeamConfirmationView::HideDialog);
        },
        [dismissHandler](Ref<TeamConfirmationView>) { dismissHandler.InvokeIfSet(); });
}

void TeamConfirmationView::PresentContestBonusInfo(Action<> dismissHandler) {
    BasicDialogViewController<TeamConfirmationView>::Present(
        kTemplatePath,
        [](Ref<TeamConfirmationView> view) {
            view->SetTexts(Localize("TEAM_CONTEST_BONUS_MODE_DIALOG:HEADER"),
                           Localize("TEAM_CONTEST_BONUS_MODE_DIALOG:BODY"), "", Localize("GENERIC_WORD:OKAY"));
            view->_greenHandler = Bind(view, &TeamConfirmationView::HideDialog);
        },
        [dismissHandler](Ref<TeamConfirmationView>) { dismissHandler.InvokeIfSet(); });
}

void TeamConfirmationView::PresentRemoveMember(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member,
                                               Action<> successHandler) {
    if (!team || !member) {
        return;
    }
    Present(kTemplatePath, [team, member, successHandler](Ref<TeamConfirmationView> view) {
        view->SetTexts(Localize("TEAM_REMOVE_CONFIRMATION:HEADER"),
                       Localize("TEAM_REMOVE_CONFIRMATION:BODY", Name(*member)),
                       Localize("TEAM_MEMBER_CELL:BUTTON_REMOVE"), Localize("TEAM_MEMBER_CELL:BUTTON_KEEP"));
        view->_errorMessage = "TEAM_REMOVE_CONFIRMATION:REMOVE_ERROR";
        view->_successCallback = successHandler;
        view->_greenHandler = Bind(view, &TeamConfirmationView::HideDialog);
        // The team and member are captured as they were when the question opened, so the request
        // concerns the member named in the body even if the dialog behind is configured anew
        // meanwhile.
        view->_redHandler = view->Sending([team, member](Action<bool> answered) {
            TeamAPI::Instance().RemoveMember(team->id, member->id, answered);
        });
    });
}

void TeamConfirmationView::PresentReassignOwner(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> newOwner,
                                                Action<> successHandler) {
    if (!team || !newOwner) {
        return;
    }
    Present(kTemplatePath, [team, newOwner, successHandler](Ref<TeamConfirmationView> view) {
        view->SetTexts(Localize("TEAM_NEW_LEADER_CONFIRMATION:HEADER"),
                       Localize("TEAM_NEW_LEADER_CONFIRMATION:BODY", Name(*newOwner)), Localize("GENERIC_WORD:CANCEL"),
                       Localize("TEAM_NEW_LEADER_CONFIRMATION:PROMOTE_BUTTON"));
        view->_errorMessage = "TEAM_ROLE_DIALOG:ERROR_CHANGE_ROLE";
        view->_successCallback = successHandler;
        // The buttons trade places compared with leaving and removing: red cancels and green sends
        // the change.
        view->_redHandler = Bind(view, &TeamConfirmationView::HideDialog);
        view->_greenHandler = view->Sending([team, newOwner](Action<bool> answered) {
            TeamAPI::Instance().ReassignOwner(team->id, newOwner->id, answered);
        });
    });
}

// Uses a template of its own and sets no texts, so whatever it displays must come from that
// template. Red leads to the settings and leaves the entry hidden; green reveals this one entry.
void TeamConfirmationView::PresentDisableChatFilter(Ptr<ChatMessage> chat, Action<> refreshHandler) {
    Present(kDisableChatFilterPath, [chat, refreshHandler](Ref<TeamConfirmationView> view) {
        view->_redHandler = Bind(view, [view] {
            New<SettingsViewController>()->Present();
            view->HideDialog();
        });
        view->_greenHandler = Bind(view, [view, chat, refreshHandler] {
            // The entry is marked before the refresh handler runs, so that a redraw started by it
            // finds the word already revealed. Without an entry the refresh still runs and the
            // dialog still closes.
            if (chat) {
                SetBadWordRevealed(*chat, true);
            }
            refreshHandler.InvokeIfSet();
            view->HideDialog();
        });
    });
}

void TeamConfirmationView::GreenButtonTapped() {
    _greenTapped = true;
    _greenHandler.InvokeIfSet();
}

void TeamConfirmationView::RedButtonTapped() {
    _redTapped = true;
    // A notice never sets a red handler, so a tap must be able to find none.
    _redHandler.InvokeIfSet();
}

// Takes the answer to a request started by Sending. On failure it returns before the success
// callback and the hiding, which keeps the question on screen with its handlers intact.
void TeamConfirmationView::HideOnSuccess(bool success) {
    // Cleared before the outcome is looked at, because after a failure the same button has to be
    // able to send again.
    _sending = false;
    if (!success) {
        if (_errorMessage) {
            ToastManager::PresentLocalizedWarning(*_errorMessage);
        }
        return;
    }
    // The caller hears of the success before this dialog starts to fade; the role dialog uses that
    // to close itself along with the question.
    _successCallback.InvokeIfSet();
    HideDialog();
}

void TeamConfirmationView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

// The texts and containers are optional because two templates share this class, and the code that
// fills them in passes over those that are absent.
DESCRIBE(TeamConfirmationView) {
    OPTIONAL_FIELD(_headerText);
    OPTIONAL_FIELD(_bodyText);
    OPTIONAL_FIELD(_redButtonContainer);
    OPTIONAL_FIELD(_redButtonText);
    OPTIONAL_FIELD(_greenButtonContainer);
    OPTIONAL_FIELD(_greenButtonText);
    HANDLER(GreenButtonTapped);
    HANDLER(RedButtonTapped);
    HANDLER(HideDialog);
}

std::vector<TeamRole> TeamRoleView::RolesFor(TeamRole myRole) {
    std::vector<TeamRole> roles;
    for (const TeamRole role : TeamManager::Roles) {
        // Relies on the roles' numeric values rising with rank. The comparison is strict, so a
        // non-leader can't give their own rank. The leader's list includes Leader itself, which
        // DoneTapped treats as handing the team over.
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

// Each subscription here needs its counterpart in OnDisable with the same object and method. A
// missing one would leave a disabled dialog receiving updates, and enabling it again would add a
// second subscription.
void TeamRoleView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &TeamRoleView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated += Bind(this, &TeamRoleView::OnMemberUpdated);
}

void TeamRoleView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &TeamRoleView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated -= Bind(this, &TeamRoleView::OnMemberUpdated);
}

// Fills the whole dialog from one team and member, both of which must be set. It runs at opening
// and again for later updates, so every container that depends on a condition is switched both
// ways.
void TeamRoleView::Configure(Ptr<TeamProfileJson> team, Ptr<TeamMemberJson> member) {
    _team = std::move(team);
    _member = std::move(member);
    // _role is the choice being made, while _member->role is the role held. Setting them equal
    // discards a pending choice, which is why the update handlers save it around this call.
    _role = static_cast<TeamRole>(_member->role);
    _roles = RolesFor(GetMyRole(*_team));
    for (const Ref<FontController>& text : _nameTexts) {
        SetTextIfNotNull(text, _member->name);
    }
    // The container is part of the condition: in a template without it, the ordinary name stays
    // visible instead of both being hidden.
    const bool passName = _seasonPassNameContainer && ShowSeasonPassName(*_member);
    SetActiveIfNotNull(_seasonPassNameContainer, passName);
    SetActiveIfNotNull(_nameContainer, !passName);
    SetTextIfNotNull(_levelText, Concat(Level(*_member)));
    if (_avatar) {
        _avatar->Configure(_member->avatar, _member->id, _member->latestPurchasedSeasonId, ProfileFocus::General,
                           _member->displayedMasteryBadges);
    }
    _summary.ShowTeam(*_team);
    const bool contest = TeamGates::IsTeamContest();
    _summary.ShowContestOrChest(contest);
    if (contest) {
        ConfigureContest();
    } else {
        // The opt-in display belongs to contests, and ConfigureContest, which otherwise decides on
        // it, isn't called in this branch.
        SetActiveIfNotNull(_summary.optInContainer, false);
        _summary.ShowChestKeys(Concat(TeamChestKeys(*_member)), CurrentChestKeys(*_member));
    }
    Refresh();
}

void TeamRoleView::ConfigureContest() {
    SetTextIfNotNull(_levelTextContest, Concat(Level(*_member)));
    // Two passes fill two sets of figures with the same four calls, the first with teamOnly false
    // and the second with it true.
    for (const bool teamOnly : {false, true}) {
        _summary.ShowFigures(teamOnly, Concat(_member->ContestCount(teamOnly)),
                             _member->ContestAttemptAverage(teamOnly), _member->ContestWinAverage(teamOnly),
                             _member->ContestScoreAverage(teamOnly));
    }
    const bool me = IsMe(*_member);
    // Players see their own opt-in state. Others' states are for captains and higher, and only if
    // this is the very object that PlayerTeam holds, so rank in the shown team is not enough by
    // itself.
    const bool shown = me || (_team == PlayerTeam::Team() &&
                              static_cast<int>(GetMyRole(*_team)) >= static_cast<int>(TeamRole::Captain));
    SetActiveIfNotNull(_summary.optInContainer, shown);
    _summary.ShowOptIn(me, IsContestOptIn(*_member));
}

void TeamRoleView::ShowRole(const Ref<FontController>& text, const Ref<Image>& image, TeamRole role) {
    SetTextIfNotNull(text, TeamManager::RoleToString(role));
    if (image) {
        // A plain member has no mark: the image is switched off and no sprite is loaded for it.
        image->GetGameObject()->SetActive(role != TeamRole::Member);
        if (role != TeamRole::Member) {
            LoadSprite(image, TeamManager::RoleToImagePath(role));
        }
    }
}

// Redraws what depends on the pending choice, the ranks and the member's presence, without
// touching _role or _member. Step and the update handlers call it after changing _role.
void TeamRoleView::Refresh() {
    // Editing needs a strictly higher rank than the member's, so equals see each other's role
    // without controls, and players can't change or remove themselves here.
    const bool editable = !IsMe(*_member) && _member->role < static_cast<int>(GetMyRole(*_team));
    SetActiveIfNotNull(_editRoleContainer, editable);
    SetActiveIfNotNull(_removeButtonContainer, editable);
    SetActiveIfNotNull(_viewRoleContainer, !editable);
    // The editable display follows the pending choice, while the read-only one shows the role
    // actually held.
    ShowRole(_editRoleText, _editRoleImage, _role);
    ShowRole(_viewRoleText, _viewRoleImage, static_cast<TeamRole>(_member->role));
    const bool changed = static_cast<int>(_role) != _member->role;
    // The button reads as saving only when a tap would change something: stepping away from the
    // held role shows SAVE, and stepping back to it shows OKAY again.
    SetTextIfNotNull(_saveButtonText, Localize(editable && changed ? "GENERIC_WORD:SAVE" : "GENERIC_WORD:OKAY"));
    SetActiveIfNotNull(_onlineContainer, PresenceListener::Instance().IsOnline(_member->id));
}

// A team without the member any more, or none, ends the question; a failed fetch says nothing of either.
void TeamRoleView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (!team) {
        return;
    }
    const Ptr<TeamMemberJson> member = team->GetMemberById(_member->id);
    if (!member) {
        // Closes before Configure is reached, which could not work without a member.
        return DialogUtil::FadeOutAndHide(this);
    }
    // Configure resets _role to the member's held role and redraws, so the player's choice is set
    // aside, restored and drawn once more. Otherwise an update arriving while the player chooses
    // would undo the choice.
    const TeamRole chosen = _role;
    Configure(team, member);
    _role = chosen;
    Refresh();
}

void TeamRoleView::OnMemberUpdated(Ptr<TeamMemberJson> member) {
    // The listener reports other members too; without the id check, the dialog would switch to
    // whoever was updated last.
    if (!member || member->id != _member->id) {
        return;
    }
    const TeamRole chosen = _role;
    Configure(_team, member);
    _role = chosen;
    Refresh();
}

// Moves the pending choice through _roles and wraps at both ends. Nothing is sent until
// DoneTapped.
void TeamRoleView::Step(int by) {
    if (_roles.empty()) {
        return;
    }
    const auto found = std::ranges::find(_roles, _role);
    // The pending role can be missing from the list, as when an update lowers the player's own
    // rank and shortens it. Counting then starts from the first entry.
    const int index = found == _roles.end() ? 0 : static_cast<int>(found - _roles.begin());
    const int count = static_cast<int>(_roles.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With three roles, stepping back from index 0 gives -1 % 3 = -1, then -1 + 3 = 2,
    // the last role; stepping on from index 2 gives 3 % 3 = 0, then 3 % 3 = 0, the first.
    _role = _roles[((index + by) % count + count) % count];
    Refresh();
}

void TeamRoleView::IncreaseRole() {
    Step(1);
}

void TeamRoleView::DecreaseRole() {
    Step(-1);
}

// Chooses among closing, changing the role and handing over the team. The player's rank is read at
// the tap, so it reflects the team as last configured, not as it was at opening.
void TeamRoleView::DoneTapped() {
    const TeamRole mine = GetMyRole(*_team);
    if (static_cast<int>(_role) == _member->role) {
        return DialogUtil::FadeOutAndHide(this);
    }
    // A role below the player's own is sent at once. The dialog closes only on success; on failure
    // it stays open with the choice kept, so the player can tap again.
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
    // Choosing Leader for someone else means giving up the post, so it is asked in a second
    // dialog. Cancelling there leaves this one open with Leader still chosen.
    if (_role == TeamRole::Leader && mine == TeamRole::Leader) {
        TeamConfirmationView::PresentReassignOwner(_team, _member,
                                                   Bind(this, [this] { DialogUtil::FadeOutAndHide(this); }));
    }
}

void TeamRoleView::RemoveTapped() {
    TeamConfirmationView::PresentRemoveMember(_team, _member, Bind(this, [this] { DialogUtil::FadeOutAndHide(this); }));
}

void TeamRoleView::InfoTapped() {
    TeamConfirmationView::PresentTeamRoleInfo();
}

DESCRIBE(TeamRoleView) {
    HANDLER(InfoTapped);
    FIELD(_avatar);
    FIELD(_nameTexts);
    FIELD(_nameContainer);
    OPTIONAL_FIELD(_seasonPassNameContainer);
    FIELD(_levelText);
    FIELD(_editRoleContainer);
    FIELD(_viewRoleContainer);
    FIELD(_removeButtonContainer);
    FIELD(_editRoleText);
    FIELD(_editRoleImage);
    FIELD(_viewRoleText);
    FIELD(_viewRoleImage);
    FIELD(_saveButtonText);
    FIELD(_onlineContainer);
    FIELD(_levelTextContest);
    FIELD(_summary);
    HANDLER(IncreaseRole);
    HANDLER(DecreaseRole);
    HANDLER(DoneTapped);
    HANDLER(RemoveTapped);
}

void BasicTeamInfoView::Present(Ptr<TeamProfileJson> team) {
    // Checked before presenting, since Configure answers a missing team by hiding the dialog.
    if (!team) {
        return;
    }
    BasicDialogViewController<BasicTeamInfoView>::Present(
        kTemplatePath, [team](Ref<BasicTeamInfoView> view) { view->Configure(team); });
}

void BasicTeamInfoView::OnEnable() {
    // Configure is itself the listener, so each team update redraws the dialog whole, and an
    // update without a team closes it.
    TeamListener::Instance().TeamUpdated += Bind(this, &BasicTeamInfoView::Configure);
}

void BasicTeamInfoView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &BasicTeamInfoView::Configure);
}

// Serves both the first display and later updates. The contest and chest figures are both filled
// in each time, and the gate only decides which container is visible.
void BasicTeamInfoView::Configure(Ptr<TeamProfileJson> team) {
    _team = std::move(team);
    if (!_team) {
        return HideDialog();
    }
    LoadSprite(_teamImage, AvatarPath(*_team));
    SetTextIfNotNull(_nameText, _team->name);
    SetTextIfNotNull(_descriptionText, _team->description);
    SetTextIfNotNull(_minLevelText, std::to_string(_team->minLevel));
    SetTextIfNotNull(_teamTypeText, TeamTypeText(_team->requiresApproval));
    SetTextIfNotNull(_locationText, Location(*_team));
    const bool contest = TeamGates::IsTeamContest();
    // Joined once for both containers: 12 members under a limit of 50 would read 12/50.
    const std::string members = Concat(_team->memberCount, "/", TeamManager::MaxTeamSize);
    SetActiveIfNotNull(_contestContainer, contest);
    SetTextIfNotNull(_contestMemberCountText, members);
    SetTextIfNotNull(_trophiesText, Locate<LocalizationManager>().GetStringForNumber(_team->contestTrophies));
    SetTextIfNotNull(_countText, Concat(_team->contestCount));
    SetActiveIfNotNull(_chestContainer, !contest);
    SetTextIfNotNull(_memberCountText, members);
    SetTextIfNotNull(_averageText, Format("{0:F1}", AverageTeamChestLevel(*_team)));
    SetTextIfNotNull(_completedText, std::to_string(TeamChestsCompleted(*_team)));
    const TeamRole role = GetMyRole(*_team);
    // Worked out anew on each update, so a promotion or demotion while the dialog is open shows or
    // hides the edit button.
    SetActiveIfNotNull(_editButton, role == TeamRole::Leader || role == TeamRole::Coleader);
}

void BasicTeamInfoView::EditPressed() {
    EditTeamInfoView::Present(_team);
}

void BasicTeamInfoView::LeavePressed() {
    // No success handler is passed: the question closes itself, and this dialog closes when a team
    // update arrives without a team.
    TeamConfirmationView::PresentLeaveTeam(_team, nullptr);
}

void BasicTeamInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(BasicTeamInfoView) {
    FIELD(_teamImage);
    FIELD(_nameText);
    FIELD(_descriptionText);
    FIELD(_teamTypeText);
    FIELD(_minLevelText);
    FIELD(_locationText);
    FIELD(_chestContainer);
    FIELD(_memberCountText);
    FIELD(_averageText);
    FIELD(_completedText);
    FIELD(_contestContainer);
    FIELD(_contestMemberCountText);
    FIELD(_trophiesText);
    FIELD(_countText);
    FIELD(_editButton);
    HANDLER(EditPressed);
    HANDLER(LeavePressed);
    HANDLER(HideDialog);
}

} // namespace velmora
