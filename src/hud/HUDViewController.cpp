#include "hud/HUDViewController.h"

#include "app/App.h"
#include "app/dialogs/EnergyRefilledView.h"
#include "app/dialogs/EnergyStoreViewController.h"
#include "app/dialogs/SettingsViewController.h"
#include "app/localization/LocalizationManager.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "core/routines/CoroutineHelper.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeDialogs.h"
#include "home/HomeHUDControl.h"
#include "home/RoomCompletionAnimation.h"
#include "home/RoomDownloads.h"
#include "home/decurse/DecurseViewController.h"
#include "hud/HUDButtons.h"
#include "hud/HUDRooms.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/RoomSets.h"
#include "hud/blueprint/BluePrintDialogViewController.h"
#include "hud/episodes/EventRoomTabs.h"
#include "hud/tasks/RoomTaskListView.h"
#include "messages/content/ExpansionMessage.h"
#include "puzzle/control/LevelScreens.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/device/DeviceUtils.h"
#include "services/telemetry/TelemetrySpan.h"
#include "services/time/TimeUtils.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/behaviours/SpotlightShade.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ShownDialogs.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"
#include "ui/views/ViewPresentationManager.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

HUDViewController::HUDViewController() = default;

MessageOptions HUDViewController::ExitDialogOptions() {
    return {
        .header = Localize("EXIT:HEADER:EXIT_GAME"),
        .message = Localize("EXIT:BODY:EXIT_GAME"),
        .positiveButtonText = Localize("EXIT:BUTTON:EXIT"),
        .confirmPositive = [] { DeviceUtils::Instance().ExitGame(); },
        .showCloseButton = true,
    };
}

void HUDViewController::ShowView() {
    ViewManagerExtensions::FindOrCreate<RootView>(ViewManager::Main(), kRootView,
                                                  Bind(this, [this](Ref<RootView> root) {
                                                      if (root) {
                                                          OnRootViewReady(root->GetGameObject());
                                                      }
                                                  }));
}

void HUDViewController::OnRootViewReady(Ref<GameObject> root) {
    _hudView = root->GetComponent<HUDView>();
    if (_hudView) {
        _hudView->Configure(this);
    }
    AddListeners();
    const Ref<RootView> role = root->GetComponent<RootView>();
    role->SubscribeToViewEvents(this);
    role->ReplaceRoot();
}

void HUDViewController::OnViewShowEnd(Ref<GameObject>) {
    // The title lies over the home; the HUD's header brings it in once the title has gone. A story on screen brings
    // the HUD back itself as it ends.
    if (_hudView && !PreGameLoginScreenView::Instance() && !HomeConversations::IsShowingConversation()) {
        _hudView->ShowHUD();
    }
}

void HUDViewController::OnViewDismiss(Ref<GameObject> view) {
    if (view) {
        if (const Ref<RootView> role = view->GetComponent<RootView>()) {
            role->UnsubscribeToViewEvents(this);
        }
    }
    RemoveListeners();
}

void HUDViewController::AddListeners() {
    PushBackHandler();
}

void HUDViewController::PushBackHandler() {
    // The home comes back under an introduction or a prize that came up while it was on its way, or that the key
    // itself brought up: they answer the back key before the home does, which would otherwise ask to leave the game
    // over them.
    AndroidBackButtonManager::PushBeneath(Bind(this, &HUDViewController::HandleBackButtonPressed),
                                          &DialogUtil::BelongsToShownDialog);
}

void HUDViewController::RemoveListeners() {
    AndroidBackButtonManager::Remove(Bind(this, &HUDViewController::HandleBackButtonPressed));
}

void HUDViewController::HandleBackButtonPressed() {
    // The drag-to-complete dialog over the room goes first, as a tap beside it would: the first cell's stays.
    if (const Ref<HomeController> home = HomeController::Instance(); home && home->DecurseViews().ActiveDecurseView()) {
        const Ptr<DecurseViewController> dialog = home->DecurseViews().ActiveDecurseView();
        dialog->Dismiss();
        return;
    }
    // A tutorial's card over the home takes the key as its own button would.
    if (_hudView && _hudView->Guide().TutorialAnsweredBack()) {
        return;
    }
    // A tip on screen closes first, as a touch beside it would, rather than the game asking to leave over it.
    if (Tooltip::CloseOneOnScreen()) {
        return;
    }
    // A screen that put the HUD away answers the key itself: the key goes on to the handler below this one.
    if (_hudView && !_hudView->IsShowingHUD()) {
        const Action<> self = Bind(this, &HUDViewController::HandleBackButtonPressed);
        AndroidBackButtonManager::Remove(self);
        AndroidBackButtonManager::Instance().TriggerLatestBackButtonAction();
        PushBackHandler();
        return;
    }
    // A feature's tutorial step that waits for a tap on what it lights has no button to press: the key does nothing
    // under its shade rather than ask to leave the game from under it. A tip that leaves the home lit holds nothing,
    // and the key asks as it always does.
    if (_hudView && _hudView->Guide().FeatureTutorialActive() && SpotlightShade::AnyShows()) {
        return;
    }
    CoreRenderer::SetPaused(true);
    // Its words are read as it opens, in the language chosen now, which the settings may have changed since.
    _exitDialogController = New<MessageViewController>(ExitDialogOptions());
    _exitDialogController->SetPostDismissCallback([] { CoreRenderer::SetPaused(false); });
    MessageViewController::Present(_exitDialogController);
}

void HUDViewController::HandleOnGameContextUpdated() {
    if (_hudView) {
        _hudView->Configure(this);
    }
}

