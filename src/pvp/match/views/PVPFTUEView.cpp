/*
 * Runs the matches' tutorials over the home's HUD: the intro, the reward meter's spotlight and the
 * play button's note. One view, kept in a global and loaded on the first Get, has a container for
 * each step, and a step is running while its container is active; only the intro goes on outside
 * the view, at the bottom menu. The popup chain starts a step that is due, and the HUD's buttons
 * end it. Finishing a step records it as completed and gives the HUD back, while cancelling only
 * hides it, so that it can come due again.
 */
#include "pvp/match/views/PVPFTUEView.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Global.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPHUDView.h"
#include "services/time/TimeUtils.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

namespace {

// Null until Get first loads the view. Current and the button hooks below read it without loading,
// so they do nothing for a player who has had no tutorial.
Global<Ref<PVPFTUEView>> tutorial;

bool Active() {
    return *tutorial && (*tutorial)->IsFTUEActive();
}

Ref<BottomMenuHudView> MenuOf(const Ref<HUDView>& hud) {
    return hud ? hud->BottomMenuHUD() : nullptr;
}

void PlayPressed() {
    // Only the play button's own step ends here; a play press during another step leaves that step
    // running.
    if (*tutorial && (*tutorial)->IsPuzzleTutorialActive()) {
        (*tutorial)->FinishPuzzleTutorial();
    }
}

/// The room button ends the intro first, before any other tutorial it ends, and then leads to the career's rooms.
bool CompletePVPIntroTutorial() {
    // False means the press was not the intro's, and nothing was changed.
    if (!*tutorial || !(*tutorial)->IsIntroTutorialActive()) {
        return false;
    }
    (*tutorial)->FinishIntroTutorial();
    return true;
}

/// The step of the popup chain that starts the tutorial that is due: the intro once matches open, and in a match's
/// room the reward meter's and then the play button's.
bool ShowTutorialIfNeeded() {
    PVPManager& manager = PVPManager::Instance();
    if (!manager.IsEligible() || !manager.IsActive() || !IPVPAPI::Instance().IsEnabled()) {
        return false;
    }
    // Standing in the match's room is not enough: the match must be running too, or the meter and
    // play steps would explain something that is over.
    const bool inMatch = manager.CurrentlyInPVPExpansion() && IsActive(manager.CurrentMatch());
    const bool introDue = !HasCompletedTutorial(Tutorials::PVPIntro);
    // The panel has to exist because the spotlight and arrow are aimed at it.
    const bool meterDue = inMatch && !HasCompletedTutorial(Tutorials::PVPHUDView) && PVPHUDView::Current();
    const bool playDue = inMatch && !HasCompletedTutorial(Tutorials::PVPPlayLevel);
    // Decided before Get, which loads the prefab, so a player with nothing due does not load it
    // here.
    if (!introDue && !meterDue && !playDue) {
        return false;
    }
    const Ref<PVPFTUEView> view = PVPFTUEView::Get();
    // AssetsReady comes last because it can start a download. A false here only puts the step off:
    // it is still due when the chain next asks.
    if (!view || view->IsFTUEActive() || !view->AssetsReady()) {
        return false;
    }
    const Ref<HUDView> hud = HUDView::AtHome();
    // One step starts per call, the intro before the others. In a fresh match the meter and play
    // steps can both be due; the meter goes first, and play follows on a later call once the
    // meter's tutorial is completed.
    if (introDue) {
        return PVPFTUEView::StartIntroIfDue();
    }
    if (meterDue) {
        view->ShowRewardMeterHUDTutorial();
        // Only the reward meter's button takes a press until it is pressed.
        const Ref<RectTransform> button = PVPHUDView::Current()->RewardMeterButton();
        if (hud && button) {
            hud->EnableHUDIcon(Ref<Component>(button.Get()));
        }
    } else {
        view->ShowPuzzleTutorial();
        // The note points at the play button, which must take the press that ends it; a feature's tutorial holds
        // the HUD's buttons until it lets them go.
        if (hud) {
            hud->EnableHUD();
        }
    }
    return true;
}

} // namespace

// A failed load leaves the global null, so the next call tries again. Eligibility and the HUD are
// asked only for the first load; a view already loaded is returned as it is.
Ref<PVPFTUEView> PVPFTUEView::Get() {
    if (!*tutorial) {
        const Ref<HUDView> hud = HUDView::AtHome();
        if (!hud || !PVPManager::Instance().IsEligible()) {
            return nullptr;
        }
        *tutorial = hud->LoadHUDPrefab<PVPFTUEView>(kTemplatePath);
        if (!*tutorial) {
            return nullptr;
        }
        (*tutorial)->Config(hud);
    }
    return *tutorial;
}

Ref<PVPFTUEView> PVPFTUEView::Current() {
    return *tutorial;
}

