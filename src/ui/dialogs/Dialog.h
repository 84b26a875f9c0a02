#pragma once

#include "ui/views/ViewRoles.h"

namespace velmora {

/// A light view that is destroyed when it has hidden, and dims nothing.
class Popup : public ViewRole {
    DESCRIBED(Popup, ViewRole)
public:
    void Show() override;

protected:
    AfterHiding WhatFollowsHiding() const override { return AfterHiding::Destroy; }
};

/// A view that dims what lies under it, and is destroyed when it has hidden.
class Dialog : public ViewRole, public IViewHideBeginSubscriber {
    DESCRIBED(Dialog, ViewRole)
public:
    void Show() override;
    ViewState DialogViewState() { return ShowHideHelper()->CurrentState(); }
    void OnViewHideBegin(Ref<GameObject> view) override;

    /// A dialog with a title and a close button of its own hides the dialogs below it while it stands; a busy dialog,
    /// which is a spinner over the one that waits on it, leaves them in sight.
    bool hidesDialogsBelow = true;

protected:
    AfterHiding WhatFollowsHiding() const override { return AfterHiding::Destroy; }

private:
    void UpdateUnderlay();
};

/// A dialog that goes into its manager's pool instead.
class ReusableDialog : public Dialog {
    DESCRIBED(ReusableDialog, Dialog)

    AfterHiding WhatFollowsHiding() const override { return AfterHiding::Store; }
};

/// A part of a dialog that wants the taps beside it.
class IOutsideTouchCallbackHandler : public Interface {
public:
    virtual void OnOutsideTouch() = 0;
};

/// Hides the dialog or popup whose root carries `view`, fading it as it goes.
namespace DialogUtil {
void FadeOutAndHide(const Ref<Component>& view);
}
namespace PopupUtil = DialogUtil;

} // namespace velmora
