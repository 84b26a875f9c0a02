/*
 * Keeps a manager's underlay below its last dialog that is not leaving. UpdateUnderlay finds or
 * creates the underlay, Place decides whether it shows, and MoveUnder fits its position, sorting
 * and strength to the dialog. Taps on it come to OnTap, which hands them to the last dialog of the
 * main manager.
 */
#include "ui/dialogs/DialogUnderlay.h"

#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

constexpr const char* kUnderlayName = "puzzle_ui/Dialog Underlay";
constexpr float kRecheckDelay = 0.5f;

bool IsLeaving(const Ref<Dialog>& dialog) {
    return dialog->DialogViewState() >= ViewState::ViewStateHiding;
}

} // namespace

void DialogUnderlay::UpdateUnderlay(const Ref<ViewManager>& viewManager) {
    if (!viewManager) {
        return;
    }
    // One that is still on its way to the callback is found here too, so there is never a second.
    if (const Ref<GameObject> underlay = viewManager->GetChildInstance(kUnderlayName)) {
        underlay->GetComponent<DialogUnderlay>()->Place(*viewManager);
        return;
    }
    ViewManagerExtensions::Create<DialogUnderlay>(
        viewManager, kUnderlayName, [viewManager](Ref<DialogUnderlay> underlay) { underlay->Place(*viewManager); });
}

void DialogUnderlay::RecheckLater() {
    // The manager is taken now and used after the delay. If there is none, UpdateUnderlay returns
    // at once.
    const Ref<ViewManager> main = ViewManager::Main();
    CoroutineHelper::DoAfterDelay(kRecheckDelay, [main](bool) { UpdateUnderlay(main); });
}

void DialogUnderlay::HideImmediately() {
    const Ref<ViewManager> main = ViewManager::Main();
    if (const Ref<GameObject> underlay = main ? main->GetChildInstance(kUnderlayName) : nullptr) {
        // Switches the object off directly, without the ViewShowHideHelper that Place would use.
        underlay->SetActive(false);
    }
}

void DialogUnderlay::Awake() {
    // MoveUnder overwrites the image's colour, so the template's alpha is kept for dialogs without
    // a DialogUnderlayHelper.
    _defaultGrayImageAlpha = _grayImage->Alpha();
}

void DialogUnderlay::Place(ViewManager& viewManager) {
    std::vector<Ref<Dialog>> dialogs = viewManager.GetViewComponents<Dialog>();
    // Leaving dialogs must go before the count. With A below and B hiding, one is left: the
    // dimming moves under A, or hides if _shouldUnderlayBottomDialog is false, since that takes
    // two.
    std::erase_if(dialogs, IsLeaving);
    const Ref<ViewShowHideHelper> helper = GetComponent<ViewShowHideHelper>();
    if (dialogs.size() >= (_shouldUnderlayBottomDialog ? 1 : 2)) {
        // Moved before it is shown, so it does not come up over the dialog.
        MoveUnder(viewManager, *dialogs.back());
        helper ? helper->DoShowView() : viewManager.AttachView(GetGameObject());
    } else if (IsActiveAndEnabled()) {
        helper ? helper->DoHideView() : viewManager.DetachView(GetGameObject());
    }
}

void DialogUnderlay::MoveUnder(ViewManager& viewManager, const Dialog& dialog) {
    viewManager.MoveBelowView(GetGameObject(), dialog.GetGameObject());
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        const Ref<Canvas> above = dialog.GetComponent<Canvas>();
        const bool sortsItself = above && above->OverridesSorting();
        // All three sorting values are set each time, because the same underlay passes from dialog
        // to dialog. Under a canvas that overrides sorting with order 10 it gets 9 in the same
        // layer; otherwise it returns to the default layer and 0.
        canvas->SetOverridesSorting(sortsItself);
        canvas->SetSortingLayer(sortsItself ? above->GetSortingLayer() : SortingLayer::Default);
        canvas->SetSortingOrder(sortsItself ? above->SortingOrder() - 1 : 0);
    }
    const Ref<DialogUnderlayHelper> own = dialog.GetComponent<DialogUnderlayHelper>();
    _grayImage->SetColor(Color::Black().WithAlpha(own ? own->DialogUnderlayAlpha : _defaultGrayImageAlpha));
}

void DialogUnderlay::OnTap() {
    // Unlike in Place, leaving dialogs stay in this list, so a tap while the top one hides is
    // swallowed and does not reach the dialog beneath.
    const std::vector<Ref<Dialog>> dialogs = ViewManager::Main()->GetViewComponents<Dialog>();
    if (dialogs.empty()) {
        // A tap with no dialog left means that the dimming has outstayed it, and the recheck hides
        // it.
        RecheckLater();
    } else if (IsLeaving(dialogs.back())) {
        return;
    } else if (const auto outside = dialogs.back()->GetComponent<IOutsideTouchCallbackHandler>()) {
        // A handler for outside touches takes precedence over the back key's. With neither on the
        // dialog's root, the tap does nothing.
        outside->OnOutsideTouch();
    } else if (const auto back = dialogs.back()->GetComponent<IAndroidBackButtonCallbackHandler>()) {
        back->Invoke();
    }
}

DESCRIBE(DialogUnderlay) {
    FIELD(_grayImage);
    FIELD(_shouldUnderlayBottomDialog);
    HANDLER(OnTap);
}

DESCRIBE(DialogUnderlayHelper) {
    FIELD(DialogUnderlayAlpha);
}

} // namespace velmora
