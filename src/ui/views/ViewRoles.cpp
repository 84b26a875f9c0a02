/*
 * Decides what happens to a view after hiding, and how root views take each other's place. A role
 * subscribes itself to its helper in Awake; the helper later calls OnViewHideEnd, which dismisses
 * the view and then keeps, stores or destroys it as the subclass chooses.
 */
#include "ui/views/ViewRoles.h"

#include "core/extensions/GameObjectExtensions.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

void ViewRole::Hide() {
    if (!IsDestroyed() && ShowHideHelper()->CurrentState() != ViewState::ViewStateDismissed) {
        ShowHideHelper()->DoHideView();
    }
}

Ref<ViewManager> ViewRole::ParentViewManager() {
    return ShowHideHelper()->ParentViewManager();
}

Ref<ViewShowHideHelper> ViewRole::ShowHideHelper() {
    if (!_viewShowHideHelper) {
        _viewShowHideHelper = GetOrAddComponent<ViewShowHideHelper>(GetGameObject());
    }
    return _viewShowHideHelper;
}

void ViewRole::OnViewHideEnd(Ref<GameObject> view) {
    // The manager is looked up before the dismissal, because subscribers run inside ViewDismiss.
    // Dismissing before Destroy also means that the helper's OnDestroy finds the state already
    // dismissed and does not announce it twice.
    const Ref<ViewManager> manager = ParentViewManager();
    ShowHideHelper()->ViewDismiss();
    if (!view || !manager) {
        return;
    }
    if (WhatFollowsHiding() == AfterHiding::Store) {
        ViewManagerExtensions::StoreForReuse(manager, view, view->Name());
    } else if (WhatFollowsHiding() == AfterHiding::Destroy) {
        manager->UnmanageView(view);
        Destroy(view);
    }
}

void RootView::ReplaceRoot() {
    const Ref<ViewManager> manager = ParentViewManager();
    const Ref<RootView> current = manager ? manager->GetViewComponent<RootView>() : nullptr;
    if (!manager || current == this) {
        return;
    }
    if (current) {
        // The new root is placed relative to the current one before that starts to hide and may
        // leave the manager.
        current->MoveAboveRoot(GetGameObject());
        current->Hide();
    } else {
        manager->MoveToBottom(GetGameObject());
    }
    Show();
}

void RootView::MoveAboveRoot(const Ref<GameObject>& viewToMove) {
    if (const Ref<ViewManager> manager = ParentViewManager()) {
        manager->MoveAboveView(viewToMove, GetGameObject());
    }
}

void TopMostView::Update() {
    // Checked each frame, since a sibling added later would land on top; a view that is already
    // last, or has no parent, is left alone.
    if (GetGameObject()->ParentObject() && GetGameObject()->ParentObject()->ChildObjects().back() != GetGameObject()) {
        GetTransform()->SetAsLastSibling();
    }
}

void UniqueChildViewHolder::UpdateUniqueView(const Ref<GameObject>& uniqueView) {
    if (_uniqueView) {
        Destroy(uniqueView);
    } else {
        _uniqueView = uniqueView;
    }
}

DESCRIBE(ViewRole) {
    HANDLER(Show);
    HANDLER(Hide);
}

DESCRIBE(RootView) {
    FIELD(destroyAfterHiding);
}

DESCRIBE(ReusableRootView) {}

DESCRIBE(ReusableView) {}

DESCRIBE(TopMostView) {}

DESCRIBE(UniqueChildViewHolder) {}

} // namespace velmora
