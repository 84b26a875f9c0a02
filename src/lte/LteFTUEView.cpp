#include "lte/LteFTUEView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "home/HomeCells.h"
#include "home/HomeRoom.h"
#include "hud/HUDNote.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTE.h"
#include "lte/LTEHUDIconView.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Global<Ref<LteFTUEView>> tutorial;

bool IsActive() {
    return *tutorial && (*tutorial)->IsFTUEActive();
}

void PlayPressed() {
    if (*tutorial) {
        (*tutorial)->FinishPlayLevelTutorial();
    }
}

/// The room button ends the introduction, as the menu's tabs do.
bool RoomButtonPressed() {
    if (!IsActive()) {
        return false;
    }
    (*tutorial)->FinishLTETutorial();
    return true;
}

/// The step of the home's popup chain: the introduction to the first event, then the note at the event's button, then,
/// in the event's room without tickets, the note at the play button.
bool ShowTutorialIfNeeded() {
    const Ptr<LTE> lte = LTEManager::Instance().ActiveLTERoom();
    if (!lte || IsActive()) {
        return false;
    }
    const Ptr<LTE> current = PlayerLTE();
    const Ref<LTEHUDIconView> icon = LTEHUDIconView::Current(false);
    Ref<LteFTUEView> view;
    if (!HasCompletedTutorial(Tutorials::FirstLTE)) {
        if ((view = GetLteFTUE())) {
            view->ShowFirstLTETutorial();
        }
    } else if (!current && !HasCompletedTutorial(Tutorials::LTEHud) && icon &&
               icon->GetGameObject()->ActiveInHierarchy()) {
        if ((view = GetLteFTUE())) {
            view->ShowHudButtonTutorial();
            view->ShowHudButtonArrow(icon);
        }
    } else if (current && current->Tickets() == 0 && !HasCompletedTutorial(Tutorials::LTEPlayLevel)) {
        if ((view = GetLteFTUE())) {
            view->ShowPlayLevelTutorial();
        }
    }
    return view && view->IsFTUEActive();
}

/// A player who found an event's room before its introduction meets the introduction there, before the room's first
/// level, however many popups the visit has shown.
bool ShowIntroductionInTheRoom() {
    const Ptr<LTE> room = PlayerLTE();
    // The workshop's rooms have an introduction of their own.
    if (!room || room->IsDIY() || HasCompletedTutorial(Tutorials::FirstLTE) || IsActive()) {
        return false;
    }
    const Ref<LteFTUEView> view = GetLteFTUE();
    if (!view) {
        return false;
    }
    view->ShowFirstLTETutorial();
    return view->IsFTUEActive();
}

/// The back key closes the introduction, at its card or at its spotlight, as its button or the tab would.
bool BackPressed() {
    if (!IsActive() || !(*tutorial)->InFirstLTETutorial()) {
        return false;
    }
    (*tutorial)->FinishLTETutorial();
    return true;
}

} // namespace

Ref<LteFTUEView> GetLteFTUE() {
    return ShowHUDNote(*tutorial);
}

void FinishLTEIntroduction() {
    if (*tutorial) {
        (*tutorial)->FinishLTETutorial();
    }
}

void FinishLTEHudTutorialIfShown() {
    if (*tutorial) {
        (*tutorial)->FinishLTEHudTutorial();
        (*tutorial)->HideHudButtonArrow();
    }
}

void HidePlayLevelTutorialOutsideTheRoom() {
    if (*tutorial) {
        (*tutorial)->HidePlayLevelTutorial();
    }
}

void LteFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    SetActiveIfNotNull(_lteTutorialContainer1, false);
    SetActiveIfNotNull(_LTEPlayLevelTutorial, false);
    SetActiveIfNotNull(_LTEHudButtonTutorial, false);
    SetActiveIfNotNull(_LTEHudButtonArrow, false);
}

void LteFTUEView::ShowFirstLTETutorial() {
    if (std::exchange(_inFirstLTETutorial, true)) {
        return;
    }
    SetActiveIfNotNull(_lteTutorialContainer1, true);
    if (_hud) {
        _hud->DisableHUD();
    }
    if (HomeCells* cells = HomeCells::AtHome()) {
        cells->HideAllCTA();
    }
}

Ref<BottomMenuHudView> LteFTUEView::Menu() const {
    return _hud ? _hud->BottomMenuHUD() : nullptr;
}

void LteFTUEView::FirstLTETutorialStep2() {
    SetActiveIfNotNull(_lteTutorialContainer1, false);
    const Ref<BottomMenuHudView> menu = Menu();
    // In an event's room the player has already come by the tab that the spotlight would show.
    if (!menu || menu->IsHidden() || !menu->GetGameObject()->ActiveInHierarchy() ||
        (PlayerLTE() && !PlayerLTE()->IsDIY())) {
        FinishLTETutorial();
        return;
    }
    menu->ShowLTEFTUE();
    menu->Enabled(true);
    if (!menu->LTETutorialActive()) {
        FinishLTETutorial();
    }
}

