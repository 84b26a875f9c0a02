/*
 * Holds the two answers handed over when the dialog is presented, and runs the one that matches
 * the handler called before fading the dialog out. An answer that was not set is skipped, and the
 * dialog still closes.
 */
#include "profile/dialog/ProfileConfirmationView.h"

#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

void ProfileConfirmationView::Present(Action<> onDiscard, Action<> onConfirm) {
    BasicDialogViewController<ProfileConfirmationView>::Present(
        kTemplatePath, [onDiscard, onConfirm](Ref<ProfileConfirmationView> view) {
            view->_onDiscard = onDiscard;
            view->_onConfirm = onConfirm;
        });
}

void ProfileConfirmationView::Discard() {
    _onDiscard.InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
}

void ProfileConfirmationView::Confirm() {
    _onConfirm.InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(ProfileConfirmationView) {
    HANDLER(Discard);
    HANDLER(Confirm);
}

} // namespace velmora
