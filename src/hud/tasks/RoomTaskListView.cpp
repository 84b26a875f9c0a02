/*
 * Lists the open tasks of the active room in a scrolling dialog and takes the player from a tapped
 * task to its cell. Configure takes one snapshot of the model and keeps the uncompleted tasks in
 * _pendingTasks; the row collection then asks the view for its count, controllers and layout, and
 * the rows fill themselves from that vector. A tapped row hides the dialog, finds its cell by id
 * and completes it or opens its options, after a camera move where one is possible. The HUD button
 * shares the progress helpers, so both places show the same figures for the same counts.
 */
#include "hud/tasks/RoomTaskListView.h"

#include "app/dialogs/ToastManager.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/CellBehaviour.h"
#include "home/options/CellOptionListViewController.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "rewards/RewardTooltipView.h"
#include "services/input/TouchInput.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// A zoom of the room takes two fingers.
constexpr int kPinchTouches = 2;

// A total below 1 gives 0, which avoids dividing by zero. The casts come before the division
// because 3 / 4 in integers would be 0, not 0.75. The result isn't clamped.
float Progress(int completed, int total) {
    return total < 1 ? 0 : static_cast<float>(completed) / static_cast<float>(total);
}

std::string Count(int completed, int total) {
    return Format("{0}/{1}", completed, total);
}

/// Completes a cell that offers no choice, and otherwise lets the player choose among its options.
void RunTapAction(const Ref<CellBehaviour>& cell) {
    if (!cell) {
        return;
    }
    // One option or none, with no DIY options, leaves nothing to choose, so option 0 is taken at
    // once. Two options, or one together with DIY options, go on to the picker.
    if (cell->AvailableOptionsCount() <= 1 && !cell->HasDIYOptions()) {
        cell->CompleteCell(cell->OptionIdForIndex(0), false);
        return;
    }
    // Without a home controller the obsolete cells stay as they are, and the picker is still
    // presented.
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideObsoleteCellsForSelection(cell->Cell());
    }
    CellOptionListViewController::Present(New<CellOptionListViewController>(cell, 0), false);
}

} // namespace

void RoomTaskListView::Present() {
    // Configure is handed over as a callback that receives the view, so the list is filled once
    // the dialog controller supplies one.
    BasicDialogViewController<RoomTaskListView>::Present(
        kPrefabName, [](Ref<RoomTaskListView> view) { view->Configure(); },
        BasicDialogViewController<RoomTaskListView>::ViewDismissThen());
}

void RoomTaskListView::Configure() {
    _model = RoomTaskListDataBuilder::BuildForExpansion(UserRooms().ActiveExpansionID());
    // Cleared first because copy_if appends: a second Configure on the same view would otherwise
    // list each open task twice.
    _pendingTasks.clear();
    std::ranges::copy_if(_model.tasks, std::back_inserter(_pendingTasks),
                         [](const TaskItemData& task) { return !task.isCompleted; });
    SetTextIfNotNull(_coinsText, LocalizationManager::Instance().GetStringForNumber(_model.balance));
    LoadSprite(_balanceIcon, _model.balanceIconPath);
    if (_progressSlider) {
        _progressSlider->SetValueWithoutNotify(Progress(_model.completedTasks, _model.totalTasks));
    }
    SetTextIfNotNull(_progressText, Count(_model.completedTasks, _model.totalTasks));
    // A room with no tasks counts as completed here, as 0 >= 0, although Progress puts its bar at
    // 0.
    SetActiveIfNotNull(_allCompleted, _model.completedTasks >= _model.totalTasks);
    SetActiveIfNotNull(_buyAllButtonContainer, false);
    // Built by the first Configure and reused by later ones. OnViewDismiss empties the member, so
    // a Configure after that builds a new collection.
    if (!_scrollableItemViewControllerCollection) {
        _scrollableItemViewControllerCollection = New<ScrollableViewControllerCollection<RowController>>(
            _itemViewLayoutContainer, _itemViewBoundingContainer, Ref<RoomTaskListView>(this));
    }
    if (_rewardTooltip) {
        _rewardTooltip->Configure(App::Config().GetEpisodeBonusRewards(), "", "");
    }
    // Both calls must come after _pendingTasks is filled: the collection's row count and the
    // fitted height are taken from its size.
    _scrollableItemViewControllerCollection->Refresh();
    FitTasksToRows();
}

