/*
 * Runs the drag dialog of one cell from its request to the drop that buys. Present pushes ShowStep
 * to the presentation manager; when that step runs, ShowView loads the prefab, and OnViewReady
 * fills, subscribes to and shows it. Configure may come before or after the view exists, since
 * Refresh does nothing without one. The pointer handlers share _targetAcquired for the highlight,
 * while the purchase depends on a fresh test of the drop position. The step pushed by Present has
 * to be removed again on each way out: a failed load, a dismissed view, or a Cleanup before there
 * is a view.
 */
#include "home/decurse/DecurseViewController.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerExpansions.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "home/decurse/SingleDragActionView.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "services/telemetry/TelemetrySpan.h"
#include "services/telemetry/TelemetryViewLifecycleHelper.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

namespace {

constexpr std::string_view kCoinImage = "home/simple_drag/doober_sun";
constexpr std::string_view kIconParticle = "home/simple_drag/pfx_ui_sunicon";
constexpr std::string_view kTargetParticle = "home/simple_drag/pfx_icon_hitbox";
constexpr std::string_view kTargetAcquiredParticle = "home/simple_drag/pfx_icon_hover";
/// The ghost shows the way until the player has done this many cells.
constexpr int kGhostHintCells = 4;
constexpr std::string_view kFollowObject = "Follow";

} // namespace

DecurseViewController::DecurseViewController() = default;

// Null when the cursed object is not a CellBehaviour; Refresh then fills in nothing and GetPrefab
// falls back to its defaults.
Ref<CellBehaviour> DecurseViewController::Cell() const {
    return _cursed.As<CellBehaviour>();
}

void DecurseViewController::Configure(const Ref<ICursedObject>& cursed, const Ref<Transform>& target, bool showDIYColor,
                                      bool showSeasonPassColor) {
    _cursed = cursed;
    _targetTransform = target;
    _showDIYColor = showDIYColor;
    _showSeasonPassColor = showSeasonPassColor;
    if (target) {
        target->GetGameObject()->SetActive(true);
    }
    // Before the view has loaded there is nothing to fill; OnViewReady calls Refresh itself and
    // picks up the values stored here.
    if (_view) {
        Refresh();
    }
}

void DecurseViewController::Present() {
    const int64_t cellId = _cursed && _cursed->Cell() ? _cursed->Cell()->id : 0;
    Log::Info("DecurseViewController.Present({0})", cellId);
    ViewPresentationManager::Instance().Push(ShowStep());
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->DecurseViews().ActivateDecurseView(this);
    }
    if (const Ref<CellBehaviour> cell = Cell()) {
        cell->ShowTapArea(true, 0);
    }
    // An id of 0 means that there is no cell, so it is ruled out first and cannot match a tutorial
    // cell id of 0.
    if (cellId != 0 && cellId == UserRooms().TutorialFirstCell()) {
        TelemetrySpan::AddSpanEvent("AppStart", "FirstCellTap");
    }
}

// The Bottom variants go with cells at the top of the screen. A cell at the top left of an
// ordinary room gets kDragActionViewPrefabNameBottomLeft, and the same cell in a room against
// others gets kDragActionViewPrefabNamePVPBottomLeft. Without a cell both flags are false and the
// room is 0, which leads to a Right variant that is not a Bottom one.
std::string DecurseViewController::GetPrefab() const {
    const Ref<CellBehaviour> cell = Cell();
    const bool left = cell && cell->IsLeftScreen();
    const bool bottom = cell && cell->IsTopScreen();
    const int64_t room = cell && cell->Cell() ? cell->Cell()->expansionID : 0;
    if (FeatureRooms::IsAgainstOthers(room)) {
        return std::string(left ? (bottom ? SingleDragActionView::kDragActionViewPrefabNamePVPBottomLeft
                                          : SingleDragActionView::kDragActionViewPrefabNamePVPLeft)
                                : (bottom ? SingleDragActionView::kDragActionViewPrefabNamePVPBottomRight
                                          : SingleDragActionView::kDragActionViewPrefabNamePVPRight));
    }
    return std::string(left ? (bottom ? SingleDragActionView::kDragActionViewPrefabNameBottomLeft
                                      : SingleDragActionView::kDragActionViewPrefabNameLeft)
                            : (bottom ? SingleDragActionView::kDragActionViewPrefabNameBottomRight
                                      : SingleDragActionView::kDragActionViewPrefabNameRight));
}

