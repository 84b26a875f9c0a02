/*
 * Tells the player that a teammate has nudged them about the contest, and offers the way to the
 * contest tab. Present hands the view two callbacks: one fills it through Configure, the other
 * sends a tracking event through Report. The team, contest id and play flag kept by Configure and
 * the play handler are what Report sends.
 */
#include "teams/contest/views/TeamNudgeNotificationView.h"

#include "app/backend/Tracker.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileManager.h"
#include "services/device/DeviceNotifications.h"
#include "services/device/DeviceUtils.h"
#include "teams/TeamRecords.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/views/TeamCentralView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void TeamNudgeNotificationView::Present(Ptr<TeamProfileJson> team, int contestId) {
    BasicDialogViewController<TeamNudgeNotificationView>::Present(
        kTemplatePath, [team, contestId](Ref<TeamNudgeNotificationView> view) { view->Configure(team, contestId); },
        [](Ref<TeamNudgeNotificationView> view) {
            // Without a view there is no state to report, so no event is sent.
            if (view) {
                view->Report();
            }
        });
}

void TeamNudgeNotificationView::Configure(Ptr<TeamProfileJson> team, int contestId) {
    _team = std::move(team);
    _contestId = contestId;
    // Cleared on each configuration, so an earlier tap is not reported for this showing.
    _tappedPlayButton = false;
    TeamContestManager& manager = TeamContestManager::Instance();
    const bool atMost = manager.ParticipantAtMaxNudges(MyUserId());
    SetTextIfNotNull(_messageText, Localize(atMost ? "TEAM_NUDGE_NOTIFICATION:CONTEST_BODY_NUDGE_02"
                                                   : "TEAM_NUDGE_NOTIFICATION:CONTEST_BODY_NUDGE_01",
                                            Locate<ProfileManager>().Name()));
    // Without a team the image and name keep what the template holds, and Report sends an empty
    // team id.
    if (_team) {
        LoadSprite(_teamImage, AvatarPath(*_team));
        SetTextIfNotNull(_teamNameText, _team->name);
    }
    // The name is asked for only if the nudger is found among the participants; otherwise it stays
    // empty and the sender's container is hidden.
    const int nudger = manager.GetMyLastNudgerId();
    const std::string sender = manager.GetParticipant(nudger) ? manager.GetParticipantName(nudger) : std::string();
    SetTextIfNotNull(_senderNameText, sender);
    SetActiveIfNotNull(_senderContainer, !sender.empty());
    // Offered only while notifications are off and the device can open their settings; if either
    // fails, the button is hidden.
    SetActiveIfNotNull(_settingsButtonContainer, !DeviceNotifications::Instance().DeviceNotificationsEnabled() &&
                                                     DeviceUtils::Instance().SupportOpenAppNotificationSettings());
    manager.UpdateNudgeDialogCount(true);
}

// The flag is set before hiding, because Report reads it once the dialog is done.
void TeamNudgeNotificationView::OnPlayButtonTapped() {
    _tappedPlayButton = true;
    TeamCentralView::Present(TeamCentralTab::Contest);
    HideDialog();
}

// Leaves the dialog open and the play flag untouched, so a visit to the settings alone still
// reports "0".
void TeamNudgeNotificationView::OnSettingsButtonTapped() {
    DeviceUtils::Instance().OpenAppNotificationSettings();
}

void TeamNudgeNotificationView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

// For team 42 and contest 7 with play tapped, the values after the action name are "42", 7, two
// blanks and "1".
void TeamNudgeNotificationView::Report() const {
    Locate<Tracker>().AddClientEvent("team_nudge", AppConfig::VERSION(), "dialog_interaction",
                                     _team ? Concat(_team->id) : std::string(), _contestId, "", "",
                                     _tappedPlayButton ? "1" : "0");
}

DESCRIBE(TeamNudgeNotificationView) {
    FIELD(_messageText);
    FIELD(_teamImage);
    FIELD(_teamNameText);
    FIELD(_senderNameText);
    FIELD(_senderContainer);
    FIELD(_settingsButtonContainer);
    // HideDialog is bound as a handler too, so the template can close the dialog without counting
    // as play.
    HANDLER(OnPlayButtonTapped);
    HANDLER(OnSettingsButtonTapped);
    HANDLER(HideDialog);
}

} // namespace velmora
