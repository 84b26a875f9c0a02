/*
 * Runs the season pass's guided steps over the home through one shared overlay, which GetOrCreate
 * loads on first need and Config prepares. The contributions at the end are the entry points: the
 * home's popup queue asks for a step, and the option list reports when its options show, one is
 * chosen, or it closes. A step is on screen exactly while its container is active, so the
 * containers themselves hold the state and no separate step variable exists. Finishing a step
 * hides its container and saves the tutorial as completed, which the entry points check before
 * showing it again.
 */
#include "seasonpass/views/SeasonPassFTUEView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/options/CellOptionListTutorials.h"
#include "home/options/CellOptionListView.h"
#include "home/options/CellOptionListViewController.h"
#include "home/options/CellOptionView.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/views/SeasonPassButton.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Filled only by GetOrCreate and empty until then, so code that reads it directly tests it first.
Global<Ref<SeasonPassFTUEView>> overlay;

/// Between the icon's middle and the near edge of its note's bubble, as the template sets it below the icon.
constexpr float kIconNoteGap = 96;
/// The note's tail, turned up under the bubble's top edge; turned down, it hangs the same way below the bubble.
constexpr float kIconNoteTailBelow = -17;
constexpr float kIconNoteTailAbove = 1;
/// The bubble's card begins this far below the top of the note's own rect, where the tail turned up stands.
constexpr float kIconNoteCardInset = 16;
/// The least room left between the note and the screen's foot.
constexpr float kScreenMargin = 12;

// True while any container of the overlay is active. It both reports to the HUD and keeps
// ShowSeasonPassTutorialIfNeeded from stacking a second step on the first.
bool TutorialActive() {
    return *overlay && (*overlay)->IsFTUEActive();
}

bool RoomShowsRewardedFurniture() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->DIYItem() && ExpansionMessage::IsRewardedFurniture(home->DIYItem()->expansionId);
}

/// The first season is started and its icon points out, holding the home until pressed.
bool ShowHUDIconTutorial() {
    const Ref<SeasonPassButton> icon = SeasonPassButton::Current();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    // These checks stand before StartNextEvent so that a player who has finished this step, or a
    // home without icon or HUD, does not set off a season start from here.
    if (HasCompletedTutorial(Tutorials::SeasonPassHUDIcon) || !icon || !hud) {
        return false;
    }
    SeasonPassManager& passes = SeasonPassManager::Instance();
    passes.StartNextEvent();
    // Asked for after StartNextEvent, so that a season begun by that call is the one found.
    const Ptr<SeasonPassEventMessage> season = passes.GetActiveEvent();
    if (!season || !SeasonPassEvent::UserEvent(*season) || !icon->Refresh(true)) {
        return false;
    }
    // The overlay is obtained before the HUD is touched: if it cannot be made, the HUD's buttons
    // stay as they were.
    const Ref<SeasonPassFTUEView> view = SeasonPassFTUEView::GetOrCreate();
    if (!view) {
        return false;
    }
    hud->EnableHUDIcon(icon);
    icon->ShowTutorialSpotlight(true);
    view->ShowHUDIconTutorial();
    return true;
}

/// In a room opened to place a piece of rewarded furniture, the pointer leads to the spot that takes it.
bool ShowRoomPlacementTutorial() {
    if (HasCompletedTutorial(Tutorials::SeasonPassRoomPlacement) || !RoomShowsRewardedFurniture()) {
        return false;
    }
    const Ref<SeasonPassFTUEView> view = SeasonPassFTUEView::GetOrCreate();
    if (!view) {
        return false;
    }
    view->ShowRoomPlacementTutorial();
    // Reports what is really on screen, not that the call was made: without a slot container
    // nothing is switched on, and the caller must not be told that a tutorial is showing.
    return view->IsRoomPlacementTutorialActive();
}

bool IsRewardedPiece(const Ptr<DIYItemMessage>& piece) {
    return piece && ExpansionMessage::IsRewardedFurniture(piece->expansionId);
}

