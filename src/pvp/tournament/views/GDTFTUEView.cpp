#include "pvp/tournament/views/GDTFTUEView.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "events/EventsService.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/SequentialFTUEContainer.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTDialogView.h"
#include "pvp/tournament/views/GDTEventItemView.h"
#include "pvp/tournament/views/GDTHUDIconView.h"
#include "pvp/tournament/views/GDTRewardViews.h"
#include "services/time/TimeUtils.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

namespace {

Global<Ref<GDTFTUEView>> tutorial;

bool Active() {
    return GDTFTUEView::IsGDTFTUEActive();
}

/// The back key over the intro presses its card's button; on the step that lights the events tab, whose only way on is
/// that tab, it opens the tab as the tap would.
bool BackPressed() {
    const Ref<GDTFTUEView> view = *tutorial;
    if (!view || !view->IsIntroFTUEActive()) {
        return false;
    }
    if (view->BackButtonPressed()) {
        return true;
    }
    if (view->IsEventsTabStepShown()) {
        view->OpenEventsTab();
        return true;
    }
    return false;
}

void PlayPressed() {
    if (*tutorial && (*tutorial)->IsPlayLevelFTUEActive()) {
        (*tutorial)->FinishPlayLevelTutorial();
    }
}

/// The step of the popup chain that starts the tournament's tutorial that is due: the intro once the player may join
/// a room and it is on the device, then in the room of the day the note at the play button, and outside it the
/// spotlight on the tournament's icon.
bool ShowGDTTutorialIfNeeded() {
    GDTManager& manager = GDTManager::Instance();
    if (!manager.IsEligible() || !manager.IsActive() || GDTFTUEView::IsGDTFTUEActive()) {
        return false;
    }
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    const bool roomOpen = !IsExpired(CurrentExpansion(record));
    const bool inRoom = manager.CurrentlyInGDTExpansion();
    // A player who joined today's room before the intro's last step, as one whose game died right after the join does,
    // may join no other room today, so the intro would wait for tomorrow, and the tournament's icon and the events tab
    // with it, which are their way back into the room: the join was the intro's end.
    if (!HasCompletedTutorial(Tutorials::GDTIntro) && roomOpen && !IsReadyForNextExpansion(record)) {
        UserTutorials().Complete(Tutorials::GDTIntro);
    }
    const bool introDue = !HasCompletedTutorial(Tutorials::GDTIntro);
    const bool playDue = !introDue && !HasCompletedTutorial(Tutorials::GDTPlayLevel) && roomOpen && inRoom;
    const bool iconDue = !introDue && HasCompletedTutorial(Tutorials::GDTPlayLevel) &&
                         !HasCompletedTutorial(Tutorials::GDTHUDIcon) && roomOpen && !inRoom;
    if (!introDue && !playDue && !iconDue) {
        return false;
    }
    const Ref<GDTFTUEView> view = GDTFTUEView::Get();
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!view || !hud) {
        return false;
    }
    if (introDue) {
        if (!IsReadyForNextExpansion(record) || !view->AssetsReady()) {
            return false;
        }
        view->ShowIntroTutorial();
        if (!view->IsIntroFTUEActive()) {
            return false;
        }
        hud->DisableHUD();
    } else if (playDue) {
        // The note points at the play button, which must take the press that ends it.
        hud->EnableHUD();
        view->ShowPlayLevelTutorial();
    } else {
        view->ShowHUDIconTutorial();
        if (!view->IsHUDIconFTUEActive()) {
            return false;
        }
    }
    return true;
}

} // namespace

Ref<GDTFTUEView> GDTFTUEView::Get() {
    if (!*tutorial) {
        const Ref<HUDView> hud = HUDView::AtHome();
        if (!hud || !GDTManager::Instance().IsActive()) {
            return nullptr;
        }
        *tutorial = hud->LoadHUDPrefab<GDTFTUEView>(kTemplate);
        if (!*tutorial) {
            return nullptr;
        }
        (*tutorial)->Config(hud);
    }
    return *tutorial;
}

bool GDTFTUEView::IsGDTFTUEActive() {
    return *tutorial && (*tutorial)->IsFTUEActive();
}

void GDTFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    SetActiveIfNotNull(_joinRoundContainers, false);
    SetActiveIfNotNull(_playLevelTutorialContainer, false);
    SetActiveIfNotNull(_hudIconTutorialContainer, false);
}

bool GDTFTUEView::IsFTUEActive() const {
    return IsIntroFTUEActive() || IsPlayLevelFTUEActive() || IsHUDIconFTUEActive();
}

