/*
 * Opens the team chest's explanation as a dialog and hands the caller's callback on to its third
 * argument, where an unset callback is simply skipped.
 */
#include "teams/ftue/TeamChestInfoView.h"

#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

void TeamChestInfoView::Present(Action<> dismissed) {
    BasicDialogViewController<TeamChestInfoView>::Present(
        kTemplatePath, {}, [dismissed](Ref<TeamChestInfoView>) { dismissed.InvokeIfSet(); });
}

void TeamChestInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamChestInfoView) {
    HANDLER(HideDialog);
}

} // namespace velmora
