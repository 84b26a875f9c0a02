/*
 * Fills and shows the dialog of one team, from a team list's record or from a contest's standing.
 * Both Present calls let BasicDialogViewController build the template and then hand the new view
 * to a configure step, which draws what is known at once and asks TeamAPI for the full team. The
 * contest path goes through Configure a second time when the fetch succeeds, now with a full
 * record. The member cells wait for that answer on both paths. The view that is enabled registers
 * itself in a global, where CurrentInstance finds it.
 */
#include "teams/views/TeamInfoView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamAPI.h"
#include "teams/TeamGates.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/leagues/TeamLeagueIconDisplay.h"
#include "teams/views/MyTeamTabView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Holds the dialog that was enabled last, or null when that one has been disabled.
struct InfoState : Object {
    Ref<TeamInfoView> current;
};

Global<InfoState> info;

} // namespace

// Opens nothing for a null team, so Configure can read the record without a check. The lambda
// captures the team and the handler by value, which keeps both alive until the view exists.
void TeamInfoView::Present(Ptr<TeamProfileJson> team, JoinHandler joinHandler) {
    if (!team) {
        return;
    }
    BasicDialogViewController<TeamInfoView>::Present(
        kTemplatePath, [team, joinHandler](Ref<TeamInfoView> view) { view->Configure(team, joinHandler, true); });
}

void TeamInfoView::Present(Ptr<TeamContestTeamStatsJson> team) {
    if (!team) {
        return;
    }
    BasicDialogViewController<TeamInfoView>::Present(
        kTemplatePath, [team](Ref<TeamInfoView> view) { view->ConfigureForContest(team); });
}

Ref<TeamInfoView> TeamInfoView::CurrentInstance() {
    return info->current;
}

void TeamInfoView::OnEnable() {
    info->current = this;
}

void TeamInfoView::OnDisable() {
    // A second dialog may be enabled before the first is disabled. The check keeps the first one's
    // late OnDisable from clearing the entry that already points to the second.
    if (info->current == this) {
        info->current = nullptr;
    }
}

// The list's copy of a team may be old or lack its members; the dialog asks for the team as it stands and keeps what
// it has when that fails.
void TeamInfoView::Configure(Ptr<TeamProfileJson> team, JoinHandler joinHandler, bool updateNeeded) {
    _team = std::move(team);
    _joinHandler = std::move(joinHandler);
    SetTextIfNotNull(_nameText, _team->name);
    SetTextIfNotNull(_descriptionText, _team->description);
    SetTextIfNotNull(_memberCountText, Concat(_team->memberCount, "/", TeamProfileJson::kMaxTeamSize));
    SetTextIfNotNull(_minLevelText, Concat(_team->minLevel));
    SetTextIfNotNull(_teamTypeText, TeamTypeText(_team->requiresApproval));
    SetTextIfNotNull(_locationText, Location(*_team));
    // These parts follow the gate each time, so a team opened from the lists shows its trophies
    // and the like only while team contests are on.
    for (const Ref<GameObject>& shown : _contestObjects) {
        SetActiveIfNotNull(shown, TeamGates::IsTeamContest());
    }
    SetTextIfNotNull(_trophiesText, Locate<LocalizationManager>().GetStringForNumber(_team->contestTrophies));
    LoadSprite(_teamImage, AvatarPath(*_team));
    if (_leagueIcon) {
        _leagueIcon->Configure(_team.Get());
    }
    if (_joinButton) {
        // An empty handler hides the whole button. JoinButtonTappable decides separately whether a
        // visible button reacts, so a player can see a button that can't be tapped.
        _joinButton->GetGameObject()->SetActive(static_cast<bool>(_joinHandler));
        _joinButton->SetInteractable(JoinButtonTappable(*_team));
    }
    SetTextIfNotNull(_joinButtonText, JoinButtonText(*_team));
    // False means that the record was just fetched, so the members are drawn from it and no second
    // request goes out.
    if (!updateNeeded) {
        return RefreshMembers();
    }
    TeamAPI::Instance().GetTeam(_team->token, Bind(this, [this](bool success, Ptr<TeamProfileJson> fresh) {
                                    if (success && fresh) {
                                        // Join hands on whatever _team holds, so after this line
                                        // the handler gets the fetched record instead of the
                                        // list's copy. Only the member cells are drawn again here.
                                        _team = std::move(fresh);
                                        RefreshMembers();
                                    }
                                }));
}

