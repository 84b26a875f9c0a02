/*
 * Fills the team part of a player's profile and lets a higher-ranked teammate change that player's
 * role. Two registrations at the top supply team data to the profile and hook this tab into it;
 * after that, Configure stores the player and team, and Config redraws everything from them. The
 * role picker works on _role, a local choice that reaches the server only through DoneTapped.
 * While the view is enabled, team and member updates replace the stored data and run Config again,
 * keeping the role picked so far.
 */
#include "teams/views/ProfileTeamView.h"

#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "messages/profile/IProfileViewData.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileParts.h"
#include "profile/dialog/ProfileView.h"
#include "teams/TeamAPI.h"
#include "teams/TeamGates.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/views/TeamOptStatusView.h"
#include "teams/views/TeamCentralView.h"
#include "teams/views/TeamDialogs.h"
#include "teams/views/TeamSummaryFields.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string Number(int value) {
    return Locate<LocalizationManager>().GetStringForNumber(value);
}

// Does nothing when the tab object carries no ProfileTeamView.
void ConfigureTab(GameObject& tab, const Ref<ProfileView>& dialog, const Ptr<IProfileViewData>& player,
                  const Ptr<TeamProfileJson>& team) {
    if (const Ref<ProfileTeamView> view = tab.GetComponent<ProfileTeamView>()) {
        view->Configure(dialog, team, player);
    }
}

// Calls done once on either path. A reply without a profile counts as a failure, while one without
// a team is a success that passes a null team.
void FetchPlayer(int userID, PlayerTeams::Fetched done) {
    TeamAPI::Instance().GetUserProfile(userID, [done](bool ok, Ptr<UserProfileResponseJson> reply) {
        if (!ok || !reply || !reply->profile) {
            done.InvokeIfSet(false, nullptr, nullptr);
            return;
        }
        done.InvokeIfSet(true, New<TeamMemberProfile>(reply->profile), reply->team);
    });
}

} // namespace

CONTRIBUTE(PlayerTeams, 100, "teams",
           {.localTeam = &PlayerTeam::Team,
            .localRole = [] { return static_cast<int>(PlayerTeam::Role()); },
            .localChestKeys = &PlayerTeam::TotalTeamChestKeys,
            .fetch = &FetchPlayer});

// The gate is passed as a function, so it is read whenever the profile asks and not fixed at
// registration.
CONTRIBUTE(ProfileTabs, 200, "teams",
           {.templatePath = ProfileTeamView::kTemplatePath, .shows = &TeamGates::IsTeam, .configure = &ConfigureTab});

void ProfileTeamView::Configure(const Ref<ProfileView>& profileView, const Ptr<TeamProfileJson>& team,
                                const Ptr<IProfileViewData>& member) {
    _profileView = profileView;
    // A team with an id of 0 or below counts as no team, so later code needs to test only for
    // null.
    _team = team && team->id > 0 ? team : nullptr;
    _member = member;
    // Config and the methods it calls use _member unchecked, so a null player must stop here.
    if (!_member) {
        return;
    }
    _role = static_cast<TeamRole>(_member->Role());
    Config();
}

void ProfileTeamView::Config() {
    const bool contest = TeamGates::IsTeamContest();
    const bool me = _member->IsMe();
    const bool inTeam = _team != nullptr;
    const bool sameTeam = inTeam && _team->id == PlayerTeam::TeamId();
    // Rank counts only inside the viewer's own team. A leader looking at a player of another team
    // gets the zero value of TeamRole, and so no rights from their rank.
    const TeamRole myRole = sameTeam ? PlayerTeam::Role() : TeamRole{};
    const bool senior = static_cast<int>(myRole) >= static_cast<int>(TeamRole::Coleader);
    const bool eligible = TeamManager::Instance().IsEligibleToJoin();
    _summary.ShowContestOrChest(contest);
    SetActiveIfNotNull(_summary.optInContainer, contest && sameTeam && (me || senior));
    SetActiveIfNotNull(_onTeamObjects, inTeam);
    SetActiveIfNotNull(_infoButton, inTeam);
    SetActiveIfNotNull(_notOnTeam, !me && !inTeam);
    SetActiveIfNotNull(_teamLabelPrior, contest && !inTeam);
    SetActiveIfNotNull(_teamLabelCurrent, contest && inTeam);
    SetActiveIfNotNull(_selfNotOnTeamButEligible, contest && me && !inTeam && eligible);
    SetActiveIfNotNull(_selfNotOnTeamButIneligibleTop, contest && me && !inTeam && !eligible);
    SetActiveIfNotNull(_selfNotOnTeamButIneligibleBottom, contest && me && !inTeam && !eligible);
    SetActiveIfNotNull(_bottomButtonsContainer,
                       contest && sameTeam && !me && _member->Role() < static_cast<int>(myRole));
    // Both role boxes start hidden because only RefreshRole, reached when there is a team, shows
    // one of them. Without this, a view configured again for a player with no team would keep the
    // old box.
    SetActiveIfNotNull(_editRoleContainer, false);
    SetActiveIfNotNull(_viewRoleContainer, false);
    SetTextIfNotNull(_unlockedAtText, Localize("TEAM_INTRO_TAB:JOIN_CTA_TEXT", kTeamsUnlockLevel));
    if (contest) {
        ShowFigures();
    } else {
        ShowChestKeys();
    }
    if (inTeam) {
        ConfigYesTeam(contest, me, sameTeam, myRole);
    }
}