bool GDTFTUEView::IsIntroFTUEActive() const {
    return _introFTUE && _introFTUE->IsActive();
}

bool GDTFTUEView::IsPlayLevelFTUEActive() const {
    return _playLevelTutorialContainer && _playLevelTutorialContainer->ActiveSelf();
}

bool GDTFTUEView::IsHUDIconFTUEActive() const {
    return _hudIconTutorialContainer && _hudIconTutorialContainer->ActiveSelf();
}

void GDTFTUEView::SetHUDIconFTUEActive(bool active) {
    if (const Ref<GDTHUDIconView> icon = GDTHUDIconView::Current()) {
        if (active && _hudIconSpotlight) {
            _hudIconSpotlight->SetTargetTransform(icon->GetTransform());
        }
        icon->SetFTUESpotlightActive(active);
    }
    SetActiveIfNotNull(_hudIconTutorialContainer, active);
}

bool GDTFTUEView::AssetsReady() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !home->ReadyForAssetDownloads) {
        return false;
    }
    const Ptr<ExpansionMessage> room = GDTManager::Instance().ScheduledExpansion();
    if (!room || !ExpansionMessage::IsGDT(room->id)) {
        return false;
    }
    if (home->Downloads().ExpansionAssetsLoaded(room->id)) {
        return true;
    }
    const int64_t now = TimeUtils::Now();
    if (now > _nextAssetLoadCheck) {
        _nextAssetLoadCheck = now + kAssetLoadTimeout;
        home->Downloads().DownloadExpansionAssets(room->id);
    }
    return false;
}

