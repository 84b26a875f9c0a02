/*
 * Runs one opening of a cell's option list, from the option selected at first to the purchase or
 * swap that ends it. BeforeShow picks an option and shows it in the room, Configure hands the
 * controller to the view, and taps come back through SetSelectedOptionID, which updates the room
 * and then the view. Buy and Hide both end in Dismiss, and OnDismissed undoes the pause and the
 * camera framing. The show and hide signals are shared by all controllers. The tutorial and hold
 * functions at the end pass calls on to contributed features.
 */
#include "home/options/CellOptionListViewController.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/control/ApplicationController.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "home/options/CellOptionListHolds.h"
#include "home/options/CellOptionListTutorials.h"
#include "home/options/CellOptionListView.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "puzzle/control/GameFlow.h"

namespace velmora {

namespace {

/// Option ids above this are furniture that the player owns and places.
constexpr int kFirstFurnitureOption = 2000;

Global<Signal<>> _showEvent;
Global<Signal<>> _hideEvent;

} // namespace

Signal<>& CellOptionListViewController::OnCellOptionListViewShow() {
    return *_showEvent;
}

Signal<>& CellOptionListViewController::OnCellOptionListViewHide() {
    return *_hideEvent;
}

CellOptionListViewController::CellOptionListViewController(const Ref<CellBehaviour>& cell, int defaultOption)
    : PresentedViewController(std::string(kPrefabName)), _cell(cell), _defaultOption(defaultOption) {
    // The cell that the room artist rebuilt the room for opens with its shadow values, once.
    if (App::Config().HasRoomDebugControls()) {
        _debugCellId = App::User().debugCellId;
    }
}

// The cost flag is set before the controller is queued, because Buy, Exit and Hide read it once
// the list is up.
void CellOptionListViewController::Present(const Ptr<CellOptionListViewController>& controller, bool ignoreCost) {
    controller->_ignoreCost = ignoreCost;
    ViewPresentationManager::Instance().PushUnique<CellOptionListViewController>(controller->ShowStep());
}

// Without a cell this count and the index lookup both give 0, and since 0 is not below 0, the
// bounds checks built on them treat any option as unavailable.
int CellOptionListViewController::AvailableOptionsCount() const {
    return _cell ? _cell->AvailableOptionsCount() : 0;
}

int CellOptionListViewController::OptionIdForIndex(int index) const {
    return _cell ? _cell->OptionIdForIndex(index) : 0;
}

int CellOptionListViewController::IndexForOption(int optionId) const {
    return _cell ? _cell->IndexForOption(optionId) : 0;
}

bool CellOptionListViewController::ShowMoreOptions() const {
    if (!_cell || !_cell->Cell()) {
        return false;
    }
    // In a DIY expansion 3 options still use the fixed layout and a 4th brings the larger one; a
    // cell with DIY options of its own gets the larger one at any count.
    constexpr int kFixedOptions = 3;
    return (ExpansionMessage::IsDIY(_cell->Cell()->expansionID) && AvailableOptionsCount() > kFixedOptions) ||
           _cell->HasDIYOptions();
}

bool CellOptionListViewController::Purchasing() const {
    return _cell && _cell->Cell() && !Completed(*_cell->Cell());
}

void CellOptionListViewController::BeforeShow() {
    if (!_cell || !_cell->Cell()) {
        return;
    }
    const int current = Completed(*_cell->Cell()) ? UserCells().GetCellOption(_cell->Cell()->id, 0) : 1;
    // A requested option of 1 or more wins. With a request of 0, a completed cell starts on its
    // placed option and an unfinished one on option 1.
    _selectedOptionID = _defaultOption >= 1 ? _defaultOption : current;
    _cell->DisplayOption(_selectedOptionID);
    _inConfirmTutorial = false;
    // With no cells in the player's rooms yet, the selection tutorial runs, and Exit refuses to
    // close the list on the same count.
    _inSelectionTutorial = UserRooms().CellCount() == 0;
}

// The view gets its controller before anything else uses it, and the show signal goes out last, so
// listeners find the list already set up.
void CellOptionListViewController::Configure(const Ref<GameObject>& root) {
    if (ApplicationController::Instance().IsGameActive()) {
        GameFlow::OfLevel().SetPaused(true);
        // Remembered so that OnDismissed resumes the level only if this list paused it.
        _pausedGame = true;
    }
    _view = root->GetComponent<CellOptionListView>();
    if (_view) {
        _view->Configure(this);
    }
    WireBackButton(root, _view);
    MoveCameraToCustomSpotIfWanted();
    if (_debugCellId > 0 && _view) {
        _view->ToggleOnDebugOption();
        // Cleared after use, so that configuring this controller again does not toggle the option
        // a second time.
        _debugCellId = 0;
    }
    OnCellOptionListViewShow().Invoke();
}

// The custom spot is for completed cells outside DIY expansions, and only in portrait modes up to
// V1; in other cases the camera stays where it is.
void CellOptionListViewController::MoveCameraToCustomSpotIfWanted() const {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !_cell || !_cell->CustomCameraSpot || !Completed(*_cell->Cell()) ||
        ExpansionMessage::IsDIY(_cell->Cell()->expansionID) ||
        App::Config().GetPortraitMode() > AppConfig::PortraitMode::V1) {
        return;
    }
    const Ref<Transform> spot = _cell->CustomCameraSpot;
    home->GetHomeCameraRig().AnimateTo(spot->Position(), spot->Rotation(), _cell->CustomCameraSpotSnap, false,
                                       _cell->CustomCameraSpotSpeed, false, {});
}

