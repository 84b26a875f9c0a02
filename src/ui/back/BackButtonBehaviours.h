#pragma once

#include "engine/scene/BoundEvent.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/views/ViewEvents.h"

// The components through which a view takes the back key.

namespace velmora {

/// Swallows the key from its first frame for as long as it exists.
class AndroidBackNoOpBehavior : public Component {
    DESCRIBED(AndroidBackNoOpBehavior, Component)

    virtual void Invoke() {}
    void Start() override { AndroidBackButtonManager::Push(Bind(this, &AndroidBackNoOpBehavior::Invoke)); }
};

class AndroidBackDeselectBehaviour : public AndroidBackNoOpBehavior {
    DESCRIBED(AndroidBackDeselectBehaviour, AndroidBackNoOpBehavior)
};

/// Makes the key click the button on its object.
class AndroidBackButton : public AndroidBackNoOpBehavior {
    DESCRIBED(AndroidBackButton, AndroidBackNoOpBehavior)

    void Invoke() override;
};

/// Has the key from the moment its view begins to show until it is dismissed. A press during the show waits for its
/// end.
class ViewBackBehaviour : public Component,
                          public IViewShowBeginSubscriber,
                          public IViewShowEndSubscriber,
                          public IViewDismissSubscriber {
    DESCRIBED(ViewBackBehaviour, Component)
public:
    virtual void OnBackButtonPressed();

    void OnViewShowBegin(Ref<GameObject> view) override;
    void OnViewShowEnd(Ref<GameObject> view) override;
    void OnViewDismiss(Ref<GameObject> view) override;

protected:
    virtual void Act() = 0;

    bool _canPress = false;

private:
    void Awake() override;
    Action<> Handler() { return Bind(this, &ViewBackBehaviour::OnBackButtonPressed); }

    bool _delayedClose = false;
};

/// Hides its view, once.
class AndroidBackDefaultHideBehavior : public ViewBackBehaviour {
    DESCRIBED(AndroidBackDefaultHideBehavior, ViewBackBehaviour)

    void Act() override;
};

/// Raises an event of the template.
class AndroidBackButtonCallbackEventBehaviour : public ViewBackBehaviour {
    DESCRIBED(AndroidBackButtonCallbackEventBehaviour, ViewBackBehaviour)

    void Act() override { _event.Invoke(); }

    BoundEvent<> _event;
};

/// Runs a callback of the code's, or nothing. It shares the buttons' pause between presses.
class AndroidBackButtonCallbackBehaviour : public ViewBackBehaviour {
    DESCRIBED(AndroidBackButtonCallbackBehaviour, ViewBackBehaviour)
public:
    /// Gives a view the key before it is shown: for its handler, or to hide it unless another part is a handler.
    static void Wire(const Ref<GameObject>& view, const Ref<IAndroidBackButtonCallbackHandler>& handler);

    void SetCallback(Action<> callback) { _callback = std::move(callback); }
    void OnBackButtonPressed() override;

private:
    void Act() override { _callback.InvokeIfSet(); }

    Action<> _callback;
};

} // namespace velmora