void GDTFTUEView::ShowIntroTutorial() {
    if (IsIntroFTUEActive() || !_introFTUE) {
        return;
    }
    const Ptr<UserGDTRoundMessage> round = CurrentRound(GDTManager::Instance().UserEvent());
    const int index = round ? round->roundIndex : -1;
    if (index < 0 || index >= std::ssize(_joinRoundContainers) || !_joinRoundContainers[static_cast<size_t>(index)]) {
        return;
    }
    _joinRoundContainers[static_cast<size_t>(index)]->SetActive(true);
    _introFTUE->StartTutorial(Tutorials::GDTIntro, Bind(this, &GDTFTUEView::FinishIntroTutorial));
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

void GDTFTUEView::ShowDialogFTUE() {
    _canJoin = IsReadyForNextExpansion(GDTManager::Instance().UserEvent());
    if (!_joinRoundContainers.empty() && _joinRoundContainers.front() && _joinRoundContainers.front()->ActiveSelf()) {
        // The intro stands at its joining step: the step shows again as it was.
        return;
    }
    MoveToNextStep();
}

void GDTFTUEView::MoveToNextStep() {
    if (IsIntroFTUEActive()) {
        _introFTUE->MoveToNextStep();
    }
}

bool GDTFTUEView::BackButtonPressed() {
    return IsIntroFTUEActive() && _introFTUE->TriggerButtonPressed();
}

void GDTFTUEView::RewardsInfoStep(const Ref<GDTRewardInfoView>& view) {
    _rewardsInfoView = view;
    _rewardsInfoRoutine.Stop();
    _rewardsInfoRoutine = StartCoroutine(AdvanceAfterRewardsInfo(static_cast<float>(_rewardsInfoDelay)));
}

Routine GDTFTUEView::AdvanceAfterRewardsInfo(float seconds) {
    co_yield WaitForSeconds(seconds);
    MoveToNextStep();
}

void GDTFTUEView::ShowRewardsInfo() {
    _canJoin = IsReadyForNextExpansion(GDTManager::Instance().UserEvent());
    GDTRewardInfoView::Present();
}

void GDTFTUEView::CloseRewardsInfoView() {
    if (const Ref<GDTRewardInfoView> view = std::exchange(_rewardsInfoView, nullptr)) {
        view->OnClosePressed();
    }
    if (!_canJoin) {
        MoveToNextStep();
    }
}

namespace {

/// The bottom menu's button of the events tab; none without the menu.
Ref<GameObject> EventsButton(const Ref<HUDView>& hud) {
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    return menu ? FindRecursively(menu->GetGameObject(), GDTFTUEView::kEventsButton) : nullptr;
}

} // namespace

void GDTFTUEView::ShowEventTabTutorial() {
    // The player has read the intro through to today's room: it is not shown again, even when they leave the game
    // before they find the tournament in the tab.
    UserTutorials().Complete(Tutorials::GDTIntro);
    // The tournament lives in the events tab: its button in the bottom menu is lit, and its tap opens the tab on the
    // tournament's cell, which leads on into the tournament's dialog. Without the menu the dialog opens at once.
    const Ref<GameObject> button = EventsButton(_hud ? _hud : HUDView::AtHome());
    if (!button || !_eventsTabSpotlight) {
        GDTDialogView::Present(true);
        return;
    }
    // The tab's button may not be on the menu yet: the menu brings it in before the spotlight takes its place.
    if (const Ref<BottomMenuHudView> menu = (_hud ? _hud : HUDView::AtHome())->BottomMenuHUD()) {
        menu->ShowEventsTabFTUE();
    }
    _eventsTabSpotlight->SetTargetTransform(button->GetTransform());
    _eventsTabSpotlight->GetGameObject()->SetActive(true);
}

bool GDTFTUEView::IsEventsTabStepShown() const {
    return _eventsTabSpotlight && _eventsTabSpotlight->GetGameObject()->ActiveInHierarchy();
}

void GDTFTUEView::OpenEventsTab() {
    if (_eventsTabSpotlight) {
        _eventsTabSpotlight->GetGameObject()->SetActive(false);
    }
    const Ref<HUDView> hud = _hud ? _hud : HUDView::AtHome();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    const Ref<GameObject> button = EventsButton(hud);
    if (menu && button) {
        // As the menu's own tap does, so that the tab's button stands selected while the tab is open.
        menu->HideEventsTabFTUE();
        menu->ToggleActive(button->GetComponent<BottomMenuHudButtonView>());
        menu->SetEventsButtonActive(true);
    }
    EventsService::PresentInTab(GDTEventItemView::AsTabEvent(GDTManager::Instance().ActiveEvent()));
}

void GDTFTUEView::FinishIntroTutorial() {
    if (IsIntroFTUEActive()) {
        // Ending the steps calls back here.
        if (const Ref<Transform> step = _introFTUE->GetStep(_introFTUE->ActiveIndex())) {
            step->GetGameObject()->SetActive(false);
        }
        _introFTUE->EndTutorial();
        return;
    }
    _rewardsInfoRoutine.Stop();
    SetActiveIfNotNull(_joinRoundContainers, false);
    Complete(static_cast<int>(Tutorials::GDTIntro));
}

void GDTFTUEView::ShowPlayLevelTutorial() {
    if (IsPlayLevelFTUEActive() || !_playLevelTutorialContainer) {
        return;
    }
    _playLevelTutorialContainer->SetActive(true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

void GDTFTUEView::FinishPlayLevelTutorial() {
    if (!IsPlayLevelFTUEActive()) {
        return;
    }
    _playLevelTutorialContainer->SetActive(false);
    Complete(static_cast<int>(Tutorials::GDTPlayLevel));
}

void GDTFTUEView::ShowHUDIconTutorial() {
    // The spotlight stands on the icon; without the icon on the rail it waits for a later pass.
    if (!IsHUDIconFTUEActive() && GDTHUDIconView::Current()) {
        SetHUDIconFTUEActive(true);
    }
}

void GDTFTUEView::FinishHUDIconTutorial() {
    if (!IsHUDIconFTUEActive()) {
        return;
    }
    SetHUDIconFTUEActive(false);
    Complete(static_cast<int>(Tutorials::GDTHUDIcon));
}

void GDTFTUEView::Complete(int tutorialId) {
    UserTutorials().Complete(static_cast<Tutorials>(tutorialId));
    if (_hud) {
        _hud->EnableHUD();
    }
}

CONTRIBUTE(HUDTutorials, 1710, "tournament",
           {.active = &Active, .playPressed = &PlayPressed, .backPressed = &BackPressed});
// Its rewards lead to the events tab and the day's dialog.
CONTRIBUTE(HomePopups, 367, "tournament tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowGDTTutorialIfNeeded, .dialogs = 3});

DESCRIBE(GDTFTUEView) {
    FIELD(_introFTUE);
    OPTIONAL_FIELD(_rewardsInfoDelay);
    FIELD(_joinRoundContainers);
    FIELD(_playLevelTutorialContainer);
    FIELD(_hudIconTutorialContainer);
    OPTIONAL_FIELD(_hudIconSpotlight);
    OPTIONAL_FIELD(_eventsTabSpotlight);
    HANDLER(ShowRewardsInfo);
    HANDLER(ShowEventTabTutorial);
    HANDLER(CloseRewardsInfoView);
    HANDLER(OpenEventsTab);
    HANDLER(FinishHUDIconTutorial);
}

} // namespace velmora
