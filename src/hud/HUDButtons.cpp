/*
 * Handles the presses of the home HUD's buttons and its furniture slider. Most handlers send the
 * HUD to the background if needed and pass the press to the owner's controller, doing without that
 * last step when none is set. EnterFeatureRoom is the shared way into a room, with download,
 * expansion and switch in that order. The slider's handlers share _rotateCallback, which tells a
 * reset from a player's turn, and _enableHudAfterDelay, which gives the HUD back after the last
 * turn.
 */
#include "hud/HUDButtons.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/net/Network.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/RoomDownloads.h"
#include "home/RoomLooks.h"
#include "home/rooms/FeatureRooms.h"
#include "hud/HUDPopupChain.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/HUDViewController.h"
#include "hud/HomePopups.h"
#include "hud/episodes/EventRoomTabs.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/BottomMenuScreens.h"
#include "messages/content/ExpansionMessage.h"
#include "services/telemetry/TelemetrySpan.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

constexpr float kRetrySeconds = 2;
constexpr float kSliderEnableSeconds = 1;
/// The furniture's yaw at either end of the slider, when the room sets no limit of its own.
constexpr int kDefaultDIYRotationLimit = 350;

} // namespace

void HUDButtons::OnPlayButtonPressed() {
    HandlePlayButtonPressed(true);
}

void HUDButtons::HandlePlayButtonPressed(bool fromButtonPress) {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->ReadyForAssetDownloads = true;
    }
    const int64_t now = TimeUtils::Now();
    // The time is tested first, so a press soon after the last one does not ask for popups at all
    // and goes straight on to play. Both ways store the time, so the wait counts from the latest
    // press, whether or not it led to a popup.
    if (now - _lastPlayButtonPressTime > kPlayPressPopupSeconds && Owner().Popups().ShowPopupsIfNeeded(true)) {
        if (_lastPlayButtonPressTime > 0) {
            Log::Warning("HandlePlayButtonPressed: ShowPopupsIfNeeded is true but user is spamming play button.");
        }
        _lastPlayButtonPressTime = now;
        return;
    }
    _lastPlayButtonPressTime = now;
    Owner().Guide().HideTutorialFTUE();
    for (const auto& tutorial : Contributions<HUDTutorials>::All()) {
        if (tutorial.entry.playPressed) {
            tutorial.entry.playPressed();
        }
    }
    // The level-start dialog is laid out to leave the counters in sight, as every dialog of the home is, so the HUD
    // stays under it rather than being put away.
    if (Owner()._controller) {
        Owner()._controller->PressedPlayButton(fromButtonPress);
    }
}

// True only once the switch to the room has been asked for. A missing download is started and
// gives false, and `retry` is scheduled only together with the toast; otherwise it is dropped.
bool HUDButtons::EnterFeatureRoom(int64_t expansionId, bool showToast, bool expand, Action<> entering, Action<> retry) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || expansionId <= 0) {
        return false;
    }
    if (!home->Downloads().ExpansionAssetsLoaded(expansionId)) {
        home->Downloads().DownloadExpansionAssets(expansionId);
        if (showToast) {
            ShowDownloadToast(expansionId);
            Owner().StartCoroutine(RetryAfterDelay(kRetrySeconds, std::move(retry)));
        }
        return false;
    }
    // The conversation is queued only when this call adds the expansion, so entering a room the
    // player already has does not queue it again.
    if (expand && !UserRooms().HasExpansion(expansionId)) {
        if (!UserRooms().Expand(expansionId, true)) {
            return false;
        }
        home->Conversations().QueueCellPreConversation(expansionId);
    }
    // Runs only when nothing can stop the entry any more, just before the switch.
    entering.InvokeIfSet();
    home->SwitchToExpansion(expansionId, false, nullptr, false, {}, true);
    return true;
}

