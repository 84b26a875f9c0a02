#include "lte/diy/DiyFTUEView.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/events/Listeners.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Global.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "home/camera/UserControlStates.h"
#include "home/cells/CellBehaviour.h"
#include "home/options/CellOptionListTutorials.h"
#include "home/options/CellOptionListView.h"
#include "home/options/CellOptionListViewController.h"
#include "home/options/CellOptionView.h"
#include "hud/HUDButtons.h"
#include "hud/HUDNote.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/LTEHUDIconView.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/WorkshopEvents.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

namespace {

/// The kitchen's chair corner, where the workshop's tutorial also lets the player place the first piece.
constexpr int64_t kKitchenTutorialCell = 10005;
/// A cell that shows one of the player's own pieces holds the piece's room, above this, as its option.
constexpr int kFirstDIYOption = 2000;

Global<Ref<DiyFTUEView>> tutorial;

int64_t TutorialCell() {
    return DIYManager::DIYTutorialCell();
}

bool IsActive() {
    if (!*tutorial) {
        return false;
    }
    (*tutorial)->PutAwayOutOfPlace();
    return (*tutorial)->IsFTUEActive();
}

void PlayPressed() {
    if (*tutorial && LTEGates::IsDIY()) {
        (*tutorial)->FinishDIYPlayLevelTutorial();
    }
}

void FurnitureTurned() {
    if (*tutorial) {
        (*tutorial)->FinishDIYSliderTutorial();
    }
}

/// While the player is asked to tap the sofa corner, that tap goes through and ends the step; taps on other cells wait.
bool TakesCellTap(int64_t cellId) {
    if (!*tutorial || !(*tutorial)->InDIYSelectChairTutorial() ||
        (cellId != TutorialCell() && cellId != kKitchenTutorialCell)) {
        return false;
    }
    (*tutorial)->FinishDIYSelectChairTutorial();
    return true;
}

/// The event that the workshop's tutorial speaks of: the player's furniture event while it runs, else the running one,
/// else the next one started now.
Ptr<LTE> TutorialEvent() {
    if (const Ptr<LTE> current = PlayerLTE(); current && current->IsDIY()) {
        return current->IsActive() ? current : nullptr;
    }
    LTEManager& manager = LTEManager::Instance();
    if (const Ptr<LTE> running = manager.ActiveDIY()) {
        return running;
    }
    return manager.StartNextDIY();
}

/// The step of the home's popup chain: the introduction to the first workshop, then the note at its button, then, in
/// its room, the note at the play button while it has no tickets and the one at the slider that turns the piece.
bool ShowTutorialIfNeeded() {
    if (!LTEGates::IsDIY() || IsActive()) {
        return false;
    }
    const Ptr<LTE> diy = TutorialEvent();
    if (!diy || !diy->AssetsReady(true)) {
        return false;
    }
    const bool inRoom = LTEExpansionID() > 0;
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = HUDView::AtHome();
    Ref<DiyFTUEView> view;
    if (!HasCompletedTutorial(Tutorials::FirstDIY)) {
        if ((view = GetDiyFTUE())) {
            view->ShowFirstDIYTutorial();
            Raise(WorkshopIntroductionShown{});
        }
    } else if (!HasCompletedTutorial(Tutorials::DIYHud) && !inRoom &&
               !UserRooms().IsExpansionDone(UserRooms().ExpansionID())) {
        const Ref<LTEHUDIconView> icon = LTEHUDIconView::Current(true);
        if (icon && icon->GetGameObject()->ActiveInHierarchy() && (view = GetDiyFTUE())) {
            view->ShowDIYHudButtonTutorial();
        }
    } else if (inRoom && !HasCompletedTutorial(Tutorials::DIYPlayLevel) && diy->Tickets() == 0) {
        if ((view = GetDiyFTUE())) {
            view->ShowDIYPlayLevelTutorial();
            if (home) {
                home->DecurseViews().SetShowTutorialPlayArrow(true);
            }
        }
    } else if (inRoom && ExpansionMessage::IsDIY(LTEExpansionID()) && !HasCompletedTutorial(Tutorials::DIYSlider) &&
               (HasCompletedTutorial(Tutorials::DIYPlayLevel) || HasCompletedTutorial(Tutorials::DIYQuestIcon)) &&
               hud && hud->Buttons().FurnitureSliderShown()) {
        // The slider's note waits for the slider, whose move alone ends it.
        if ((view = GetDiyFTUE())) {
            view->ShowDIYSliderTutorial();
        }
    }
    return view && view->IsFTUEActive();
}

/// The step of the home's popup chain once the first sofa has been taken to the parlour: the sofa corner is pointed at.
bool ShowSelectChairIfNeeded() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!LTEGates::IsDIY() || !home || !HasCompletedTutorial(Tutorials::DIYPlacementStep2) ||
        HasCompletedTutorial(Tutorials::DIYSelectChair) || home->ActiveExpansionID() != TutorialCell() / 1000) {
        return false;
    }
    const Ref<DiyFTUEView> view = GetDiyFTUE();
    if (!view) {
        return false;
    }
    view->ShowDIYSelectChairTutorial();
    return true;
}