void DecurseViewController::ShowView() {
    // The request is kept while the load runs, so that Cleanup can cancel it and OnViewReady does
    // not open a dialog that is no longer wanted.
    _viewLoadRequest = ViewManagerExtensions::ReuseOrCreate<GameObject>(
        ViewManager::Main(), GetPrefab(), BindOwning(this, &DecurseViewController::OnViewReady));
}

void DecurseViewController::OnViewReady(Ref<GameObject> view) {
    _viewLoadRequest = {};
    _reusableView = view->GetComponent<ViewRole>();
    _view = view->GetComponent<SingleDragActionView>();
    if (!_reusableView || !_view) {
        Log::Error("DecurseViewController: {0} is no drag dialog", GetPrefab());
        ViewPresentationManager::Instance().Remove(ShowStep());
        return;
    }
    view->SetActive(true);
    // The view is filled and subscribed to before Show, so it does not appear with old content and
    // the end of its show is not missed.
    Refresh();
    _reusableView->SubscribeToViewEvents(this);
    _reusableView->Show();
}

void DecurseViewController::Refresh() {
    const Ref<CellBehaviour> cell = Cell();
    if (!_view || !_cursed || !cell) {
        return;
    }
    const int cost = _cursed->Cost();
    // A feature's room prices its cells in its own currency.
    std::string currency = FeatureRooms::CellCurrencyIcon(*cell->Cell(), cell->Cell()->expansionID);
    if (currency.empty()) {
        currency = kCoinImage;
    }
    // A cell of an event bought outright goes for nothing, and says so.
    const bool free = FeatureRooms::IsCellFree(*cell->Cell());
    // Icon and text follow the price together. A cost of 3 shows the currency icon and the number
    // 3; a free cell shows no icon and the DECURSE:FREE text, whatever its cost; a cost of 0 on a
    // cell that is not free leaves both empty. The ghost appears for cell counts 0 to 3 and is
    // gone from 4 on.
    SingleDragActionViewConfig config{
        .headerText = cell->GetCellCTAText(),
        .quantityImageName = cost >= 1 && !free ? currency : std::string(),
        .quantityText = free        ? Localize("DECURSE:FREE")
                        : cost >= 1 ? LocalizationManager::Instance().GetStringForNumber(cost)
                                    : std::string(),
        .imageName = cell->GetCursedDragImage(),
        .particlePrefabName = std::string(kIconParticle),
        .tapDraggableSoundAction = "tapHarvestDraggableIcon",
        .dragActionHandledSoundAction = "harvestCrop",
        .controller = this,
        .targetParticlePrefabName = std::string(kTargetParticle),
        .targetAcquiredParticlePrefabName = std::string(kTargetAcquiredParticle),
        .shouldShowDragIconGhost = UserRooms().CellCount() < kGhostHintCells,
        .showDIYColor = _showDIYColor,
        .showSeasonPassColor = _showSeasonPassColor,
        .showPVPNotRequiredBackground =
            FeatureRooms::IsAgainstOthers(cell->Cell()->expansionID) && FeatureRooms::IsCellOptional(*cell->Cell()),
    };
    _view->Configure(config);
    // Repeated on each refresh, because Configure may have changed the target or the cursed
    // object, and with it the offset.
    FocusUI();
    if (const Ref<TelemetryViewLifecycleHelper> telemetry =
            _view->GetGameObject()->GetComponent<TelemetryViewLifecycleHelper>()) {
        telemetry->SetViewName(Concat("DecurseView ", _cursed->Cell() ? _cursed->Cell()->id : 0));
    }
}

void DecurseViewController::FocusUI() {
    if (!_view || !_targetTransform) {
        return;
    }
    // Looked up once and then reused. The follower sits on the view's Follow child if it has one,
    // otherwise on the view itself, and a component already there is taken before a new one is
    // added.
    if (!_followComponent) {
        const Ref<Transform> anchor = _view->GetTransform()->Find(kFollowObject);
        const Ref<GameObject> follower = anchor ? anchor->GetGameObject() : _view->GetGameObject();
        _followComponent = follower->GetComponent<FollowTransformUIObject>();
        if (!_followComponent) {
            _followComponent = follower->AddComponent<FollowTransformUIObject>();
        }
    }
    // Losing the target must not destroy the dialog, whose closing goes through Cleanup and the
    // view events.
    _followComponent->SetDestroyIfTargetLost(false);
    _followComponent->SetTargetTransform(_targetTransform);
    _followComponent->SetWorldSpaceOffset(_cursed ? _cursed->TransformOffset() : Vec3(0));
    // Places the dialog at once instead of leaving it at its old position until the follower's
    // next update.
    _followComponent->UpdatePosition();
}