void LteFTUEView::FinishLTETutorial() {
    _inFirstLTETutorial = false;
    SetActiveIfNotNull(_lteTutorialContainer1, false);
    if (const Ref<BottomMenuHudView> menu = Menu()) {
        menu->HideLTEFTUE();
    }
    UserTutorials().Complete(Tutorials::FirstLTE);
    if (_hud) {
        _hud->EnableHUD();
    }
    RefreshHome(true, true);
}

void LteFTUEView::ShowHudButtonTutorial() {
    SetActiveIfNotNull(_LTEHudButtonTutorial, true);
}

void LteFTUEView::FinishLTEHudTutorial() {
    if (!Shown(_LTEHudButtonTutorial)) {
        return;
    }
    _LTEHudButtonTutorial->SetActive(false);
    UserTutorials().Complete(Tutorials::LTEHud);
}

void LteFTUEView::ShowPlayLevelTutorial() {
    SetActiveIfNotNull(_LTEPlayLevelTutorial, true);
    const Ptr<LTE> current = PlayerLTE();
    if (_playInstruction && current) {
        _playInstruction->SetText(Localize(current->IsDropCurrency() ? "LTE_DROP:TUTORIAL_PLAY" : "LTE:TUTORIAL_PLAY"));
    }
}

void LteFTUEView::FinishPlayLevelTutorial() {
    if (!Shown(_LTEPlayLevelTutorial)) {
        return;
    }
    _LTEPlayLevelTutorial->SetActive(false);
    UserTutorials().Complete(Tutorials::LTEPlayLevel);
}

void LteFTUEView::PressedHudNote() {
    if (const Ref<LTEHUDIconView> icon = LTEHUDIconView::Current(false)) {
        icon->OnTap();
    }
}

void LteFTUEView::HidePlayLevelTutorial() {
    SetActiveIfNotNull(_LTEPlayLevelTutorial, false);
}

void LteFTUEView::ShowHudButtonArrow(const Ref<Component>& target) {
    if (_LTEHudButtonArrowFollow && target) {
        _LTEHudButtonArrowFollow->SetTargetTransform(target->GetTransform());
    }
    SetActiveIfNotNull(_LTEHudButtonArrow, true);
}

void LteFTUEView::HideHudButtonArrowWithTheHUD() {
    if (IsHUDButtonArrowActive()) {
        _hudButtonArrowAwayWithTheHUD = true;
        SetActiveIfNotNull(_LTEHudButtonArrow, false);
    }
}

void LteFTUEView::ShowHudButtonArrowWithTheHUD() {
    if (std::exchange(_hudButtonArrowAwayWithTheHUD, false) && Shown(_LTEHudButtonTutorial)) {
        SetActiveIfNotNull(_LTEHudButtonArrow, true);
        // The note holds none of the HUD, which its showing clip would leave switched off while a tutorial runs: the
        // button it points at, and the rest, take presses again as they did before the HUD went.
        if (_hud) {
            _hud->EnableHUD();
        }
    }
}

void LteFTUEView::HideHudButtonArrow() {
    _hudButtonArrowAwayWithTheHUD = false;
    if (_LTEHudButtonArrowFollow) {
        _LTEHudButtonArrowFollow->SetTargetTransform(nullptr);
    }
    SetActiveIfNotNull(_LTEHudButtonArrow, false);
}

bool LteFTUEView::IsFTUEActive() const {
    const Ref<BottomMenuHudView> menu = Menu();
    return Shown(_lteTutorialContainer1) || (menu && menu->LTETutorialActive()) || Shown(_LTEPlayLevelTutorial) ||
           Shown(_LTEHudButtonTutorial);
}

bool LteFTUEView::IsHUDButtonArrowActive() const {
    return Shown(_LTEHudButtonArrow);
}

DESCRIBE(LteFTUEView) {
    FIELD(_lteTutorialContainer1);
    FIELD(_LTEPlayLevelTutorial);
    FIELD(_LTEHudButtonTutorial);
    FIELD(_LTEHudButtonArrow);
    OPTIONAL_FIELD(_LTEHudButtonArrowFollow);
    OPTIONAL_FIELD(_playInstruction);
    HANDLER(FirstLTETutorialStep2);
    HANDLER(FinishLTETutorial);
    HANDLER(PressedHudNote);
}

CONTRIBUTE(HomePopups, 369, "lte introduction in its room",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowIntroductionInTheRoom, .followsThePlayer = true});
CONTRIBUTE(HomePopups, 370, "lte tutorial", {.stage = HomePopups::Stage::Tutorial, .show = &ShowTutorialIfNeeded});
/// The arrow at the event's button stands over the HUD: it goes when the HUD does, and comes back with it while its
/// step is still to do.
void HUDHidden() {
    if (*tutorial) {
        (*tutorial)->HideHudButtonArrowWithTheHUD();
    }
}

void HUDShown() {
    if (*tutorial) {
        (*tutorial)->ShowHudButtonArrowWithTheHUD();
    }
}

CONTRIBUTE(HUDTutorials, 370, "lte",
           {.active = &IsActive,
            .playPressed = &PlayPressed,
            .hudHidden = &HUDHidden,
            .hudShown = &HUDShown,
            .roomButtonPressed = &RoomButtonPressed,
            .backPressed = &BackPressed});

} // namespace velmora