/// Whether the list shows the sofa corner's options after the corner was tapped in the tutorial.
bool InChairTutorial(const CellOptionListView& list) {
    const Ptr<CellOptionListViewController>& controller = list.Controller();
    const Ref<CellBehaviour> cell = controller ? controller->Cell() : nullptr;
    return cell && cell->Cell() && cell->Cell()->id == TutorialCell() &&
           HasCompletedTutorial(Tutorials::DIYSelectChair) && !HasCompletedTutorial(Tutorials::DIYCustomOption);
}

/// The list settles on the first sofa, among however many pieces the corner takes.
int OptionToShow(const CellOptionListView& list) {
    return InChairTutorial(list) ? int(DIY::kFirstDIYRoom) : 0;
}

/// The first sofa is pointed at, where the list will show it once it has scrolled there.
void OptionsShown(const CellOptionListView& list) {
    if (!InChairTutorial(list)) {
        return;
    }
    const Ref<CellOptionView> sofa = list.OptionView(int(DIY::kFirstDIYRoom));
    const Ref<DiyFTUEView> view = GetDiyFTUE();
    if (sofa && view) {
        view->ShowDIYChairTutorial(sofa->GetTransform());
        sofa->ShowTutorialArrow();
    }
}

void OptionChosen() {
    if (*tutorial) {
        (*tutorial)->FinishDIYChairTutorialIfNecessary();
    }
}

/// The list of a cell's options has gone: with one of the player's own pieces in the cell, the tutorial's last message
/// shows, unless a story is about to.
void OptionsClosed(const CellMessage& /*cell*/, int placedOption, bool conversationQueued) {
    if (*tutorial) {
        (*tutorial)->FinishDIYChairTutorialIfNecessary();
    }
    if (placedOption <= kFirstDIYOption || conversationQueued || HasCompletedTutorial(Tutorials::DIYFinalMessage)) {
        return;
    }
    if (ExpansionMessage::IsRewardedFurniture(placedOption)) {
        return;
    }
    if (const Ref<DiyFTUEView> view = GetDiyFTUE()) {
        view->ShowDIYChairFinalTutorial();
    }
}

void CompleteIfShown(const Ref<GameObject>& overlay, Tutorials id) {
    if (overlay && overlay->ActiveSelf()) {
        overlay->SetActive(false);
        UserTutorials().Complete(id);
    }
}

} // namespace

Ref<DiyFTUEView> GetDiyFTUE() {
    return ShowHUDNote(*tutorial);
}

Ref<DiyFTUEView> ShownDiyFTUE() {
    return *tutorial;
}

Ref<BottomMenuHudView> DiyFTUEView::Menu() const {
    return _hud ? _hud->BottomMenuHUD() : nullptr;
}

void DiyFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    for (const Ref<GameObject>& overlay :
         {_diyTutorialContainer1, _diyTutorialContainer2, _diyPlayLevelTutorial, _diySliderTutorial,
          _diyHudButtonTutorial, _diySelectChairTutorial, _diyChooseChairTutorial, _diyChairFinalTutorial}) {
        SetActiveIfNotNull(overlay, false);
    }
}