void RoomTaskListView::FitTasksToRows() {
    if (!_itemViewBoundingContainer || !_itemViewLayoutContainer || !_itemViewPrefabRect) {
        return;
    }
    // The template's height is read once, before the first SetHeight changes it. Read again after
    // the well had shrunk to one row, it would become the new upper limit and the well could not
    // grow back.
    if (_tasksRestingHeight <= 0) {
        _tasksRestingHeight = _itemViewBoundingContainer->Height();
    }
    const int rows = static_cast<int>(_pendingTasks.size());
    // The formula below would count (0 - 1) gaps for an empty list, so the full height is restored
    // instead.
    if (rows == 0) {
        _itemViewBoundingContainer->SetHeight(_tasksRestingHeight);
        return;
    }
    const Ref<VerticalLayoutGroup> column =
        _itemViewLayoutContainer->GetGameObject()->GetComponent<VerticalLayoutGroup>();
    const float gap = column ? column->Spacing() : 0;
    // The viewport is stretched within the well, so its insets are what its size falls short of the well's.
    const RectTransform* viewport = _itemViewLayoutContainer->ParentRect();
    // For a stretched rect, SizeDelta is its own size less its parent's: a viewport 20 shorter
    // than the well has -20, which is negated to a margin of 20.
    const float margin = viewport ? -viewport->SizeDelta().y : 0;
    // Rows have one gap fewer than their number. With a margin of 20, rows of 100 and gaps of 10,
    // three rows want 20 + 300 + 20 = 340; a resting height of 300 caps that at 300.
    const float wanted = margin + rows * _itemViewPrefabRect->GetRect().height + (rows - 1) * gap;
    _itemViewBoundingContainer->SetHeight(std::min(_tasksRestingHeight, wanted));
}

Ptr<RoomTaskListView::RowController> RoomTaskListView::MakeViewController(int /*index*/) {
    // The controllers are all made alike; which task a row shows is settled by the index passed to
    // the callback. That index is checked against _pendingTasks as it stands at the call, since a
    // later Configure may have made the vector shorter.
    return New<RowController>(kRowPrefabName, kRowPoolLimit, Bind(this, [this](Ref<RoomTaskItemView> row, int index) {
                                  if (row && index >= 0 && index < std::ssize(_pendingTasks)) {
                                      row->Configure(&_pendingTasks[index], this);
                                  }
                              }));
}

LayoutElementConfig RoomTaskListView::GetViewLayoutConfig(int /*index*/) const {
    // This is the height that FitTasksToRows multiplies by the row count. The two must agree, or
    // the well would no longer fit its rows.
    return {.preferredHeight = _itemViewPrefabRect ? _itemViewPrefabRect->GetRect().height : 0, .flexibleWidth = 1};
}

void RoomTaskListView::OnViewDismiss() {
    // The member is emptied before Dispose runs, so an OnDestroy that comes later finds null and
    // does not dispose the collection again.
    if (const auto collection = std::exchange(_scrollableItemViewControllerCollection, nullptr)) {
        collection->Dispose();
    }
    RoomTaskItemView::TrimObjectPool();
}

void RoomTaskListView::OnDestroy() {
    if (_scrollableItemViewControllerCollection) {
        _scrollableItemViewControllerCollection->Dispose();
    }
    // The view may be destroyed while the tooltip is still open. The touch event is not owned by
    // the view, so the handler has to be taken off here.
    TouchInput::TouchBegin() -= Bind(this, &RoomTaskListView::HideRewardsTooltipOnTouch);
}

void RoomTaskListView::Hide() {
    DialogUtil::FadeOutAndHide(this);
}

void RoomTaskListView::ShowRewardsTooltip() {
    if (!_rewardTooltip) {
        return;
    }
    _rewardTooltip->Show();
    // Subscribed only once the tooltip is shown, so that the next touch to begin, wherever it
    // lands, closes it.
    TouchInput::TouchBegin() += Bind(this, &RoomTaskListView::HideRewardsTooltipOnTouch);
}

void RoomTaskListView::HideRewardsTooltipOnTouch(const TouchEventData& /*touch*/) {
    // Taken off at the first touch, so later touches do not come here until the tooltip is shown
    // again.
    TouchInput::TouchBegin() -= Bind(this, &RoomTaskListView::HideRewardsTooltipOnTouch);
    HideRewardsTooltip();
}

void RoomTaskListView::HideRewardsTooltip() {
    if (_rewardTooltip) {
        _rewardTooltip->Hide();
    }
}

void RoomTaskItemView::TrimObjectPool() {
    // Rows are pooled under this same name, which the list returns from GetViewControllerPoolKey.
    // A change to one must be made to both.
    ObjectPoolFactory::GetObjectPool()->Trim(RoomTaskListView::kRowPrefabName, 0);
}

