/*
 * Lets a player set up a new team or change the settings of the current one, with a form shared by
 * both views. The form keeps the badge, the approval rule and the lowest level in its own fields,
 * and each control changes one of them and redraws through RefreshForm. The description and the
 * place stay in their widgets until CreateTeam or Save reads them, checks the text and sends the
 * whole to TeamAPI. While the edit dialog is enabled, a team update refills its form, except
 * during a save.
 */
#include "teams/views/CreateTeamTabView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/text/InputField.h"
#include "engine/text/Unicode.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/views/SelectTeamAvatarView.h"
#include "teams/views/TeamLocationView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Hidden characters go first, so that spaces they stood in front of become the ends that Trim then
// cuts. A missing field reads as empty text.
std::string Trimmed(const Ref<InputField>& field) {
    return field ? std::string(Unicode::Trim(Unicode::WithoutHiddenCharacters(field->GetText(), true))) : std::string();
}

} // namespace

// The remainder takes the last level round to the first: with n levels, index n - 1 gives n % n =
// 0. A level outside the list starts from the first.
int TeamSettingsForm::NextMinLevel(int level) {
    const auto& levels = TeamManager::MinLevels;
    const auto found = std::ranges::find(levels, level);
    return found == levels.end() ? levels.front() : levels[(found - levels.begin() + 1) % levels.size()];
}

int TeamSettingsForm::PreviousMinLevel(int level) {
    const auto& levels = TeamManager::MinLevels;
    const auto found = std::ranges::find(levels, level);
    if (found == levels.end()) {
        // An unknown level gives the entry before the last, so the list must hold at least two.
        return levels[levels.size() - 2];
    }
    const size_t index = static_cast<size_t>(found - levels.begin());
    // The size is added before the 1 is taken away because the index is unsigned: with 5 levels,
    // index 0 gives (0 + 5 - 1) % 5 = 4, the last, and index 3 gives 7 % 5 = 2.
    return levels[(index + levels.size() - 1) % levels.size()];
}

void TeamSettingsForm::ChangeAvatar() {
    SelectTeamAvatarView::Present(_avatarName, Bind(this, [this](std::string avatarName) {
                                      _avatarName = std::move(avatarName);
                                      RefreshForm();
                                  }));
}

void TeamSettingsForm::ToggleTeamType() {
    _requiresApproval = !_requiresApproval;
    RefreshForm();
}

void TeamSettingsForm::IncreaseMinLevel() {
    _minLevel = NextMinLevel(_minLevel);
    RefreshForm();
}

void TeamSettingsForm::DecreaseMinLevel() {
    _minLevel = PreviousMinLevel(_minLevel);
    RefreshForm();
}

// Called after each change to the three fields it draws. The description and the place are not
// redrawn here, as their widgets hold them.
void TeamSettingsForm::RefreshForm() {
    LoadSprite(_teamImage, TeamManager::GetLocalAvatarPath(_avatarName));
    SetTextIfNotNull(_typeText, TeamTypeText(_requiresApproval));
    SetTextIfNotNull(_minLevelText, Concat(_minLevel));
}

DESCRIBE(TeamSettingsForm) {
    FIELD(_teamImage);
    FIELD(_typeText);
    FIELD(_minLevelText);
    FIELD(_descriptionField);
    FIELD(_teamLocationView);
    HANDLER(ChangeAvatar);
    HANDLER(ToggleTeamType);
    HANDLER(IncreaseMinLevel);
    HANDLER(DecreaseMinLevel);
}

// Gives null when the template cannot be made or has no CreateTeamTabView on it.
Ref<CreateTeamTabView> CreateTeamTabView::Create(const Ref<GameObject>& parent) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(parent, kTemplatePath);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    const Ref<CreateTeamTabView> view = made->GetComponent<CreateTeamTabView>();
    if (view) {
        view->Configure();
    }
    return view;
}

void CreateTeamTabView::Configure() {
    _minLevel = TeamManager::MinLevels.front();
    _avatarName = TeamManager::GetRandomAvatar();
    _requiresApproval = false;
    if (_teamLocationView) {
        _teamLocationView->Initialize(false, DeviceUtils::Instance().CountryCode());
    }
    RefreshForm();
}