void HUDButtons::PresentNetworkErrorIfOffline() {
    if (!Network::IsReachable()) {
        MessageViewController::Present({.prefabName = "app/Dialogs/NetworkErrorDialog"});
    }
}

void HUDButtons::ShowDownloadToast(int64_t expansionId) {
    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<ExpansionMessage> expansion = App::Context()->GetExpansion(expansionId);
    // Without a home or a known expansion the toast shows 0%; otherwise the figure is rounded, so
    // 42.6 reads as 43%.
    const float percent = home && expansion ? home->Downloads().ExpansionDownloadPercent(expansion) : 0;
    ToastManager::PresentWarning(Localize("GENERIC_WORD:LOADING_DOTS") + " " +
                                 std::to_string(static_cast<int>(std::nearbyint(percent))) + "%");
}

Routine HUDButtons::RetryAfterDelay(float delay, Action<> retry) {
    float waited = 0;
    // Adds up frame times and fires on the first frame that reaches the delay; a delay of 0 fires
    // without waiting for a frame.
    while (waited < delay) {
        co_yield NextFrame();
        waited += Time::DeltaTime();
    }
    retry.InvokeIfSet();
}

void HUDButtons::OnCareerButtonPressed(bool showToast) {
    const int64_t room = UserRooms().ExpansionID();
    // The retry passes false, so it shows no toast and schedules no further retry: one press leads
    // to two attempts at most. The network is checked only when the first attempt, the one with a
    // toast, fails.
    if (EnterFeatureRoom(room, showToast, false, {}, Bind(&Owner(), [this] { OnCareerButtonPressed(false); })) ||
        !showToast) {
        return;
    }
    PresentNetworkErrorIfOffline();
}

void HUDButtons::OnLTCurrencyButtonPressed() {
    if (Owner()._controller) {
        Owner()._controller->ShowLTEpisode();
    }
}