void CellOptionListViewController::OnFailed() {
    detail::ReportMissingView(true, _prefabName);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
}

void CellOptionListViewController::SetSelectedOptionID(int optionId) {
    if (optionId != _selectedOptionID) {
        CellOptionListTutorials::OptionChosen();
    }
    // Any tap moves the tutorial on from selecting to confirming, even one on the option that was
    // already selected.
    if (_inSelectionTutorial) {
        _inSelectionTutorial = false;
        _inConfirmTutorial = true;
    }
    if (optionId != _selectedOptionID) {
        _selectedOptionID = optionId;
        // A locked option becomes the selected one but is not shown in the room. With 3 options
        // available, indices 0 to 2 are displayed and index 3 is not.
        if (_cell && IndexForOption(optionId) < AvailableOptionsCount()) {
            _cell->DisplayOption(optionId);
        }
    }
    // The refresh comes last because the cards read the selection and the tutorial flags back from
    // this controller.
    if (_view) {
        _view->Refresh();
    }
}

// Places the option that the cell is showing, which can differ from the selected one when a locked
// card was tapped last. A completed cell only swaps its option; an unfinished one goes through
// CompleteCell, which is told whether to ignore the cost.
void CellOptionListViewController::Buy() {
    if (!_cell || !_cell->Cell()) {
        return;
    }
    const int option = _cell->ActiveOption();
    if (option == 0 || IndexForOption(option) >= AvailableOptionsCount()) {
        Log::Info("SelectedOptionID is invalid.");
        return;
    }
    const Ptr<CellMessage> cell = _cell->Cell();
    if (option > kFirstFurnitureOption) {
        Tracker::Instance().AddClientEvent("customOptionPlace", option, cell->id, cell->expansionID,
                                           AvailableOptionsCount(), PlayerLevel(), AppConfig::VERSION());
    }
    // The cell may be rebuilt by what the purchase sets off, so the list lets go of it first.
    const Ref<CellBehaviour> target = _cell;
    if (Completed(*cell)) {
        target->UpdateCellOption(option);
    } else {
        // Set ahead of the purchase and the dismissal, since OnDismissed passes it to the
        // tutorials.
        _conversationQueued = true;
        target->CompleteCell(option, _ignoreCost);
    }
    Dismiss();
}

