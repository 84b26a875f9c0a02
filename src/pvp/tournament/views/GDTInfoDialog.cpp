/*
 * Presents the tournament's rules and fades them out on the OK button or the back key; the
 * caller's callback, if set, runs on dismissal.
 */
#include "pvp/tournament/views/GDTInfoDialog.h"

#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

void GDTInfoDialog::Present(Action<> onViewDismiss) {
    BasicDialogViewController<GDTInfoDialog>::Present(
        kTemplate, nullptr, [onViewDismiss](Ref<GDTInfoDialog>) { onViewDismiss.InvokeIfSet(); });
}

void GDTInfoDialog::OnOKButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(GDTInfoDialog) {
    HANDLER(OnOKButtonPressed);
}

} // namespace velmora
