#pragma once

#include "engine/scene/GameObject.h"

// The five moments in a view's life. A subscriber implements those that it wants, and gets the view's root object.

namespace velmora {

class IViewEventSubscriber : public Interface {};

class IViewShowBeginSubscriber : public virtual IViewEventSubscriber {
public:
    virtual void OnViewShowBegin(Ref<GameObject> view) = 0;
};

class IViewShowEndSubscriber : public virtual IViewEventSubscriber {
public:
    virtual void OnViewShowEnd(Ref<GameObject> view) = 0;
};

class IViewHideBeginSubscriber : public virtual IViewEventSubscriber {
public:
    virtual void OnViewHideBegin(Ref<GameObject> view) = 0;
};

class IViewHideEndSubscriber : public virtual IViewEventSubscriber {
public:
    virtual void OnViewHideEnd(Ref<GameObject> view) = 0;
};

class IViewDismissSubscriber : public virtual IViewEventSubscriber {
public:
    virtual void OnViewDismiss(Ref<GameObject> view) = 0;
};

/// Animates the showing and hiding of the view on its object, and says when each is over.
class IViewShowHideDelegate : public Interface {
public:
    virtual void AddOnViewDelegateShowComplete(Action<> callback) = 0;
    virtual void AddOnViewDelegateHideComplete(Action<> callback) = 0;
    virtual void BeginViewDelegateShow() = 0;
    virtual void BeginViewDelegateHide(bool cleanupShow) = 0;
};

} // namespace velmora
