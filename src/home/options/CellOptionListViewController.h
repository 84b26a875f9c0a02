#pragma once

#include "engine/core/Signal.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class CellBehaviour;
class CellOptionListView;

/// One opening of the list in which the player chooses a cell's option and places it: buying the cell when it is not
/// done yet, or swapping its option for free when it is. Every option touched is shown in the room meanwhile.
class CellOptionListViewController : public PresentedViewController {
public:
    static constexpr std::string_view kPrefabName = "home/ui/CellOptionListView";

    /// Raised as the list shows and once it has gone; the cells ignore taps in between.
    static Signal<>& OnCellOptionListViewShow();
    static Signal<>& OnCellOptionListViewHide();

    /// `defaultOption` below 1 selects the placed option, or the first.
    CellOptionListViewController(const Ref<CellBehaviour>& cell, int defaultOption);

    /// Queued once: a second list waits for nothing while one is waiting or shown.
    static void Present(const Ptr<CellOptionListViewController>& controller, bool ignoreCost);

    void Buy();
    /// The back key: nothing while the purchase must be finished.
    void Hide();
    void Hide(bool refreshCells);
    /// The close buttons and the taps beside the list.
    void Exit();
    void ScrollToOption(int optionId);
    void Suspend();
    void Unsuspend();

    const Ref<CellBehaviour>& Cell() const { return _cell; }
    int SelectedOptionID() const { return _selectedOptionID; }
    void SetSelectedOptionID(int optionId);
    bool IgnoreCost() const { return _ignoreCost; }
    bool InSelectionTutorial() const { return _inSelectionTutorial; }
    bool InConfirmTutorial() const { return _inConfirmTutorial; }
    bool ShowMoreOptions() const;
    int AvailableOptionsCount() const;
    int OptionIdForIndex(int index) const;
    int IndexForOption(int optionId) const;
    /// Whether buying places the option for coins, rather than swapping a placed one.
    bool Purchasing() const;

private:
    void BeforeShow() override;
    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override;
    void MoveCameraToCustomSpotIfWanted() const;

    Ref<CellBehaviour> _cell;
    Ref<CellOptionListView> _view;
    int _defaultOption = 0;
    /// With the room artists' controls, the cell whose room they rebuilt to open it again.
    int64_t _debugCellId = 0;
    int _selectedOptionID = 0;
    bool _ignoreCost = false;
    bool _inSelectionTutorial = false;
    bool _inConfirmTutorial = false;
    bool _conversationQueued = false;
    bool _pausedGame = false;
};

} // namespace velmora