void HUDButtons::ShowEpisodeView(int64_t episodeId, EpisodeViewState state, bool showQueuedDIYItem) {
    const auto* episodes = Contributions<BottomMenuScreens>::Find(BottomMenuScreens::kEpisodes);
    // Checked before the HUD is sent to the background, which would otherwise happen with no
    // screen opening over it.
    if (!episodes || !episodes->open) {
        // Nothing to open until the list of rooms is there.
        return;
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
    Owner().SendToBackground();
    episodes->open(episodeId, state, showQueuedDIYItem);
}

void HUDButtons::OnRoomButtonPressed() {
    Owner().SendToBackground();
    // The first tutorial that the button ends leads to the career's rooms; else the feature room on show opens its
    // own tab, then the held event room its own.
    const auto& tutorials = Contributions<HUDTutorials>::All();
    // any_of stops at the first tutorial that returns true, so the handlers after it are not
    // called for this press.
    const bool ended = std::ranges::any_of(tutorials, [](const auto& tutorial) {
        return tutorial.entry.roomButtonPressed && tutorial.entry.roomButtonPressed();
    });
    if (!ended && EventRoomTabs::RoomButtonPressed()) {
        return;
    }
    if (const std::optional<EpisodeViewState> tab = EventRoomTabs::Held(); tab && !ended) {
        ShowEpisodeView(0, *tab, true);
        return;
    }
    if (Owner()._controller) {
        Owner()._controller->PressedRoomButton(true);
    }
}

void HUDButtons::OnBluePrintButtonPressed() {
    Owner().Guide().CompleteBlueprintTutorial();
    Owner().SendToBackground();
    if (Owner()._controller) {
        Owner()._controller->PressedBluePrintButton();
    }
}

void HUDButtons::OnCompletionButtonPressed() {
    if (Owner()._controller) {
        Owner()._controller->PressedCompletionButton();
    }
}

void HUDButtons::OnEnergyButtonPressed() {
    // The button takes presses whenever a life is missing, so it opens the store then too rather than only once the
    // lives are gone, which would leave a live button that does nothing.
    if (UserLives().Energy() >= UserLives().MaxEnergy() || UserLives().IsInfiniteEnergy()) {
        return;
    }
    Owner().SendToBackground();
    if (Owner()._controller) {
        Owner()._controller->ShowEnergyStore();
    }
}

void HUDButtons::OnGemsButtonPressed() {
    // With purchases off the press ends here, before the HUD is sent to the background.
    if (!App::Config().IsIAPEnabled()) {
        return;
    }
    Owner().SendToBackground();
    if (Owner()._controller) {
        Owner()._controller->ShowCurrencyStore();
    }
}

void HUDButtons::OnSettingsButtonPressed() {
    Owner().SendToBackground();
    if (Owner()._controller) {
        Owner()._controller->PressedSettingsButton();
    }
}

void HUDButtons::OnRoomTaskListButtonPressed() {
    // A press is ignored while another view is being presented.
    if (!ViewPresentationManager::Instance().IsPresenting() && Owner()._controller) {
        Owner()._controller->ShowTaskList();
    }
}

void HUDButtons::OpenEventsTab() {
    if (const Ref<BottomMenuHudView>& menu = Owner()._bottomMenuHUD) {
        menu->OnEventsTabTapped();
    }
}

void HUDButtons::OnSecondaryExpansionButtonPressed(int direction) {
    if (Owner()._controller) {
        Owner()._controller->PressedSecondaryExpansionButton(direction, true);
    }
}

void HUDButtons::RotateDIY(float value) {
    // False while ResetDIYRotation moves the slider, so that a reset neither counts as a turn for
    // the tutorials nor holds the HUD.
    if (!_rotateCallback) {
        return;
    }
    for (const auto& tutorial : Contributions<HUDTutorials>::All()) {
        if (tutorial.entry.furnitureTurned) {
            tutorial.entry.furnitureTurned();
        }
    }
    const Ref<HomeController> home = HomeController::Instance();
    // The limit is the whole sweep, half to each side: with 350, a value of 0 gives 175, 0.5 gives
    // 0 and 1 gives -175.
    const float yaw =
        (0.5f - value) * static_cast<float>(home ? home->Looks().CustomDIYRotationLimit() : kDefaultDIYRotationLimit);
    Log::Info("HUDView.RotateDIY: {0}", yaw);
    Owner().DisableHUD(HUDView::kSliderHold);
    if (home) {
        home->Looks().RotateDIY(yaw, true);
    }
    // Each change stops the running wait and starts a new one, so during a drag the HUD stays
    // disabled and comes back once, a second after the last change.
    _enableHudAfterDelay.Stop();
    _enableHudAfterDelay = Owner().StartCoroutine(EnableHudAfterDelay());
}

Routine HUDButtons::EnableHudAfterDelay() {
    co_yield WaitForSeconds(kSliderEnableSeconds);
    Owner().EnableHUD(HUDView::kSliderHold);
    _enableHudAfterDelay = nullptr;
}

void HUDButtons::UpdateFurnitureSlider() {
    if (_DIYSliderContainer) {
        _DIYSliderContainer->SetActive(FeatureRooms::ShowsFurnitureSlider());
    }
}

void HUDButtons::ResetDIYRotation() {
    if (!_DIYSlider) {
        return;
    }
    // The flag must be down before SetValue, which can call RotateDIY, and up again afterwards, or
    // later turns by the player would be ignored. The middle value stands for a yaw of 0.
    _rotateCallback = false;
    _DIYSlider->SetValue(0.5f);
    _rotateCallback = true;
}

bool HUDButtons::FurnitureSliderShown() const {
    // ActiveInHierarchy also takes the parents into account, so this can be false even after
    // UpdateFurnitureSlider has switched the container on.
    return _DIYSliderContainer && _DIYSliderContainer->ActiveInHierarchy() && _DIYSlider;
}

} // namespace velmora