// Cleanup passes true, so a dialog that is let go or replaced keeps the camera at the custom spot
// until the cell is completed. Dismiss passes false, because the player is leaving the cell
// whether or not it is done. Cells without a custom spot and DIY rooms are left alone in both
// cases.
void DecurseViewController::ExitFocusIfCustomSpot(bool onlyCompleted) const {
    const Ref<CellBehaviour> cell = Cell();
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !cell || !cell->CustomCameraSpot || ExpansionMessage::IsDIY(cell->Cell()->expansionID) ||
        (onlyCompleted && !Completed(*cell->Cell()))) {
        return;
    }
    home->GetHomeCameraRig().ExitSmartFocus({});
}

void DecurseViewController::Cleanup() {
    // Holds this object until the method returns, since hiding the view or removing the step can
    // release the last other reference to it.
    const Ptr<DecurseViewController> self = this;
    // The member is emptied before the cancel, so a second Cleanup finds no request to cancel
    // again.
    std::exchange(_viewLoadRequest, {}).Cancel();
    ExitFocusIfCustomSpot(true);
    if (_view) {
        _view->Cleanup();
    }
    if (_reusableView) {
        _reusableView->Hide();
    } else {
        // With a view, the step is removed in OnViewDismiss. Without one that event cannot come,
        // so the step has to be taken out here.
        ViewPresentationManager::Instance().Remove(ShowStep());
    }
}

// With the tutorial's first cell open, a cell count of 0 gives false and a count of 1 gives true;
// other cells, or no cell, give true. Only Dismiss asks this, so Cleanup still closes the dialog
// in either case.
bool DecurseViewController::MayBeDismissed() const {
    const int64_t cellId = _cursed && _cursed->Cell() ? _cursed->Cell()->id : 0;
    return cellId == 0 || cellId != UserRooms().TutorialFirstCell() || UserRooms().CellCount() != 0;
}

void DecurseViewController::Dismiss() {
    Log::Info("DecurseViewController.Dismiss({0})", _cursed && _cursed->Cell() ? _cursed->Cell()->id : 0);
    if (!MayBeDismissed()) {
        return;
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->DecurseViews().DeactivateDecurseView(true);
    }
    ExitFocusIfCustomSpot(false);
}

void DecurseViewController::OnViewShowEnd(Ref<GameObject>) {
    if (_view) {
        _view->SetInteractable();
    }
}

void DecurseViewController::OnViewDismiss(Ref<GameObject>) {
    const Ptr<DecurseViewController> self = this;
    // A view can be dismissed while the app is shutting down, so the manager is asked for only if
    // it exists.
    if (ViewPresentationManager::IsInstantiated()) {
        ViewPresentationManager::Instance().Remove(ShowStep());
    }
    if (_reusableView) {
        _reusableView->UnsubscribeToViewEvents(this);
    }
}

// Either hit is enough: the dialog's own target, tested with the camera of the press, or the
// cell's collider in the room. Without a view the collider alone decides.
bool DecurseViewController::OverTarget(const PointerEventData& event) const {
    return (_view && _view->IsPositionInTarget(event.position, event.PressEventCamera())) ||
           (_cursed && _cursed->IsPositionOverCollider(event.position));
}

void DecurseViewController::HandlePointerDown(PointerEventData&) {
    _targetAcquired = false;
}

void DecurseViewController::HandleDragBegin(PointerEventData&) {}

// Reports only changes. Updates that are off, on, on and off the target give one
// HandleTargetAcquired and one HandleTargetLost.
void DecurseViewController::HandleDragUpdated(PointerEventData& event) {
    const bool over = OverTarget(event);
    if (over && !_targetAcquired) {
        _view->HandleTargetAcquired();
        _targetAcquired = true;
    } else if (!over && _targetAcquired) {
        _view->HandleTargetLost();
        _targetAcquired = false;
    }
}

void DecurseViewController::HandlePointerUp(PointerEventData&) {
    _targetAcquired = false;
    if (_view) {
        _view->HandleTargetLost();
    }
}

void DecurseViewController::HandleDragEnded(PointerEventData& event) {
    // Decurse may complete the cell and make the home drop this dialog, so the object holds itself
    // until the call is over.
    const Ptr<DecurseViewController> self = this;
    if (_view) {
        // Comes before the purchase, so that a drop that misses or cannot be paid for leaves the
        // dialog ready for another try.
        _view->SetInteractable();
    }
    // Tests the position anew, because HandlePointerUp comes before the end of the drag and has
    // already cleared _targetAcquired. A press without a drag does not get here and so buys
    // nothing.
    if (OverTarget(event) && _cursed) {
        _cursed->Decurse(false);
    }
}

} // namespace velmora