// A contest's standings know a team only by its name and badge; a failed fetch leaves just those.
void TeamInfoView::ConfigureForContest(Ptr<TeamContestTeamStatsJson> team) {
    _contestTeam = std::move(team);
    SetTextIfNotNull(_nameText, _contestTeam->name);
    // These six labels have no value in a standing. They are emptied so that no text of the
    // template stands in them while the fetch runs.
    for (const Ref<FontController>& text :
         {_descriptionText, _memberCountText, _minLevelText, _teamTypeText, _locationText, _trophiesText}) {
        SetTextIfNotNull(text, "");
    }
    for (const Ref<GameObject>& shown : _contestObjects) {
        // Shown without asking the gate, since a standing comes from a contest. The later
        // Configure applies the gate again.
        SetActiveIfNotNull(shown, true);
    }
    LoadSprite(_teamImage, TeamManager::GetLocalAvatarPath(_contestTeam->avatar));
    if (_leagueIcon) {
        _leagueIcon->Configure(nullptr);
    }
    if (_joinButton) {
        _joinButton->GetGameObject()->SetActive(false);
    }
    TeamAPI::Instance().GetTeam(_contestTeam->id, Bind(this, [this](bool success, Ptr<TeamProfileJson> fresh) {
                                    if (success && fresh) {
                                        // The null handler keeps the join button hidden for a team
                                        // opened from a contest, and false stops Configure from
                                        // fetching the same team again.
                                        Configure(std::move(fresh), nullptr, false);
                                    }
                                }));
}

// Sorts the record's own member list in place, and is reached only with a team that came from a
// fetch. The old cells go first, so that a repeated call doesn't list the members twice.
void TeamInfoView::RefreshMembers() {
    SortMembers(*_team);
    DestroyAllChildren(_scrollContent, true);
    for (const Ptr<TeamMemberJson>& member : _team->members) {
        MemberCellView::Create(_scrollContent, _team, member);
    }
}

// Takes copies of the team and the handler before the dialog starts to close, so the call
// afterwards doesn't depend on the view's members. The handler runs after the hide has begun, and
// a missing one just closes the dialog.
void TeamInfoView::Join() {
    const Ptr<TeamProfileJson> team = _team;
    const JoinHandler join = _joinHandler;
    HideDialog();
    if (join) {
        join(team);
    }
}

void TeamInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

// _team, _contestTeam and _joinHandler are absent because the configure steps set them. The
// contest and league parts are optional, so a template may leave them out.
DESCRIBE(TeamInfoView) {
    FIELD(_nameText);
    FIELD(_descriptionText);
    FIELD(_memberCountText);
    FIELD(_minLevelText);
    OPTIONAL_FIELD(_teamTypeText);
    OPTIONAL_FIELD(_trophiesText);
    OPTIONAL_FIELD(_contestObjects);
    FIELD(_locationText);
    FIELD(_scrollContent);
    FIELD(_teamImage);
    FIELD(_joinButton);
    FIELD(_joinButtonText);
    OPTIONAL_FIELD(_leagueIcon);
    HANDLER(Join);
    HANDLER(HideDialog);
}

void TeamChestRankingInfoView::Present() {
    BasicDialogViewController<TeamChestRankingInfoView>::Present(kTemplatePath);
}

void TeamChestRankingInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamChestRankingInfoView) {
    HANDLER(HideDialog);
}

} // namespace velmora