// If the step is on screen, the view finishes it. Otherwise the tutorial is completed directly, so
// a player who found the meter alone is not shown it later. Both ways give the HUD back.
void PVPFTUEView::CompletePVPRewardHUDTutorial(const Ref<HUDView>& hud) {
    if (*tutorial && (*tutorial)->IsRewardMeterHUDTutorialActive()) {
        (*tutorial)->FinishRewardMeterHUDTutorial();
        return;
    }
    UserTutorials().Complete(Tutorials::PVPHUDView);
    if (hud) {
        hud->EnableHUD();
    }
}

// Must run before the view is used: until the list is filled, IsFTUEActive finds nothing and
// answers false. Hiding all containers makes the view start with no step running, however the
// prefab was saved.
void PVPFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    _allTutorialContainers = {_introTutorialContainer, _openHUDIconTutorialContainer, _rewardMeterHUDTutorialContainer,
                              _puzzleTutorialContainer};
    SetActiveIfNotNull(_allTutorialContainers, false);
}

// Covers the view's own containers only. While the intro waits at the menu's tab this is false,
// though IsIntroTutorialActive is true.
bool PVPFTUEView::IsFTUEActive() const {
    return std::ranges::any_of(_allTutorialContainers,
                               [](const Ref<GameObject>& container) { return container && container->ActiveSelf(); });
}

// The intro has two halves, the view's container and then the menu's spotlight on the tab, and
// either one counts.
bool PVPFTUEView::IsIntroTutorialActive() const {
    const Ref<BottomMenuHudView> menu = MenuOf(_hud);
    return (_introTutorialContainer && _introTutorialContainer->ActiveSelf()) ||
           (menu && menu->FeatureTabTutorialActive(kPVPTab));
}

bool PVPFTUEView::IsRewardMeterHUDTutorialActive() const {
    return _rewardMeterHUDTutorialContainer && _rewardMeterHUDTutorialContainer->ActiveSelf();
}

bool PVPFTUEView::IsPuzzleTutorialActive() const {
    return _puzzleTutorialContainer && _puzzleTutorialContainer->ActiveSelf();
}

// Not a plain query: each call made once the home is ready for downloads renews the time of the
// last check, and may request the room's assets. It is true only when the assets of the current
// match's room are loaded.
bool PVPFTUEView::AssetsReady() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !home->ReadyForAssetDownloads) {
        return false;
    }
    // Saved before it is overwritten, because the test below measures the gap between this call
    // and the one before it. A gap longer than kPreloadTimeout requests the download; calls closer
    // together only wait.
    const int64_t previous = _lastPreloadCheck;
    _lastPreloadCheck = TimeUtils::Now();
    const Ptr<ExpansionMessage> room = PVPManager::Instance().CurrentExpansion();
    if (!room || !ExpansionMessage::IsPVP(room->id)) {
        return false;
    }
    if (home->Downloads().ExpansionAssetsLoaded(room->id)) {
        return true;
    }
    if (_lastPreloadCheck - previous > kPreloadTimeout) {
        home->Downloads().DownloadExpansionAssets(room->id);
    }
    return false;
}

void PVPFTUEView::ShowIntroTutorial() {
    if (IsIntroTutorialActive() || !_introTutorialContainer) {
        return;
    }
    _introTutorialContainer->SetActive(true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

// Repeats the checks of the popup step so that it can also be called by itself. True means the
// intro is now showing and the HUD is disabled; the HUD comes back when the intro ends.
bool PVPFTUEView::StartIntroIfDue() {
    if (HasCompletedTutorial(Tutorials::PVPIntro) || !IPVPAPI::Instance().IsEnabled()) {
        return false;
    }
    const Ref<PVPFTUEView> view = Get();
    if (!view || view->IsFTUEActive() || !view->AssetsReady()) {
        return false;
    }
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->DisableHUD();
    }
    view->ShowIntroTutorial();
    return true;
}

void PVPFTUEView::HandleIntroTutorialButtonPressed() {
    if (!_introTutorialContainer || !_introTutorialContainer->ActiveSelf()) {
        return;
    }
    // The intro goes on at the bottom menu: its spotlight on the matches' tab, which alone takes a tap until the
    // player taps it and the tab finishes the intro.
    if (const Ref<BottomMenuHudView> menu = MenuOf(_hud)) {
        menu->ShowFeatureTabFTUE(kPVPTab);
    }
    // The menu's spotlight is asked for before the container is hidden. With the container off,
    // the test below depends on the menu alone and so tells whether the menu has taken the intro
    // over.
    _introTutorialContainer->SetActive(false);
    if (!IsIntroTutorialActive()) {
        // Without the menu the intro has nowhere to lead: it ends here.
        UserTutorials().Complete(Tutorials::PVPIntro);
        if (_hud) {
            _hud->EnableHUD();
        }
    }
}

void PVPFTUEView::FinishIntroTutorial() {
    if (!IsIntroTutorialActive()) {
        return;
    }
    // Ends the intro from either half: the menu's spotlight is taken down here, and Finish hides
    // the container if it is still up.
    if (const Ref<BottomMenuHudView> menu = MenuOf(_hud)) {
        menu->HideFeatureTabFTUE(kPVPTab);
    }
    Finish(_introTutorialContainer, static_cast<int>(Tutorials::PVPIntro));
}

// Works without a loaded view, looking the HUD up afresh. It hides nothing itself: the view's
// container went when the intro moved on to the menu.
void PVPFTUEView::FinishIntroAtTab() {
    UserTutorials().Complete(Tutorials::PVPIntro);
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->EnableHUD();
    }
}

