#pragma once

#include "core/events/Singleton.h"

namespace velmora {

/// Gives the back key to whoever asked for it last. A handler whose target has gone no longer counts.
class AndroidBackButtonManager : public Singleton<AndroidBackButtonManager> {
    DESCRIBED(AndroidBackButtonManager, Component)
public:
    static void Push(Action<> handler);
    /// For a screen that comes in under views which are already up: its handler goes beneath those that `isOver`
    /// picks out, which keep their order.
    static void PushBeneath(Action<> handler, const std::function<bool(const Action<>&)>& isOver);
    /// Takes out the latest equal handler. It never makes a manager, so it is safe during a teardown.
    static void Remove(const Action<>& handler);

    void TriggerLatestBackButtonAction();
    std::string ToString() const;

    bool backButtonEnabled = true;

private:
    void Update() override;

    std::vector<Action<>> _androidBackButtonPressedStack;
};

/// A view that deals with the back key itself, in place of being hidden by it.
class IAndroidBackButtonCallbackHandler : public Interface {
public:
    virtual void Invoke() = 0;
};

} // namespace velmora
