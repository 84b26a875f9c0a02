#pragma once

#include "hud/tasks/RoomTaskListModel.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/ScrollableViewControllerCollection.h"

namespace velmora {

class Button;
class Dialog;
class FontController;
class Image;
class RewardTooltipView;
class RoomTaskItemView;
class Slider;
struct TouchEventData;

/// The dialog of the room's next tasks: what each costs, the player's coins, the room's progress and its rewards.
class RoomTaskListView
    : public Component,
      public IScrollableViewControllerCollectionDelegate<BasicScrollableItemViewController<RoomTaskItemView>> {
    DESCRIBED(RoomTaskListView, Component)
public:
    using RowController = BasicScrollableItemViewController<RoomTaskItemView>;
    static constexpr char kPrefabName[] = "app/dialogs/RoomTaskListDialog_Portrait";
    static constexpr char kRowPrefabName[] = "app/dialogs/RoomTaskListItemView_Portrait";
    static constexpr int kRowPoolLimit = 5;

    static void Present();

    void Configure();
    void OnViewDismiss();
    void Hide();
    void ShowRewardsTooltip();
    void HideRewardsTooltip();
    const RoomTaskListViewModel& Model() const { return _model; }

    int PoolCount() const override { return static_cast<int>(_pendingTasks.size()); }
    Ptr<RowController> MakeViewController(int index) override;
    std::string GetViewControllerPoolKey(int /*index*/) const override { return kRowPrefabName; }
    LayoutElementConfig GetViewLayoutConfig(int index) const override;

private:
    void OnDestroy() override;
    void HideRewardsTooltipOnTouch(const TouchEventData& touch);
    /// Makes the well of tasks as tall as its rows, up to the rows that it shows at once, so that no empty band
    /// stands under one or two open tasks.
    void FitTasksToRows();

    Ref<Dialog> _dialog;
    Ref<RectTransform> _itemViewBoundingContainer;
    Ref<RectTransform> _itemViewLayoutContainer;
    Ref<RectTransform> _itemViewPrefabRect;
    Ref<GameObject> _allCompleted;
    Ref<FontController> _coinsText;
    Ref<Image> _balanceIcon;
    Ref<Slider> _progressSlider;
    Ref<FontController> _progressText;
    Ref<RewardTooltipView> _rewardTooltip;
    Ref<GameObject> _buyAllButtonContainer;

    Ptr<ScrollableViewControllerCollection<RowController>> _scrollableItemViewControllerCollection;
    RoomTaskListViewModel _model;
    /// The well's height in the template: room for the most rows shown at once, or for the note that all are done.
    float _tasksRestingHeight = 0;
    std::vector<TaskItemData> _pendingTasks;
};

/// One task of the room task list, with its buy button, which takes the player to the cell.
class RoomTaskItemView : public Component {
    DESCRIBED(RoomTaskItemView, Component)
public:
    static void TrimObjectPool();

    void Configure(const TaskItemData* data, const Ref<RoomTaskListView>& parentView);
    void OnBuyButtonTapped();
    /// A task that the player cannot pay for says what it costs, as the cell's own dialog does.
    void OnShortTapped();
    int64_t CellId() const { return _cellId; }

private:
    Ref<FontController> _titleText;
    Ref<Image> _iconImage;
    Ref<FontController> _costText;
    Ref<Image> _currencyIcon;
    Ref<GameObject> _lockedContainer;
    Ref<GameObject> _unlockedContainer;
    Ref<Button> _buyButton;
    /// Over the buy button while the task cannot be paid for, which takes no taps then.
    Ref<GameObject> _shortButton;
    int64_t _cellId = 0;
    int _cost = 0;
    std::string _currencyIconPath;
    Ref<RoomTaskListView> _parentView;
};

/// The HUD's button of the task list: the room's progress and the count of tasks that can be paid for now.
class RoomTaskListButton : public Component {
    DESCRIBED(RoomTaskListButton, Component)
public:
    void Refresh(int completed, int total, int badgeCount);
    /// Opens the task list.
    void OnPressed();

private:
    Ref<Slider> _progressSlider;
    Ref<FontController> _progressText;
    Ref<GameObject> _notificationBadgeContainer;
    Ref<FontController> _notificationBadgeText;
};

} // namespace velmora
