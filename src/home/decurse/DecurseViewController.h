#pragma once

#include "home/decurse/ICursedObject.h"
#include "ui/views/ViewEvents.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

class CellBehaviour;
class FollowTransformUIObject;
class SingleDragActionView;
class ViewRole;

/// One opening of the drag dialog of a cell that the player has not bought: it picks the dialog for where the cell's
/// icon is on the screen, keeps it beside the cell and turns a drop on the target, or on the cell, into the purchase.
class DecurseViewController : public Object, public IViewShowEndSubscriber, public IViewDismissSubscriber {
public:
    DecurseViewController();

    void Configure(const Ref<ICursedObject>& cursed, const Ref<Transform>& target, bool showDIYColor,
                   bool showSeasonPassColor);
    void Present();
    void ShowView();
    void DebugShowView() { ShowView(); }
    void Refresh();
    void FocusUI();
    void Dismiss();
    /// False for the first cell's dialog until that cell is bought: the drag it asks for is the player's first lesson.
    bool MayBeDismissed() const;
    /// The home calls it whenever it lets the dialog go or replaces it.
    void Cleanup();
    std::string GetPrefab() const;

    void OnViewShowEnd(Ref<GameObject> view) override;
    void OnViewDismiss(Ref<GameObject> view) override;

    void HandlePointerDown(PointerEventData& event);
    void HandleDragBegin(PointerEventData& event);
    void HandleDragUpdated(PointerEventData& event);
    void HandleDragEnded(PointerEventData& event);
    void HandlePointerUp(PointerEventData& event);

    bool ShouldShowTooltip() const { return true; }
    void ShowTooltip(const Ref<GameObject>&) {}
    void RefreshContainerViews(const Ref<GameObject>&) {}

    const Ref<ICursedObject>& Cursed() const { return _cursed; }
    Ref<CellBehaviour> Cell() const;
    const Ref<SingleDragActionView>& View() const { return _view; }
    bool TargetAcquired() const { return _targetAcquired; }

private:
    Action<> ShowStep() { return BindOwning(this, &DecurseViewController::ShowView); }
    void OnViewReady(Ref<GameObject> view);
    bool OverTarget(const PointerEventData& event) const;
    void ExitFocusIfCustomSpot(bool onlyCompleted) const;

    Ref<SingleDragActionView> _view;
    Ref<ViewRole> _reusableView;
    ViewLoadRequest _viewLoadRequest;
    Ref<ICursedObject> _cursed;
    Ref<Transform> _targetTransform;
    bool _showDIYColor = false;
    bool _showSeasonPassColor = false;
    Ref<FollowTransformUIObject> _followComponent;
    bool _targetAcquired = false;
};

} // namespace velmora
