/*
 * Drives four prompts around a match: the daily popup, the time warning, the finished room and the
 * offer of the next match. Each is put up by a static Present, reads what it shows from PVPManager
 * and closes by fading itself out. The popup and the warning enter a room through EnterMatchRoom,
 * which leaves a missing download to the list of rooms. The next-match prompt instead stays open,
 * polls the download in a coroutine and presses its own enter button when the assets are there.
 */
#include "pvp/match/views/PVPPrompts.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Camera.h"
#include "engine/net/Network.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "home/rooms/RoomQueries.h"
#include "home/rooms/RoomSnapshotter.h"
#include "home/rooms/SceneTransitionFader.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPTab.h"
#include "services/screen/RenderTextureManager.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

#include <cmath>

namespace velmora {

namespace {

std::string MatchLengthText() {
    return TimeUtils::FormatTwoDigitDHMSString(PVPManager::kMatchLength);
}

// Runs a countdown in the given format, or shows the fixed idle text when no time is left. With
// left at 90 the label counts down from 90 seconds; with 0 or less it gets the idle text and no
// countdown is set up.
void CountDown(const Ref<CountdownLabel>& label, int64_t left, std::string (*format)(int), const std::string& idle) {
    if (!label) {
        return;
    }
    if (left <= 0) {
        label->SetStaticText(idle);
        return;
    }
    // Both wrappers below have the one-int signature that the format parameter takes, so either
    // can be handed over as a plain function pointer.
    label->SetupCountdown(left, TimeFormatDelegate(format), nullptr, nullptr);
}

std::string TwoUnits(int seconds) {
    return TimeUtils::FormatTwoDigitDHMSString(seconds);
}

std::string ShortHMS(int seconds) {
    return TimeUtils::FormatInShortHMS(seconds);
}

void SetButtonText(const Ref<FontController>& text, std::string_view key) {
    SetTextIfNotNull(text, Locate<LocalizationManager>().GetStringForKey(key));
}

} // namespace

void EnterMatchRoom() {
    PVPManager& manager = PVPManager::Instance();
    const Ptr<ExpansionMessage> room = manager.CurrentExpansion();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!room || !home) {
        return;
    }
    // With assets missing, this call requests the download, opens the room list on the match tab
    // if there is a HUD, and ends. Nothing here enters the room once the download finishes, so the
    // player has to enter again.
    if (!home->Downloads().ExpansionAssetsLoaded(room->id)) {
        home->Downloads().DownloadExpansionAssets(room->id);
        if (hud) {
            hud->Buttons().ShowEpisodeView(0, kPVPTab, false);
        }
        return;
    }
    // Expand runs just for a room the player does not have yet. If it fails there is no room to
    // switch to, and the home stays where it is.
    if (!UserRooms().HasExpansion(room->id) && !UserRooms().Expand(room->id, false)) {
        return;
    }
    home->SwitchToExpansion(room->id, true, nullptr, false, nullptr, true);
}

// The daily popup.

void PVPPopupView::Present() {
    BasicDialogViewController<PVPPopupView>::Present(kTemplate, [](Ref<PVPPopupView> view) { view->Configure(); });
}

void PVPPopupView::Configure() {
    PVPManager& manager = PVPManager::Instance();
    if (_countdownLabel) {
        _countdownLabel->SetStaticText(MatchLengthText());
    }
    // The index counts from zero and the art from one, so index 0 loads pvp_currency_ui_001. The
    // two zeros are literal text, not padding.
    LoadSprite(_currencyImage, Format("eventArt/pvp/pvp_currency_ui_00{0}", manager.ScheduledCurrencyIndex() + 1));
    if (const Ptr<ExpansionMessage> room = manager.ScheduledExpansion()) {
        SetTextIfNotNull(_titleText, Name(*room));
        if (_roomThumbnailView) {
            _roomThumbnailView->SetExpansionId(room->id);
        }
    }
}

