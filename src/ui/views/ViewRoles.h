#pragma once

#include "ui/views/ViewShowHideHelper.h"

namespace velmora {

class ViewManager;

/// The component on a view's root that says what kind of view it is, and so what becomes of it once it has hidden. Its
/// subscribers hear of the dismissal first.
class ViewRole : public Component, public IViewHideEndSubscriber {
    DESCRIBED(ViewRole, Component)
public:
    virtual void Show() { ShowHideHelper()->DoShowView(); }
    virtual void Hide();
    void SubscribeToViewEvents(const Ptr<IViewEventSubscriber>& subscriber) { ShowHideHelper()->Subscribe(subscriber); }
    void UnsubscribeToViewEvents(const Ptr<IViewEventSubscriber>& subscriber) {
        ShowHideHelper()->Unsubscribe(subscriber);
    }
    /// Added on first use.
    Ref<ViewShowHideHelper> ShowHideHelper();
    Ref<ViewManager> ParentViewManager();

    void OnViewHideEnd(Ref<GameObject> view) override;

protected:
    enum class AfterHiding { Keep, Destroy, Store };

    virtual AfterHiding WhatFollowsHiding() const = 0;
    void Awake() override { SubscribeToViewEvents(this); }

private:
    Ref<ViewShowHideHelper> _viewShowHideHelper;
};

/// A full-screen view at the bottom of its manager. One is current at a time.
class RootView : public ViewRole {
    DESCRIBED(RootView, ViewRole)
public:
    /// Shows this root in the place of the current one, which hides.
    void ReplaceRoot();
    void MoveAboveRoot(const Ref<GameObject>& viewToMove);

    bool destroyAfterHiding = true;

protected:
    AfterHiding WhatFollowsHiding() const override {
        return destroyAfterHiding ? AfterHiding::Destroy : AfterHiding::Keep;
    }
};

class ReusableRootView : public RootView {
    DESCRIBED(ReusableRootView, RootView)

    AfterHiding WhatFollowsHiding() const override { return AfterHiding::Store; }
};

/// Goes into its manager's pool when it has hidden.
class ReusableView : public ViewRole {
    DESCRIBED(ReusableView, ViewRole)

    AfterHiding WhatFollowsHiding() const override { return AfterHiding::Store; }
};

/// Stays above its siblings.
class TopMostView : public Component {
    DESCRIBED(TopMostView, Component)

    void Update() override;
};

/// Keeps one view, and destroys any other that it is given meanwhile.
class UniqueChildViewHolder : public Component {
    DESCRIBED(UniqueChildViewHolder, Component)
public:
    Ref<GameObject> UniqueView() const { return _uniqueView; }
    void UpdateUniqueView(const Ref<GameObject>& uniqueView);

private:
    Ref<GameObject> _uniqueView;
};

} // namespace velmora