bool HUDViewController::PressedPlayButton(bool fromButtonPress) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return false;
    }
    home->DecurseViews().DeactivateDecurseView(true);
    const bool presented = home->Dialogs().PresentLevelStartDialog(true, false, fromButtonPress);
    if (PlayerLevel() == 1) {
        TelemetrySpan::AddSpanEvent(TelemetrySpan::kFTUE, "PlayButtonTap");
    }
    return presented;
}

void HUDViewController::PressedBluePrintButton() {
    const Ref<HomeController> home = HomeController::Instance();
    if (home) {
        home->RoomCells().HideAllCTA();
        home->HUDControl().HideHUD();
    }
    BluePrintDialogViewController::Present(New<BluePrintDialogViewController>([] {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->HUDControl().ShowHUD();
            home->Refresh(true, true);
        }
    }));
}

void HUDViewController::PressedCompletionButton() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->CompletionAnimation().PlayCompletionAnimation();
    }
}

void HUDViewController::PressedRoomButton(bool showQueuedDIYItem) {
    if (_hudView) {
        _hudView->Buttons().ShowEpisodeView(0, EpisodeViewState::Career, showQueuedDIYItem);
    }
}

void HUDViewController::PressedRoomButtonChallenges() {
    if (_hudView) {
        _hudView->Buttons().ShowEpisodeView(0, EventRoomTabs::Challenges(), true);
    }
}

void HUDViewController::ShowCurrencyStore() {
    if (App::Config().IsIAPEnabled()) {
        LevelScreens::Current().ShowShop({});
    }
}

void HUDViewController::ShowEnergyStore() {
    const auto store = New<EnergyStoreViewController>();
    store->Origin = "hudOutOfEnergy";
    store->PostPurchaseSuccessAction = [](auto purchase) { EnergyRefilledView::Present({}, purchase); };
    store->Present();
}

void HUDViewController::PressedSettingsButton() {
    New<SettingsViewController>()->Present();
}

void HUDViewController::ShowTaskList() {
    RoomTaskListView::Present();
}

namespace {

constexpr int kNextRoom = 2;
/// How long a press waits for a room that is downloading before it tries once more.
constexpr float kRoomRetrySeconds = 2;

void MoveThroughCareerSet(int direction, bool showToast);

/// The second try goes quietly, and not at all once a screen has opened over the home.
void RetryRoomSetMove(int direction) {
    CoroutineHelper::DoAfterDelay(kRoomRetrySeconds, [direction](bool stopped) {
        if (!stopped && !ViewPresentationManager::Instance().IsPresenting() && !RoomSets::Move(direction, false)) {
            MoveThroughCareerSet(direction, false);
        }
    });
}

/// From the first room to the second; from the second back to the first, or on to the third; from the third back.
void MoveThroughCareerSet(int direction, bool showToast) {
    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<ExpansionMessage> room = UserRooms().Expansion();
    if (!home || !room || room->secondaryExpansionId <= 0) {
        return;
    }
    if (direction == kNextRoom && !UserRooms().IsExpansionDone(room->id) && !App::Config().IsRoomsBuild()) {
        if (const Ref<HUDView> hud = HUDView::AtHome()) {
            hud->Rooms().ShowSecondaryExpansionButtonTooltip();
        }
        return;
    }
    const int64_t primary = room->primaryExpansionId >= 1 ? room->primaryExpansionId : room->id;
    const int64_t second = room->secondaryExpansionId;
    const int64_t third = room->thirdExpansionId;
    int64_t target = second;
    if (room->id == second) {
        target = direction == kNextRoom && third > 0 ? third : primary;
    }
    if (!home->Downloads().ExpansionAssetsLoaded(target)) {
        home->Downloads().DownloadExpansionAssets(target);
        if (showToast) {
            HUDButtons::ShowDownloadToast(target);
            RetryRoomSetMove(direction);
        }
        HUDButtons::PresentNetworkErrorIfOffline();
        return;
    }
    if (!UserRooms().HasExpansion(target)) {
        if (!UserRooms().Expand(target, true)) {
            return;
        }
        home->Conversations().QueueCellPreConversation(target);
    }
    home->SwitchToExpansion(target, UserRooms().IsEpisodeDone(target), nullptr, false, {}, true);
}

} // namespace

void HUDViewController::PressedSecondaryExpansionButton(int direction, bool showToast) {
    if (_hudView) {
        _hudView->Rooms().HideSecondaryExpansionTutorial();
        _hudView->Rooms().HideSecondaryExpansionTooltip();
    }
    if (!RoomSets::Move(direction, showToast)) {
        MoveThroughCareerSet(direction, showToast);
    }
}

void HUDViewController::ShowLTEpisode() {
    const std::optional<EpisodeViewState> tab = EventRoomTabs::Currency();
    if (tab && _hudView) {
        _hudView->Buttons().ShowEpisodeView(0, *tab, false);
    }
}

void HUDViewController::ShowRoomSelection() {
    if (_hudView) {
        _hudView->Rooms().ShowRoomSelection();
    }
}

std::string HUDViewController::GetFormattedEnergyCountdownString() {
    const bool below = App::Config().GetPortraitMode() > PortraitMode::V1;
    if (UserLives().IsInfiniteEnergy()) {
        return Localize(below ? "INFINITE_ENERGY:ENDS_IN_SHORT_BELOW" : "INFINITE_ENERGY:ENDS_IN_SHORT",
                        TimeUtils::FormatDayOrHMSString(UserLives().TimeUntilInfiniteEnergyStop()));
    }
    const int seconds = UserLives().TimeUntilNextEnergy();
    if (seconds < 1) {
        return "";
    }
    return Localize(below ? "ENERGY_RECOVER_TIME_BELOW" : "ENERGY_RECOVER_TIME", seconds / 60, seconds % 60);
}

bool HUDViewController::IsEnergyFull() {
    return UserLives().Energy() > 4;
}

} // namespace velmora