void PVPPopupView::EnterButtonPressed() {
    // EnterMatchRoom needs the home, and the HUD to show a download. Without either the press is
    // ignored and the popup stays open.
    if (!HomeController::Instance() || !HUDView::AtHome()) {
        return;
    }
    EnterMatchRoom();
    DialogUtil::FadeOutAndHide(this);
    // The underlay goes at once instead of waiting for the popup's fade.
    DialogUnderlay::HideImmediately();
}

void PVPPopupView::CloseButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

// The time warning.

void PVPTimeWarningDialogView::Present() {
    BasicDialogViewController<PVPTimeWarningDialogView>::Present(
        kTemplate, [](Ref<PVPTimeWarningDialogView> view) { view->Configure(); });
}

void PVPTimeWarningDialogView::Configure() {
    PVPManager& manager = PVPManager::Instance();
    // The same two-unit format serves the running countdown and the idle text, so the label looks
    // alike whether or not time is left.
    CountDown(_timerText, TimeRemaining(manager.CurrentMatch()), &TwoUnits, MatchLengthText());
    // A player already in the match room gets only the OK button; elsewhere the play and close
    // buttons take its place.
    const bool inRoom = manager.CurrentlyInPVPExpansion();
    SetActiveIfNotNull(_okButton, inRoom);
    SetActiveIfNotNull(_playButton, !inRoom);
    SetActiveIfNotNull(_closeButton, !inRoom);
    StartCoroutine(RoomPicture());
}

Routine PVPTimeWarningDialogView::RoomPicture() {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    const PVPMatchState state = GetState(match);
    // The picture needs a match that supplies a room id, and is taken for a running or a completed
    // match. In other states the coroutine ends and the image is left as it was.
    if (!match || (state != PVPMatchState::Active && state != PVPMatchState::Completed)) {
        co_return;
    }
    co_yield RoomSnapshotter::HalfCameraPictureOfRoom(match->expansionId, kRenderTextureKey, _roomBackgroundImage);
}

void PVPTimeWarningDialogView::OnPlayButtonPressed() {
    if (!HomeController::Instance() || !HUDView::AtHome()) {
        return;
    }
    EnterMatchRoom();
    DialogUtil::FadeOutAndHide(this);
}

void PVPTimeWarningDialogView::OnOKButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

void PVPTimeWarningDialogView::OnDestroy() {
    // The image lets go of the texture before the texture is released under its key; in the other
    // order it would still refer to a released one for a moment.
    if (_roomBackgroundImage) {
        _roomBackgroundImage->SetTexture(nullptr);
    }
    RenderTextureManager::Instance().ReleaseRenderTexture(kRenderTextureKey);
}

// The finished room.

void PVPRoomCompleteView::Present(Action<> onViewDismiss) {
    BasicDialogViewController<PVPRoomCompleteView>::Present(
        kTemplate, [](Ref<PVPRoomCompleteView> view) { view->Configure(); },
        [onViewDismiss](Ref<PVPRoomCompleteView>) {
            // The home is refreshed before the caller's callback, so whatever the callback opens
            // next finds the refresh already requested.
            if (const Ref<HomeController> home = HomeController::Instance()) {
                home->Refresh(true, true);
            }
            onViewDismiss.InvokeIfSet();
        });
}

void PVPRoomCompleteView::Configure() {
    CountDown(_timerText, TimeRemaining(PVPManager::Instance().CurrentMatch()), &ShortHMS,
              TimeUtils::FormatInShortHMS(static_cast<int>(PVPManager::kMatchLength)));
}

void PVPRoomCompleteView::OnOKButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

// The next match.

void PVPNextMatchPromptDialog::Present(Action<> onViewDismiss) {
    // No configure step is passed, since the button's text changes only after a press. On
    // dismissal the polling is stopped first, so that it cannot enter the room after the caller
    // has moved on.
    BasicPopupViewController<PVPNextMatchPromptDialog>::Present(kTemplate, {},
                                                                [onViewDismiss](Ref<PVPNextMatchPromptDialog> view) {
                                                                    if (view) {
                                                                        view->_progress.Stop();
                                                                    }
                                                                    onViewDismiss.InvokeIfSet();
                                                                });
}