void PVPFTUEView::ShowRewardMeterHUDTutorial() {
    if (IsRewardMeterHUDTutorialActive() || !_rewardMeterHUDTutorialContainer) {
        return;
    }
    if (const Ref<PVPHUDView> widget = PVPHUDView::Current()) {
        // The targets are set before the container is switched on, so the spotlight and arrow do
        // not first appear somewhere else. Without a child named "Card", the whole panel is the
        // target.
        if (_spotlightHUD) {
            // The panel's card has its centre at its position, where the spotlight centres.
            const Ref<GameObject> card = FindRecursively(widget->GetGameObject(), "Card");
            _spotlightHUD->SetTargetTransform(card ? card->GetTransform() : widget->GetTransform());
        }
        if (_arrowHUD && widget->RewardMeterButton()) {
            _arrowHUD->SetTargetTransform(widget->RewardMeterButton().Get());
        }
    }
    _rewardMeterHUDTutorialContainer->SetActive(true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

void PVPFTUEView::FinishRewardMeterHUDTutorial() {
    if (IsRewardMeterHUDTutorialActive()) {
        Finish(_rewardMeterHUDTutorialContainer, static_cast<int>(Tutorials::PVPHUDView));
    }
}

// Hides the step without completing its tutorial. The HUD must be given back here, since
// ShowTutorialIfNeeded had left only the meter's button enabled.
void PVPFTUEView::CancelRewardMeterHUDTutorial() {
    const Ref<PVPFTUEView> view = *tutorial;
    if (!view || !view->IsRewardMeterHUDTutorialActive()) {
        return;
    }
    SetActiveIfNotNull(view->_rewardMeterHUDTutorialContainer, false);
    if (view->_hud) {
        view->_hud->EnableHUD();
    }
}

void PVPFTUEView::ShowPuzzleTutorial() {
    if (IsPuzzleTutorialActive() || !_puzzleTutorialContainer) {
        return;
    }
    _puzzleTutorialContainer->SetActive(true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

// Leaves the tutorial uncompleted as well, so the note returns when the chain next finds it due.
void PVPFTUEView::CancelPuzzleTutorial() {
    const Ref<PVPFTUEView> view = *tutorial;
    if (view && view->IsPuzzleTutorialActive()) {
        view->_puzzleTutorialContainer->SetActive(false);
        if (view->_hud) {
            view->_hud->EnableHUD();
        }
    }
}

// Only the note is hidden and shown here. Its container stays active, so the step keeps running
// and a play press still ends it while the note is away.
void PVPFTUEView::Update() {
    if (!IsPuzzleTutorialActive()) {
        return;
    }
    // A dialog over the room, the room list or a level sends the HUD away, and the note with it; the panel's own tip
    // opens where the note stands, which makes way for it.
    const Ref<PVPHUDView> panel = PVPHUDView::Current();
    const bool shown = _hud && _hud->IsShowingHUD() && !_hud->InBackground() && !(panel && panel->TooltipShown());
    // Compared first, so that SetActive is called on a change and not on each frame.
    if (_puzzleTutorialNote && _puzzleTutorialNote->ActiveSelf() != shown) {
        _puzzleTutorialNote->SetActive(shown);
    }
}

void PVPFTUEView::FinishPuzzleTutorial() {
    if (IsPuzzleTutorialActive()) {
        Finish(_puzzleTutorialContainer, static_cast<int>(Tutorials::PVPPlayLevel));
    }
}

// The shared end of the three steps. The id arrives as an int and is cast back to Tutorials, so
// callers must pass a value of that enum.
void PVPFTUEView::Finish(const Ref<GameObject>& container, int tutorialId) {
    SetActiveIfNotNull(container, false);
    UserTutorials().Complete(static_cast<Tutorials>(tutorialId));
    if (_hud) {
        _hud->EnableHUD();
    }
}

// These hooks let the HUD's own buttons end a step; none of them loads the view.
CONTRIBUTE(HUDTutorials, 365, "pvp",
           {.active = &Active, .playPressed = &PlayPressed, .roomButtonPressed = &CompletePVPIntroTutorial});
CONTRIBUTE(HomePopups, 366, "pvp tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowTutorialIfNeeded, .dialogs = 2});

// The note is optional: without it Update has nothing to toggle, and the play step still starts
// and finishes through its container.
DESCRIBE(PVPFTUEView) {
    FIELD(_introTutorialContainer);
    OPTIONAL_FIELD(_openHUDIconTutorialContainer);
    FIELD(_rewardMeterHUDTutorialContainer);
    FIELD(_puzzleTutorialContainer);
    OPTIONAL_FIELD(_puzzleTutorialNote);
    FIELD(_spotlightHUD);
    FIELD(_arrowHUD);
    HANDLER(HandleIntroTutorialButtonPressed);
}

} // namespace velmora