// The fields are checked before the player's own name, and no request goes out until all the
// checks have passed.
void CreateTeamTabView::CreateTeam() {
    const std::string name = Trimmed(_nameField);
    const std::string description = Trimmed(_descriptionField);
    if (Unicode::ShowsNothing(name)) {
        return ToastManager::PresentLocalizedWarning("PROFILE:NAME_ERROR:INCORRECT_LENGTH");
    }
    if (const auto error = Locate<ProfileManager>().CheckName(name)) {
        return ToastManager::PresentWarning(*error);
    }
    if (const auto error = Locate<ProfileManager>().CheckDescription(description)) {
        return ToastManager::PresentWarning(*error);
    }
    if (!Locate<ProfileManager>().IsNameReady()) {
        // The whole method runs again once the player has a name, so the fields are read and
        // checked afresh. A name still unset ends the attempt, rather than opening the dialog
        // again.
        return UpdateProfileView::Present(Bind(this, [this] {
            if (Locate<ProfileManager>().IsNameSet()) {
                CreateTeam();
            }
        }));
    }
    const std::string location = _teamLocationView ? _teamLocationView->SelectedLocation() : std::string();
    // An empty place is sent as the default country code. The answer deals with failure only; a
    // success changes nothing in this tab.
    TeamAPI::Instance().CreateTeam(name, description, _avatarName, _minLevel, _requiresApproval,
                                   location.empty() ? std::string(TeamManager::DefaultCountryCode) : location,
                                   static_cast<int>(TimeUtils::LocalTimeZoneOffset()), Bind(this, [](bool success) {
                                       if (!success) {
                                           ToastManager::PresentLocalizedWarning(
                                               "TEAM_CREATE_TAB_VIEW:GENERIC_CREATE_ERROR_TEXT");
                                       }
                                   }));
}

DESCRIBE(CreateTeamTabView) {
    FIELD(_nameField);
    HANDLER(CreateTeam);
}

void EditTeamInfoView::Present(Ptr<TeamProfileJson> team) {
    if (!team) {
        return;
    }
    BasicDialogViewController<EditTeamInfoView>::Present(kTemplatePath,
                                                         [team](Ref<EditTeamInfoView> view) { view->Load(team); });
}

void EditTeamInfoView::OnEnable() {
    TeamListener::Instance().TeamUpdated += Bind(this, &EditTeamInfoView::OnTeamUpdated);
}

void EditTeamInfoView::OnDisable() {
    TeamListener::Instance().TeamUpdated -= Bind(this, &EditTeamInfoView::OnTeamUpdated);
}

// A fetch that failed announces no team, which says nothing of the team being edited; the form keeps it.
void EditTeamInfoView::OnTeamUpdated(Ptr<TeamProfileJson> team) {
    // During a save the form must keep what was typed, because a failed save leaves the dialog
    // open with those edits.
    if (team && !_saving) {
        Load(team);
    }
}

// Needs a team: both callers test for null first. The settings are copied into the form, so the
// controls do not touch the record, whose id and name Save sends back as they were.
void EditTeamInfoView::Load(Ptr<TeamProfileJson> team) {
    _team = std::move(team);
    SetTextIfNotNull(_nameText, _team->name);
    if (_descriptionField) {
        _descriptionField->SetText(_team->description);
    }
    _avatarName = _team->avatar;
    _minLevel = _team->minLevel;
    _requiresApproval = _team->requiresApproval;
    if (_teamLocationView) {
        _teamLocationView->Initialize(false, _team->CountryCode());
    }
    RefreshForm();
}

void EditTeamInfoView::Save() {
    if (_saving || !_team) {
        return;
    }
    const std::string description = Trimmed(_descriptionField);
    if (const auto error = Locate<ProfileManager>().CheckDescription(description)) {
        return ToastManager::PresentInfo(*error);
    }
    const std::string location = _teamLocationView ? _teamLocationView->SelectedLocation() : _team->CountryCode();
    // Set before the request and cleared first thing in the answer, so that a second tap sends
    // nothing and a failed save can be tried again.
    _saving = true;
    TeamAPI::Instance().UpdateTeam(_team->id, _team->name, description, _avatarName, _minLevel, _requiresApproval,
                                   location, Bind(this, [this](bool success) {
                                       _saving = false;
                                       if (!success) {
                                           return ToastManager::PresentLocalizedWarning(
                                               "TEAM_INFO_EDIT:SAVE_ERROR_TEXT");
                                       }
                                       DialogUtil::FadeOutAndHide(this);
                                   }));
}

void EditTeamInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(EditTeamInfoView) {
    FIELD(_nameText);
    HANDLER(Save);
    HANDLER(HideDialog);
}

} // namespace velmora