// Serves both the player's press and the coroutine's own call at the end of a download. The first
// press with assets missing starts the polling and leaves; the later call finds them loaded, skips
// that branch and enters.
void PVPNextMatchPromptDialog::OnEnterButtonPressed() {
    const Ptr<ExpansionMessage> room = PVPManager::Instance().ScheduledExpansion();
    const Ref<HomeController> home = HomeController::Instance();
    if (!room || !home) {
        OnCloseButtonPressed();
        return;
    }
    if (!home->Downloads().ExpansionAssetsLoaded(room->id)) {
        home->Downloads().DownloadExpansionAssets(room->id);
        // A second press during a download replaces the running poll, so two coroutines never
        // write the button's text in turn.
        _progress.Stop();
        _progress = StartCoroutine(DownloadProgress());
        return;
    }
    SetButtonText(_enterButtonText, "EPISODE:ENTER");
    // The dialog closes only after a switch has been requested. If the room cannot be added to the
    // player's own, it stays open with the enter text restored.
    if (UserRooms().HasExpansion(room->id) || UserRooms().Expand(room->id, false)) {
        home->SwitchToExpansion(room->id, true, nullptr, false, nullptr, true);
        OnCloseButtonPressed();
    }
}

Routine PVPNextMatchPromptDialog::DownloadProgress() {
    _showConnectionErrorDialog = true;
    for (bool first = true;; first = false) {
        // Room and home are fetched anew on each pass, because either may have gone since the last
        // frame.
        const Ptr<ExpansionMessage> room = PVPManager::Instance().ScheduledExpansion();
        const Ref<HomeController> home = HomeController::Instance();
        if (!room || !home) {
            co_return;
        }
        // Rounds to the nearest whole number: 41.7 shows as 42%, and 99.6 already as 100%. The
        // text can therefore read 100% while the loop goes on, since only ExpansionAssetsLoaded
        // ends the wait.
        const int percent = static_cast<int>(std::nearbyint(home->Downloads().ExpansionDownloadPercent(room)));
        SetTextIfNotNull(
            _enterButtonText,
            Format("{0} {1}%", Locate<LocalizationManager>().GetStringForKey("GENERIC_WORD:LOADING_DOTS"), percent));
        if (home->Downloads().ExpansionAssetsLoaded(room->id)) {
            SetButtonText(_enterButtonText, "EPISODE:ENTER");
            OnEnterButtonPressed();
            co_return;
        }
        // The first pass requests the download without asking about the network. Later passes
        // repeat the request each frame while the network is reachable, and once it is not they
        // fall through to the error.
        if (first || Network::IsReachable()) {
            home->Downloads().DownloadExpansionAssets(room->id);
            co_yield NextFrame();
            continue;
        }
        if (_showConnectionErrorDialog) {
            _showConnectionErrorDialog = false;
            MessageViewController::Present({.prefabName = kNetworkErrorDialog});
        }
        // Giving the button its enter text back lets the player press again, which starts a fresh
        // poll.
        SetButtonText(_enterButtonText, "EPISODE:ENTER");
        co_return;
    }
}

void PVPNextMatchPromptDialog::OnCloseButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(PVPPopupView) {
    FIELD(_countdownLabel);
    FIELD(_titleText);
    FIELD(_currencyImage);
    OPTIONAL_FIELD(_roomThumbnailView);
    HANDLER(EnterButtonPressed);
    HANDLER(CloseButtonPressed);
}

DESCRIBE(PVPTimeWarningDialogView) {
    FIELD(_timerText);
    FIELD(_playButton);
    FIELD(_okButton);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_roomBackgroundImage);
    HANDLER(OnPlayButtonPressed);
    HANDLER(OnOKButtonPressed);
}

DESCRIBE(PVPRoomCompleteView) {
    FIELD(_timerText);
    HANDLER(OnOKButtonPressed);
}

// The coroutine and the error flag are left out of the description: they are state of a running
// download, set in code.
DESCRIBE(PVPNextMatchPromptDialog) {
    FIELD(_enterButtonText);
    HANDLER(OnEnterButtonPressed);
    HANDLER(OnCloseButtonPressed);
}

} // namespace velmora