void RoomTaskItemView::Configure(const TaskItemData* data, const Ref<RoomTaskListView>& parentView) {
    _parentView = parentView;
    // Set before the check, so that a reused row given null data holds 0 and not the id of its
    // former task.
    _cellId = data ? data->cellId : 0;
    if (!data || data->cellId <= 0) {
        Log::Error("RoomTaskItemView: cellId must be greater than 0");
        return;
    }
    SetTextIfNotNull(_titleText, data->title);
    LoadSprite(_iconImage, data->iconSpritePath);
    SetTextIfNotNull(_costText, LocalizationManager::Instance().GetStringForNumber(data->cost));
    LoadSprite(_currencyIcon, data->currencyIconPath);
    // Copied because data points into the list's _pendingTasks, which the next Configure refills,
    // while OnShortTapped needs both values later.
    _cost = data->cost;
    _currencyIconPath = data->currencyIconPath;
    SetActiveIfNotNull(_lockedContainer, data->isLocked);
    SetActiveIfNotNull(_unlockedContainer, !data->isLocked);
    if (_buyButton) {
        _buyButton->SetInteractable(!data->isLocked && !data->isCompleted && data->canAfford);
        // A row can be configured again for another task. Without this, listeners would add up and
        // one tap would run OnBuyButtonTapped several times.
        _buyButton->onClick.RemoveAllListeners();
        _buyButton->onClick.AddListener(Bind(this, &RoomTaskItemView::OnBuyButtonTapped));
    }
    // Differs from the buy button's condition only in canAfford, so an unlocked, open task has
    // exactly one of the two active, and a locked or completed one has neither.
    SetActiveIfNotNull(_shortButton, !data->isLocked && !data->isCompleted && !data->canAfford);
}

void RoomTaskItemView::OnShortTapped() {
    ToastManager::PresentNeedIcon(_cost, _currencyIconPath);
}

void RoomTaskItemView::OnBuyButtonTapped() {
    if (_parentView) {
        _parentView->Hide();
    }
    const Ref<HomeController> home = HomeController::Instance();
    // A missing home controller also gives a null cell, so the single check below covers both
    // cases and home can be used freely after it.
    const Ref<CellBehaviour> cell = home ? home->RoomCells().GetCellForId(_cellId) : nullptr;
    if (!cell) {
        Log::Error("RoomTaskListView: CellBehaviour not found for id {0}", _cellId);
        return;
    }
    home->HUDControl().HideHUD();
    home->RoomCells().HideAllCTA();
    HomeCamera& camera = home->GetHomeCameraRig();
    // A camera that is already moving would refuse the focus, and the cell would never be offered; it is offered at
    // once instead.
    if (UniversalCameraController::IsPortraitReady() && TouchInput::TouchCount() < kPinchTouches &&
        !camera.IsAnimating()) {
        // Reached with no finger or one on the screen; two already count as a pinch. The lambda
        // holds its own reference to the cell and uses nothing of this row, which may show another
        // task by the time the focus is done.
        camera.SmartFocusCTA(cell, [cell] { RunTapAction(cell); });
    } else {
        RunTapAction(cell);
    }
}

void RoomTaskListButton::Refresh(int completed, int total, int badgeCount) {
    if (_progressSlider) {
        _progressSlider->SetValueWithoutNotify(Progress(completed, total));
    }
    SetTextIfNotNull(_progressText, Count(completed, total));
    SetActiveIfNotNull(_notificationBadgeContainer, badgeCount > 0);
    if (_notificationBadgeText) {
        // The text is switched on its own object, so it disappears at 0 whether or not it sits
        // inside the badge container.
        _notificationBadgeText->GetGameObject()->SetActive(badgeCount > 0);
        _notificationBadgeText->SetText(std::to_string(badgeCount));
    }
}

void RoomTaskListButton::OnPressed() {
    // The HUD's own handler, which opens the list only while nothing else is being presented.
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        // With a home HUD the press ends here even if its handler opens nothing; falling through
        // to Present would bypass that handler's condition.
        hud->Buttons().OnRoomTaskListButtonPressed();
        return;
    }
    RoomTaskListView::Present();
}

DESCRIBE(RoomTaskListView) {
    OPTIONAL_FIELD(_dialog);
    FIELD(_itemViewBoundingContainer);
    FIELD(_itemViewLayoutContainer);
    FIELD(_itemViewPrefabRect);
    FIELD(_allCompleted);
    FIELD(_coinsText);
    OPTIONAL_FIELD(_balanceIcon);
    FIELD(_progressSlider);
    FIELD(_progressText);
    OPTIONAL_FIELD(_rewardTooltip);
    OPTIONAL_FIELD(_buyAllButtonContainer);
    HANDLER(ShowRewardsTooltip);
    HANDLER(HideRewardsTooltip);
}

// OnBuyButtonTapped is not listed as a handler because Configure adds it to the button itself.
DESCRIBE(RoomTaskItemView) {
    FIELD(_titleText);
    FIELD(_iconImage);
    FIELD(_costText);
    FIELD(_currencyIcon);
    FIELD(_lockedContainer);
    FIELD(_unlockedContainer);
    FIELD(_buyButton);
    OPTIONAL_FIELD(_shortButton);
    HANDLER(OnShortTapped);
}

DESCRIBE(RoomTaskListButton) {
    FIELD(_progressSlider);
    FIELD(_progressText);
    FIELD(_notificationBadgeContainer);
    OPTIONAL_FIELD(_notificationBadgeText);
    HANDLER(OnPressed);
}

} // namespace velmora