/// The spot's list shows its options: the pointer moves on to the rewarded piece among them.
void PlacementOptionsShown(const CellOptionListView& list) {
    const Ref<CellBehaviour> cell = list.Controller() ? list.Controller()->Cell() : nullptr;
    if (!*overlay || !cell) {
        return;
    }
    // The first rewarded option wins. The handler ignores the call unless the pointer is at the
    // spot, so a list opened outside the tutorial changes nothing.
    for (const Ref<CellOptionView>& option : list.Options()) {
        if (option && IsRewardedPiece(cell->FurnitureOption(option->Id))) {
            (*overlay)->HandleRoomPlacementTutorialSlotTapped(option->GetTransform());
            return;
        }
    }
}

// Runs for any choice, whichever piece it was; the handler acts only while the pointer is on the
// list's piece.
void PlacementOptionChosen() {
    if (*overlay) {
        (*overlay)->HandleRoomPlacementTutorialSelectionTapped();
    }
}

/// The list has gone with the rewarded piece in the spot, and no story to tell first: the last word of the placement.
void PlacementListClosed(const CellMessage&, int placedOption, bool conversationQueued) {
    const Ptr<AppContext> context = App::Context();
    // An id with no entry in diyItems yields null, which IsRewardedPiece turns down, so a list
    // closed without a known piece ends at the check below.
    const Ptr<DIYItemMessage> placed = context ? GetValueOrDefault(context->diyItems, int64_t(placedOption)) : nullptr;
    if (!IsRewardedPiece(placed) || conversationQueued ||
        HasCompletedTutorial(Tutorials::SeasonPassRoomPlacementConfirmation)) {
        return;
    }
    // Uses GetOrCreate and not the existing overlay, because a piece can be placed in a session
    // where no earlier step had to load it.
    if (const Ref<SeasonPassFTUEView> view = SeasonPassFTUEView::GetOrCreate()) {
        view->ShowRoomPlacementConfirmationTutorial();
    }
}

/// The home's ask for a tutorial of the pass: the icon's first, else the placement's.
bool ShowSeasonPassTutorialIfNeeded() {
    if (!SeasonPassGates::IsSeasonPass() || TutorialActive()) {
        return false;
    }
    // The order matters: the placement step is tried only when the icon's step declines, so one
    // call shows at most one of them.
    return ShowHUDIconTutorial() || ShowRoomPlacementTutorial();
}

} // namespace

Ref<SeasonPassFTUEView> SeasonPassFTUEView::Current() {
    return *overlay;
}

Ref<SeasonPassFTUEView> SeasonPassFTUEView::GetOrCreate() {
    // An overlay already made is returned before the gate is asked, so a step in progress can
    // still be reached if the gate has closed since.
    if (*overlay) {
        return *overlay;
    }
    if (!SeasonPassGates::IsSeasonPass()) {
        return nullptr;
    }
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!hud) {
        return nullptr;
    }
    *overlay = hud->LoadHUDPrefab<SeasonPassFTUEView>(kTemplatePath);
    // A failed load leaves the overlay empty, so the next call tries again and logs again.
    if (!*overlay) {
        Log::Error("Missing season pass tutorial view: {0}", kTemplatePath);
        return nullptr;
    }
    (*overlay)->Config(hud);
    return *overlay;
}

// The list must be filled before HideAll, which walks it; otherwise containers left active in the
// template would stay visible. HideAll and IsFTUEActive know only what is listed here, so a new
// step's container has to be added or it will be neither hidden at the start nor counted as
// active.
void SeasonPassFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    _allTutorialContainers = {_hudIconTutorialContainer, _furnitureCollectTutorialContainer,
                              _roomPlacementTutorialSlotContainer, _roomPlacementTutorialSelectionContainer,
                              _roomPlacementConfirmationTutorialContainer};
    HideAll();
    // The icon's pointer gets its target here, once for each overlay made, not each time the note
    // is shown.
    if (const Ref<SeasonPassButton> icon = SeasonPassButton::Current(); icon && _hudIconPointer) {
        _hudIconPointer->SetTargetTransform(icon->GetTransform());
    }
}

