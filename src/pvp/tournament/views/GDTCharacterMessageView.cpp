/*
 * Presents the character's dialog with the one of its two messages that fits the player's result,
 * and runs the caller's callback once the dialog is dismissed.
 */
#include "pvp/tournament/views/GDTCharacterMessageView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

void GDTCharacterMessageView::Present(bool demoted, bool eliminated, Action<> dismissCallback) {
    BasicDialogViewController<GDTCharacterMessageView>::Present(
        kTemplate,
        [demoted, eliminated](Ref<GDTCharacterMessageView> view) {
            // Elimination wins: when both flags are set, the demotion message stays hidden, so the
            // two never show together.
            SetActiveIfNotNull(view->_demotedContainer, demoted && !eliminated);
            SetActiveIfNotNull(view->_eliminatedContainer, eliminated);
        },
        [dismissCallback](Ref<GDTCharacterMessageView>) { dismissCallback.InvokeIfSet(); });
}

void GDTCharacterMessageView::OnClosePressed() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(GDTCharacterMessageView) {
    FIELD(_demotedContainer);
    FIELD(_eliminatedContainer);
    HANDLER(OnClosePressed);
}

} // namespace velmora