void ProfileTeamView::ShowFigures() {
    for (const bool teamOnly : {false, true}) {
        _summary.ShowFigures(teamOnly, Number(_member->ContestCount(teamOnly)),
                             _member->ContestAttemptAverage(teamOnly), _member->ContestWinAverage(teamOnly),
                             _member->ContestScoreAverage(teamOnly));
    }
}

// The total comes from the player's profile, but the current keys come from the team's own record
// of them, so a player without such a record has no current value.
void ProfileTeamView::ShowChestKeys() {
    const Ptr<TeamMemberJson> record = MemberRecord();
    _summary.ShowChestKeys(Number(_member->TeamChestKeys()), record ? CurrentChestKeys(*record) : std::nullopt);
}

void ProfileTeamView::ConfigYesTeam(bool contest, bool me, bool sameTeam, TeamRole myRole) {
    _summary.ShowTeam(*_team);
    const bool senior = static_cast<int>(myRole) >= static_cast<int>(TeamRole::Coleader);
    if (contest && ((sameTeam && senior) || me)) {
        _summary.ShowOptIn(me, _member->IsContestOptIn());
    }
    // Drops any role picked but not yet submitted; the update handlers save and restore _role
    // around Config for this reason.
    _role = static_cast<TeamRole>(_member->Role());
    _roles = TeamRoleView::RolesFor(myRole);
    RefreshRole();
}

TeamRole ProfileTeamView::ViewerRole() const {
    return _team && _team->id == PlayerTeam::TeamId() ? PlayerTeam::Role() : TeamRole{};
}

// Null when there is no team, no player, or the team does not list the player. A non-null result
// therefore also proves that _team is set, which DoneTapped and RemoveTapped rely on.
Ptr<TeamMemberJson> ProfileTeamView::MemberRecord() const {
    return _team && _member ? _team->GetMemberById(_member->UserId()) : nullptr;
}

void ProfileTeamView::RefreshRole() {
    if (!_team || !_member) {
        return;
    }
    // The viewer must rank strictly higher: equal ranks, including a player looking at themselves,
    // get the read-only box with the actual role instead of the picked one.
    const bool editable = _member->Role() < static_cast<int>(ViewerRole());
    SetActiveIfNotNull(_editRoleContainer, editable);
    SetActiveIfNotNull(_viewRoleContainer, !editable);
    TeamRoleView::ShowRole(editable ? _editRoleText : _viewRoleText, editable ? _editRoleImage : _viewRoleImage,
                           editable ? _role : static_cast<TeamRole>(_member->Role()));
}

void ProfileTeamView::Step(int by) {
    // An empty list would make the modulo below divide by zero.
    if (_roles.empty()) {
        return;
    }
    const auto found = std::ranges::find(_roles, _role);
    const int index = found == _roles.end() ? 0 : static_cast<int>(found - _roles.begin());
    const int count = static_cast<int>(_roles.size());
    // Wraps at both ends. Adding count covers the negative remainder C++ gives: with 3 roles,
    // index 0 and by -1, (-1 % 3 + 3) % 3 is 2, the last role. A role not in the list is treated
    // as index 0, so a step of 1 picks the second entry.
    _role = _roles[static_cast<size_t>(((index + by) % count + count) % count)];
    RefreshRole();
}

void ProfileTeamView::IncreaseRole() {
    Step(1);
}

void ProfileTeamView::DecreaseRole() {
    Step(-1);
}

