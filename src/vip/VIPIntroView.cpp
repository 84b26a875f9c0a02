/*
 * Shows the VIP introduction and the narrative note, and fades both out on closing. Present hands
 * the new view to a config handler, which picks one of two containers, and the methods listed as
 * handlers at the end are those the layout can call.
 */
#include "vip/VIPIntroView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "hud/HUDButtons.h"
#include "hud/menu/EpisodeViewState.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "vip/VIPTab.h"

namespace velmora {

bool VIPIntroView::Present(Action<Ref<VIPIntroView>> configHandler, Action<Ref<VIPIntroView>> dismissHandler) {
    BasicDialogViewController<VIPIntroView>::Present(kTemplatePath, configHandler, dismissHandler);
    // Constant, so VIPManager's popup check counts the introduction as shown.
    return true;
}

void VIPIntroView::ConfigureForTutorial() {
    SetActiveIfNotNull(_tutorialContainer, true);
    SetActiveIfNotNull(_newContentContainer, false);
}

void VIPIntroView::ConfigureForNewContent() {
    SetActiveIfNotNull(_tutorialContainer, false);
    SetActiveIfNotNull(_newContentContainer, true);
}

void VIPIntroView::EnterNewContentPressed() {
    Close();
    // Without the home's buttons there is no list to open, and the dialog just closes.
    if (HUDButtons* const buttons = HUDButtons::AtHome()) {
        buttons->ShowEpisodeView(0, kVIPTab, false);
    }
}

void VIPIntroView::Close() {
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

void VIPNarrativeIntroView::Close() {
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

DESCRIBE(VIPIntroView) {
    FIELD(_tutorialContainer);
    FIELD(_newContentContainer);
    HANDLER(EnterNewContentPressed);
    HANDLER(Close);
}

DESCRIBE(VIPNarrativeIntroView) {
    HANDLER(Close);
}

} // namespace velmora