// Reads the container's own switch and not its visibility in the hierarchy, so a step still counts
// as active while a parent object is switched off. A missing container counts as not shown.
bool SeasonPassFTUEView::Shown(const Ref<GameObject>& container) {
    return container && container->ActiveSelf();
}

void SeasonPassFTUEView::HideAll() {
    for (const Ref<GameObject>& container : _allTutorialContainers) {
        SetActiveIfNotNull(container, false);
    }
}

bool SeasonPassFTUEView::IsFTUEActive() const {
    return std::ranges::any_of(_allTutorialContainers, &SeasonPassFTUEView::Shown);
}

bool SeasonPassFTUEView::IsHUDIconTutorialActive() const {
    return Shown(_hudIconTutorialContainer);
}

bool SeasonPassFTUEView::IsFurnitureCollectTutorialActive() const {
    return Shown(_furnitureCollectTutorialContainer);
}

// The placement step spans two containers, the pointer at the spot and then the one at the piece;
// either means the step is running.
bool SeasonPassFTUEView::IsRoomPlacementTutorialActive() const {
    return Shown(_roomPlacementTutorialSlotContainer) || Shown(_roomPlacementTutorialSelectionContainer);
}

bool SeasonPassFTUEView::IsRoomPlacementConfirmationTutorialActive() const {
    return Shown(_roomPlacementConfirmationTutorialContainer);
}