// Roles below the viewer's own are sent at once, and a leader choosing Leader for someone else
// gets a confirmation first. Any other choice, such as a co-leader picking Coleader, does nothing.
void ProfileTeamView::DoneTapped() {
    const Ptr<TeamMemberJson> record = MemberRecord();
    if (!record || _team->id != PlayerTeam::TeamId() || static_cast<int>(_role) == record->role) {
        return;
    }
    const TeamRole mine = PlayerTeam::Role();
    if (static_cast<int>(_role) < static_cast<int>(mine)) {
        TeamAPI::Instance().UpdateMemberRole(_team->id, record->id, _role, Bind(this, [](bool success) {
                                                 if (!success) {
                                                     ToastManager::PresentLocalizedWarning(
                                                         "TEAM_ROLE_DIALOG:ERROR_CHANGE_ROLE");
                                                 }
                                             }));
        return;
    }
    if (_role == TeamRole::Leader && mine == TeamRole::Leader) {
        TeamConfirmationView::PresentReassignOwner(_team, record);
    }
}

void ProfileTeamView::RemoveTapped() {
    if (const Ptr<TeamMemberJson> record = MemberRecord()) {
        TeamConfirmationView::PresentRemoveMember(_team, record, Bind(this, &ProfileTeamView::RebuildProfile));
    }
}

void ProfileTeamView::InfoTapped() {
    TeamConfirmationView::PresentTeamRoleInfo();
}

void ProfileTeamView::JoinTeamTapped() {
    if (_profileView) {
        // The action captures nothing, so it does not depend on this view once the dialog has
        // closed.
        _profileView->CloseThen(Action<>([] { TeamCentralView::Present(TeamCentralTab::Join); }));
    }
}

void ProfileTeamView::OptInTapped() {
    TeamOptStatusView::Present();
}

void ProfileTeamView::RebuildProfile() {
    if (_profileView && _member) {
        _profileView->RefreshProfile(_member->UserId(), ProfileView::Focus::Team);
    }
}

void ProfileTeamView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &ProfileTeamView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated += Bind(this, &ProfileTeamView::OnMemberUpdated);
}

// Mirrors OnEnable; each subscription added there needs its removal here, or a disabled view would
// go on handling updates.
void ProfileTeamView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &ProfileTeamView::OnTeamUpdated);
    TeamListener::Instance().MemberUpdated -= Bind(this, &ProfileTeamView::OnMemberUpdated);
}

// A failed fetch announces no team: the tab keeps what it shows.
void ProfileTeamView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    if (!team || !_member || !_team || team->id != _team->id) {
        return;
    }
    // Must come before the lookup below, which has to search the new member list. A player no
    // longer in it has left the team, so the whole profile is rebuilt.
    _team = team;
    if (!_team->GetMemberById(_member->UserId())) {
        return RebuildProfile();
    }
    const TeamRole chosen = _role;
    Config();
    _role = chosen;
    RefreshRole();
}

void ProfileTeamView::OnMemberUpdated(Ptr<TeamMemberJson> member) {
    // The viewer's own profile is left alone here and changes only through team updates or a
    // rebuild.
    if (!member || !_member || member->id != _member->UserId() || _member->IsMe()) {
        return;
    }
    // Wraps the new record in the same adapter that FetchPlayer uses, so Config reads both sources
    // alike.
    _member = New<TeamMemberProfile>(member);
    const TeamRole chosen = _role;
    Config();
    _role = chosen;
    RefreshRole();
}

// Fields listed as optional may be null, so code using them should go through helpers such as
// SetActiveIfNotNull.
DESCRIBE(ProfileTeamView) {
    FIELD(_notOnTeam);
    FIELD(_onTeamObjects);
    OPTIONAL_FIELD(_teamLabelPrior);
    OPTIONAL_FIELD(_teamLabelCurrent);
    OPTIONAL_FIELD(_selfNotOnTeamButEligible);
    OPTIONAL_FIELD(_selfNotOnTeamButIneligibleTop);
    OPTIONAL_FIELD(_selfNotOnTeamButIneligibleBottom);
    OPTIONAL_FIELD(_bottomButtonsContainer);
    OPTIONAL_FIELD(_infoButton);
    OPTIONAL_FIELD(_editRoleContainer);
    OPTIONAL_FIELD(_editRoleText);
    OPTIONAL_FIELD(_editRoleImage);
    OPTIONAL_FIELD(_viewRoleContainer);
    FIELD(_viewRoleText);
    OPTIONAL_FIELD(_viewRoleImage);
    FIELD(_summary);
    OPTIONAL_FIELD(_unlockedAtText);
    HANDLER(IncreaseRole);
    HANDLER(DecreaseRole);
    HANDLER(DoneTapped);
    HANDLER(RemoveTapped);
    HANDLER(InfoTapped);
    HANDLER(JoinTeamTapped);
    HANDLER(OptInTapped);
}

} // namespace velmora