void DiyFTUEView::ShowFirstDIYTutorial() {
    if (std::exchange(_inFirstDIYTutorial, true)) {
        return;
    }
    SetActiveIfNotNull(_diyTutorialContainer1, true);
    if (_hud) {
        _hud->DisableHUD();
    }
    if (const Ref<BottomMenuHudView> menu = Menu()) {
        menu->Enabled(true);
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

void DiyFTUEView::FirstDIYTutorialStep2() {
    SetActiveIfNotNull(_diyTutorialContainer1, false);
    SetActiveIfNotNull(_diyTutorialContainer2, true);
}

void DiyFTUEView::FirstDIYTutorialStep3() {
    SetActiveIfNotNull(_diyTutorialContainer2, false);
    const Ref<BottomMenuHudView> menu = Menu();
    // Without the menu's tab to lead to, the introduction ends here rather than leave the player waiting.
    if (!menu || menu->IsHidden() || !menu->GetGameObject()->ActiveInHierarchy()) {
        FinishDIYTutorial();
        return;
    }
    menu->ShowDIYFTUE(false);
    if (!menu->DIYTutorialActive() && !menu->PostDIYSeasonPassActive()) {
        FinishDIYTutorial();
    }
}

void DiyFTUEView::FinishDIYTutorial() {
    SetActiveIfNotNull(_diyTutorialContainer1, false);
    SetActiveIfNotNull(_diyTutorialContainer2, false);
    UserTutorials().Complete(Tutorials::FirstDIY);
    if (_hud) {
        _hud->EnableHUD();
    }
}

void DiyFTUEView::ShowDIYHudButtonTutorial() {
    SetActiveIfNotNull(_diyHudButtonTutorial, true);
    const Ref<LTEHUDIconView> icon = LTEHUDIconView::Current(true);
    if (_diyHudButtonFollow && icon) {
        _diyHudButtonFollow->SetTargetTransform(icon->GetTransform());
    }
}

void DiyFTUEView::FinishDIYHudButtonTutorial() {
    if (Shown(_diyHudButtonTutorial) && _diyHudButtonFollow) {
        _diyHudButtonFollow->SetTargetTransform(nullptr);
    }
    CompleteIfShown(_diyHudButtonTutorial, Tutorials::DIYHud);
}

void DiyFTUEView::PressedHudNote() {
    if (const Ref<LTEHUDIconView> icon = LTEHUDIconView::Current(true)) {
        icon->OnTap();
    }
}

void DiyFTUEView::ShowDIYPlayLevelTutorial() {
    SetActiveIfNotNull(_diyPlayLevelTutorial, true);
}

void DiyFTUEView::FinishDIYPlayLevelTutorial() {
    CompleteIfShown(_diyPlayLevelTutorial, Tutorials::DIYPlayLevel);
}

void DiyFTUEView::ShowDIYSliderTutorial() {
    SetActiveIfNotNull(_diySliderTutorial, true);
    if (_hud) {
        _hud->DisableHUD();
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

void DiyFTUEView::FinishDIYSliderTutorial() {
    if (!Shown(_diySliderTutorial)) {
        return;
    }
    _diySliderTutorial->SetActive(false);
    if (_hud) {
        _hud->EnableHUD();
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
    UserTutorials().Complete(Tutorials::DIYSlider);
}

void DiyFTUEView::PutAwayOutOfPlace() {
    const Ref<HomeController> home = HomeController::Instance();
    const int64_t room = home ? home->ActiveExpansionID() : 0;
    if (Shown(_diySelectChairTutorial) && room != TutorialCell() / 1000) {
        _diySelectChairTutorial->SetActive(false);
    }
    if (Shown(_diyPlayLevelTutorial) && !ExpansionMessage::IsDIY(room)) {
        _diyPlayLevelTutorial->SetActive(false);
    }
    // The slider's note holds the HUD until the slider moves: away from the slider, it would hold it for good. It
    // shows again the next time the workshop's room has its slider.
    if (Shown(_diySliderTutorial) &&
        (!ExpansionMessage::IsDIY(room) || !_hud || !_hud->Buttons().FurnitureSliderShown())) {
        _diySliderTutorial->SetActive(false);
        if (_hud) {
            _hud->EnableHUD();
        }
        if (home) {
            home->Refresh(true, true);
        }
    }
    const Ref<LTEHUDIconView> icon = LTEHUDIconView::Current(true);
    if (Shown(_diyHudButtonTutorial) && (!icon || !icon->GetGameObject()->ActiveInHierarchy())) {
        _diyHudButtonTutorial->SetActive(false);
    }
}

bool DiyFTUEView::IsSliderFTUEActive() const {
    return Shown(_diySliderTutorial);
}

void DiyFTUEView::ShowDIYSelectChairTutorial() {
    SetActiveIfNotNull(_diySelectChairTutorial, true);
    const Ref<HomeController> home = HomeController::Instance();
    // A pinch in progress keeps the camera where the player's fingers hold it.
    if (!home || !UniversalCameraController::IsPortraitReady() || ZoomRailCameraState().MeetsRequirements()) {
        return;
    }
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        if (cell && cell->HasDIYOptions()) {
            home->GetHomeCameraRig().SmartFocusCTA(cell, {});
            return;
        }
    }
}

bool DiyFTUEView::InDIYSelectChairTutorial() const {
    return Shown(_diySelectChairTutorial);
}

void DiyFTUEView::FinishDIYSelectChairTutorial() {
    CompleteIfShown(_diySelectChairTutorial, Tutorials::DIYSelectChair);
}

void DiyFTUEView::ShowDIYChairTutorial(const Ref<Transform>& targetTransform) {
    if (_diyChooseChairFollow) {
        _diyChooseChairFollow->SetTargetTransform(targetTransform);
    }
    SetActiveIfNotNull(_diyChooseChairTutorial, true);
    // The hand points over the list of options, which stands above the HUD that holds this view.
    const Ref<CellOptionListView> list =
        targetTransform ? targetTransform->GetGameObject()->GetComponentInParent<CellOptionListView>() : nullptr;
    if (_diyChooseChairTutorial && list) {
        Canvas::Raise(*_diyChooseChairTutorial, *list->GetGameObject());
    }
}

void DiyFTUEView::FinishDIYChairTutorialIfNecessary() {
    if (Shown(_diyChooseChairTutorial) && _diyChooseChairFollow) {
        _diyChooseChairFollow->SetTargetTransform(nullptr);
    }
    CompleteIfShown(_diyChooseChairTutorial, Tutorials::DIYCustomOption);
    if (_diyChooseChairTutorial) {
        Canvas::Lower(*_diyChooseChairTutorial);
    }
}

void DiyFTUEView::ShowDIYChairFinalTutorial() {
    if (!HasCompletedTutorial(Tutorials::DIYFinalMessage)) {
        SetActiveIfNotNull(_diyChairFinalTutorial, true);
    }
}

void DiyFTUEView::FinishDIYChairFinalTutorial() {
    if (!Shown(_diyChairFinalTutorial)) {
        return;
    }
    _diyChairFinalTutorial->SetActive(false);
    UserTutorials().Complete(Tutorials::DIYFinalMessage);
    UserTutorials().Complete(Tutorials::DIYCustomOption);
    UserTutorials().Complete(Tutorials::DIYSelectChair);
}

void DiyFTUEView::ShowDIYQuestIconTutorial() {
    SetActiveIfNotNull(_diyQuestIconTutorial, true);
}

void DiyFTUEView::FinishDIYQuestIconTutorial() {
    if (!Shown(_diyQuestIconTutorial)) {
        return;
    }
    _diyQuestIconTutorial->SetActive(false);
    Raise(WorkshopQuestsTapped{});
    UserTutorials().Complete(Tutorials::DIYQuestIcon);
}

bool DiyFTUEView::IsFTUEActive() const {
    const Ref<BottomMenuHudView> menu = Menu();
    return Shown(_diyTutorialContainer1) || Shown(_diyTutorialContainer2) ||
           (menu && (menu->DIYTutorialActive() || menu->DIYSeasonPassActive())) || Shown(_diyPlayLevelTutorial) ||
           Shown(_diyHudButtonTutorial) || Shown(_diySliderTutorial) || Shown(_diySelectChairTutorial) ||
           Shown(_diyChooseChairTutorial) || Shown(_diyChairFinalTutorial);
}

DESCRIBE(DiyFTUEView) {
    FIELD(_diyTutorialContainer1);
    FIELD(_diyTutorialContainer2);
    FIELD(_diyPlayLevelTutorial);
    FIELD(_diySliderTutorial);
    FIELD(_diyHudButtonTutorial);
    OPTIONAL_FIELD(_diyHudButtonFollow);
    FIELD(_diySelectChairTutorial);
    FIELD(_diyChooseChairTutorial);
    OPTIONAL_FIELD(_diyChooseChairFollow);
    FIELD(_diyChairFinalTutorial);
    OPTIONAL_FIELD(_diyQuestIconTutorial);
    HANDLER(PressedHudNote);
    HANDLER(FirstDIYTutorialStep2);
    HANDLER(FirstDIYTutorialStep3);
    HANDLER(FinishDIYChairFinalTutorial);
    HANDLER(FinishDIYQuestIconTutorial);
}

CONTRIBUTE(HomePopups, 375, "diy tutorial", {.stage = HomePopups::Stage::Tutorial, .show = &ShowTutorialIfNeeded});
CONTRIBUTE(HomePopups, 1000, "furniture placement tutorial",
           {.stage = HomePopups::Stage::High, .show = &ShowSelectChairIfNeeded});
CONTRIBUTE(HUDTutorials, 375, "diy",
           {.active = &IsActive,
            .playPressed = &PlayPressed,
            .furnitureTurned = &FurnitureTurned,
            .takesCellTap = &TakesCellTap});
CONTRIBUTE(CellOptionListTutorials, 100, "diy chair",
           {.optionsShown = &OptionsShown,
            .optionChosen = &OptionChosen,
            .closed = &OptionsClosed,
            .optionToShow = &OptionToShow});

} // namespace velmora