void SeasonPassFTUEView::ShowHUDIconTutorial() {
    if (IsHUDIconTutorialActive()) {
        return;
    }
    SetActiveIfNotNull(_hudIconTutorialContainer, true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

// The order matters: the note is off and the tutorial saved before the home refreshes, so a
// tutorial check made during that refresh neither finds this step active nor shows it again.
void SeasonPassFTUEView::FinishHUDIconTutorial() {
    SetActiveIfNotNull(_hudIconTutorialContainer, false);
    UserTutorials().Complete(Tutorials::SeasonPassHUDIcon);
    // The first showing took the HUD's buttons away; without them back the play button stays dead.
    if (_hud) {
        _hud->EnableHUD();
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
}

void SeasonPassFTUEView::LateUpdate() {
    KeepIconNoteOnScreen();
}

// The note hangs below the pass's icon; beside an icon low on the rail, as on a tablet, it would run off the screen's
// foot, so it stands above the icon there with its tail turned down to it. Measured every frame: the rails move.
void SeasonPassFTUEView::KeepIconNoteOnScreen() {
    if (!IsHUDIconTutorialActive() || !_hudIconPointer) {
        return;
    }
    // The note and its tail are looked up by object name under the pointer, so renaming them in
    // the template turns this adjustment off without an error.
    auto* pointer = dynamic_cast<RectTransform*>(_hudIconPointer->GetTransform());
    RectTransform* note = pointer ? RectTransform::FindIn(*pointer, "Note") : nullptr;
    if (!note) {
        return;
    }
    const RectTransform& screen = RectTransform::Of(*this);
    const Rect at = RectUtility::BoundsIn(*pointer, screen);
    const float height = note->Height();
    // Compares where the note's lower edge would fall if it hung below the icon with the screen's
    // foot plus the margin. With the foot at -400, the icon's middle at -200 and a note 150 high,
    // -200 - 96 - 150 = -446 is below -388, so the note goes above; with the middle at 0, -246
    // leaves room and it stays below.
    const bool above = at.y + at.height / 2 - kIconNoteGap - height < screen.GetRect().y + kScreenMargin;
    // For that note of 150, the upper place is 96 + 16 + 150 = 262 and the tail's is 1 - 150 =
    // -149; the lower places do not depend on the height. Both are written in either case, so the
    // note returns to its place when the icon moves up again.
    note->SetY(above ? kIconNoteGap + kIconNoteCardInset + height : -kIconNoteGap);
    if (RectTransform* tail = RectTransform::FindIn(*note, "Tail")) {
        tail->SetY(above ? kIconNoteTailAbove - height : kIconNoteTailBelow);
        tail->SetAngle(above ? 0 : 180);
    }
}

// A tap on the note counts as a press of the icon. The note is not closed here; that is left to
// FinishHUDIconTutorial.
void SeasonPassFTUEView::HandleHUDIconTutorialTapped() {
    if (const Ref<SeasonPassButton> icon = SeasonPassButton::Current()) {
        icon->OnButtonPressed();
    }
}

void SeasonPassFTUEView::ShowFurnitureCollectTutorial(int64_t diyItemId, const std::string& furnitureName) {
    // A second win while the note is up is ignored, so the label and the stored id keep describing
    // the first piece.
    if (IsFurnitureCollectTutorialActive()) {
        return;
    }
    _diyItemId = diyItemId;
    SetTextIfNotNull(_furnitureCollectTutorialLabel,
                     Locate<LocalizationManager>().GetStringForKey("SEASON_PASS_FTUE:PLACEMENT_STEP1", furnitureName));
    SetActiveIfNotNull(_furnitureCollectTutorialContainer, true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

// The menu's hint is requested before the finish saves the step and enables the HUD. The finish
// hides the container again because it is public and may be called without a tap; after a tap that
// second hiding changes nothing.
void SeasonPassFTUEView::HandleFurnitureCollectTutorialTapped() {
    SetActiveIfNotNull(_furnitureCollectTutorialContainer, false);
    if (const Ref<BottomMenuHudView> menu = _hud ? _hud->BottomMenuHUD() : nullptr) {
        menu->ShowDIYFTUE(true);
    }
    FinishFurnitureCollectTutorial();
}

void SeasonPassFTUEView::FinishFurnitureCollectTutorial() {
    SetActiveIfNotNull(_furnitureCollectTutorialContainer, false);
    UserTutorials().Complete(Tutorials::SeasonPassFurnitureCollect);
    if (_hud) {
        _hud->EnableHUD();
    }
}

void SeasonPassFTUEView::ShowRoomPlacementTutorial() {
    if (Shown(_roomPlacementTutorialSlotContainer)) {
        return;
    }
    SetActiveIfNotNull(_roomPlacementTutorialSlotContainer, true);
    // Aimed as soon as it is shown. The function goes through the shared overlay, not through this
    // object, and if no cell qualifies the pointer keeps its earlier target.
    UpdateSeasonPassRoomPlacementTutorialSlotPosition();
}

void SeasonPassFTUEView::FollowRoomPlacementSlot(const Ref<Transform>& target, Vec3 offset) {
    if (!_roomPlacementTutorialSlotFollowTransformUIObject || !target) {
        return;
    }
    _roomPlacementTutorialSlotFollowTransformUIObject->SetTargetTransform(target);
    _roomPlacementTutorialSlotFollowTransformUIObject->SetWorldSpaceOffset(offset);
}

void SeasonPassFTUEView::HandleRoomPlacementTutorialSlotTapped(const Ref<Transform>& targetTransform) {
    if (!Shown(_roomPlacementTutorialSlotContainer)) {
        return;
    }
    _roomPlacementTutorialSlotContainer->SetActive(false);
    // The new target is set before the container is switched on, so the second pointer does not
    // first appear at an old place.
    if (_roomPlacementTutorialSelectionFollowRectTransformUIObject) {
        _roomPlacementTutorialSelectionFollowRectTransformUIObject->SetTargetTransform(targetTransform);
    }
    SetActiveIfNotNull(_roomPlacementTutorialSelectionContainer, true);
}

void SeasonPassFTUEView::HandleRoomPlacementTutorialSelectionTapped() {
    // Without this guard, any choice from any list would save the placement tutorial as completed
    // before the player had seen it.
    if (!Shown(_roomPlacementTutorialSelectionContainer)) {
        return;
    }
    _roomPlacementTutorialSelectionContainer->SetActive(false);
    UserTutorials().Complete(Tutorials::SeasonPassRoomPlacement);
}

void SeasonPassFTUEView::ShowRoomPlacementConfirmationTutorial() {
    SetActiveIfNotNull(_roomPlacementConfirmationTutorialContainer, true);
}

void SeasonPassFTUEView::HandleRoomPlacementConfirmationTutorialTapped() {
    SetActiveIfNotNull(_roomPlacementConfirmationTutorialContainer, false);
    // The placement tutorial is completed here too, since this word can appear without the
    // pointers having run, for instance when the player placed the piece unaided. Otherwise the
    // pointers would later teach what the player has already done.
    UserTutorials().Complete(Tutorials::SeasonPassRoomPlacement);
    UserTutorials().Complete(Tutorials::SeasonPassRoomPlacementConfirmation);
}

bool IsSeasonPassHUDIconTutorialActive() {
    return *overlay && (*overlay)->IsHUDIconTutorialActive();
}

// The completion is saved even when no overlay exists, so pressing the icon without the note on
// screen still keeps the note from showing later.
void CompleteSeasonPassHUDIconTutorial() {
    if (*overlay) {
        (*overlay)->FinishHUDIconTutorial();
    } else {
        UserTutorials().Complete(Tutorials::SeasonPassHUDIcon);
    }
}

void ShowSeasonPassFurnitureCollectTutorial(int64_t diyItemId, const std::string& furnitureName) {
    if (const Ref<SeasonPassFTUEView> view = SeasonPassFTUEView::GetOrCreate()) {
        view->ShowFurnitureCollectTutorial(diyItemId, furnitureName);
    }
}

void UpdateSeasonPassRoomPlacementTutorialSlotPosition() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!*overlay || !home) {
        return;
    }
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        const Ref<CellCTABehaviour> cta = cell ? cell->CTA() : nullptr;
        // A cell qualifies only if its bubble is visible in the hierarchy and its item is rewarded
        // furniture; hidden bubbles are passed over, since the pointer would aim at nothing the
        // player can see. The first match in the order of the cells ends the search.
        if (!cta || !cta->GetGameObject()->ActiveInHierarchy() || !cell->DIYItem() ||
            !ExpansionMessage::IsRewardedFurniture(cell->DIYItem()->expansionId)) {
            continue;
        }
        (*overlay)->FollowRoomPlacementSlot(cta->GetTransform(), Vec3(0));
        return;
    }
}

DESCRIBE(SeasonPassFTUEView) {
    FIELD(_hudIconTutorialContainer);
    OPTIONAL_FIELD(_hudIconPointer);
    FIELD(_furnitureCollectTutorialContainer);
    FIELD(_furnitureCollectTutorialLabel);
    FIELD(_roomPlacementTutorialSlotContainer);
    FIELD(_roomPlacementTutorialSlotFollowTransformUIObject);
    FIELD(_roomPlacementTutorialSelectionContainer);
    FIELD(_roomPlacementTutorialSelectionFollowRectTransformUIObject);
    FIELD(_roomPlacementConfirmationTutorialContainer);
    HANDLER(HandleHUDIconTutorialTapped);
    HANDLER(HandleFurnitureCollectTutorialTapped);
    HANDLER(HandleRoomPlacementTutorialSelectionTapped);
    HANDLER(HandleRoomPlacementConfirmationTutorialTapped);
}

// The function's result tells the queue whether a step was put on screen, which is why the show
// functions return false on every path that displays nothing.
CONTRIBUTE(HomePopups, 362, "season pass tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowSeasonPassTutorialIfNeeded, .dialogs = 4});
CONTRIBUTE(HUDTutorials, 1450, "season pass", {.active = &TutorialActive});
// The three callbacks follow the list's life: showing options moves the pointer from the spot to
// the piece, choosing one completes the step, and closing may bring up the confirmation.
CONTRIBUTE(CellOptionListTutorials, 200, "season pass",
           {.optionsShown = &PlacementOptionsShown,
            .optionChosen = &PlacementOptionChosen,
            .closed = &PlacementListClosed});

} // namespace velmora