void CellOptionListViewController::Exit() {
    // Any contributed feature can hold the list open for this cell, and the player's first cell
    // has to be placed before the list can be closed here.
    const bool held = _cell && _cell->Cell() && CellOptionListHolds::Held(*_cell->Cell());
    if (held || UserRooms().CellCount() < 1) {
        return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (home && _cell && _cell->CustomCameraSpot && !ExpansionMessage::IsDIY(_cell->Cell()->expansionID)) {
        home->GetHomeCameraRig().ExitSmartFocus({});
    }
    if (!_ignoreCost) {
        Hide(true);
    }
}

void CellOptionListViewController::Hide() {
    if (!_ignoreCost) {
        Hide(true);
    }
}

void CellOptionListViewController::Hide(bool refreshCells) {
    // Keeps this object alive to the end of the method, even if Dismiss drops the last other
    // reference to it.
    const Ptr<CellOptionListViewController> self = this;
    const Ref<HomeController> home = HomeController::Instance();
    if (home) {
        // The focus is left before the list goes, and the home is refreshed only afterwards, when
        // the list is no longer up.
        home->DecurseViews().ExitFocusAndRefreshCells();
    }
    Dismiss();
    if (home) {
        home->Refresh(true, refreshCells);
        home->RoomCells().CellChanged();
    }
}

void CellOptionListViewController::ScrollToOption(int optionId) {
    if (_view) {
        _view->ScrollToCell(optionId, false);
    }
}

// Only the view is switched off: the selection, the pause and the tutorial flags stay, and no hide
// signal is raised, so Unsuspend carries on from the same state.
void CellOptionListViewController::Suspend() {
    if (_view) {
        _view->GetGameObject()->SetActive(false);
    }
}

void CellOptionListViewController::Unsuspend() {
    if (_view) {
        _view->GetGameObject()->SetActive(true);
    }
}

void CellOptionListViewController::OnDismissed() {
    // The exchange clears the flag, so the pause is lifted once at most, and only if a game is
    // still active by now.
    if (std::exchange(_pausedGame, false) && ApplicationController::Instance().IsGameActive()) {
        GameFlow::OfLevel().SetPaused(false);
    }
    // Placing an option lets the list go without leaving the focus; the camera comes back from the framing anyway.
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->GetHomeCameraRig().ReleaseFraming({});
    }
    OnCellOptionListViewHide().Invoke();
    CellOptionListTutorials::OptionChosen();
    if (_cell && _cell->Cell()) {
        // The placed option is read at this point, after any purchase, so the tutorials learn what
        // the cell ended up with rather than what was last tapped.
        CellOptionListTutorials::Closed(*_cell->Cell(), UserCells().GetCellOption(_cell->Cell()->id, 0),
                                        _conversationQueued);
    }
}

// Each tutorial hook is optional, so a feature fills in just the ones it needs and the rest are
// skipped.
void CellOptionListTutorials::OptionsShown(const CellOptionListView& list) {
    for (const auto& feature : Contributions<CellOptionListTutorials>::All()) {
        if (feature.entry.optionsShown) {
            feature.entry.optionsShown(list);
        }
    }
}

// The first feature to give a non-zero option decides and later ones are not asked; 0 means that
// none has a preference.
int CellOptionListTutorials::OptionToShow(const CellOptionListView& list) {
    for (const auto& feature : Contributions<CellOptionListTutorials>::All()) {
        if (const int option = feature.entry.optionToShow ? feature.entry.optionToShow(list) : 0; option != 0) {
            return option;
        }
    }
    return 0;
}

void CellOptionListTutorials::OptionChosen() {
    for (const auto& feature : Contributions<CellOptionListTutorials>::All()) {
        if (feature.entry.optionChosen) {
            feature.entry.optionChosen();
        }
    }
}

void CellOptionListTutorials::Closed(const CellMessage& cell, int placedOption, bool conversationQueued) {
    for (const auto& feature : Contributions<CellOptionListTutorials>::All()) {
        if (feature.entry.closed) {
            feature.entry.closed(cell, placedOption, conversationQueued);
        }
    }
}

// One holding feature is enough. Unlike the tutorial hooks, `holds` is called without a test, so
// every contribution must supply it.
bool CellOptionListHolds::Held(const CellMessage& cell) {
    for (const auto& feature : Contributions<CellOptionListHolds>::All()) {
        if (feature.entry.holds(cell)) {
            return true;
        }
    }
    return false;
}

} // namespace velmora
