/*
 * Fills a view from its controller, plays the tween once and has the end of the tween dismiss the
 * view. Dismissal is passed to the controller, which hides the view it was given.
 */
#include "ui/text/floating/FloatingTextView.h"

#include "engine/canvas/Image.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

void FloatingTextView::DismissAll() {
    // A view with no controller, such as one stored in the pool, ignores the call.
    for (const Ref<FloatingTextView>& view : FindObjectsOfType<FloatingTextView>()) {
        view->Dismiss();
    }
}

void FloatingTextView::Configure(const Ptr<IFloatingTextViewController>& controller) {
    _controller = controller;
    _floatingText->SetText(controller->GetText());
    if (controller->GetImage()) {
        LoadSprite(_floatingCurrencyImage, *controller->GetImage());
    }
    _tweenController->PlayOneShot(Bind(this, &FloatingTextView::Dismiss));
}

void FloatingTextView::Dismiss() {
    // A copy, since storing the view lets go of the controller.
    if (const Ptr<IFloatingTextViewController> controller = _controller) {
        controller->DismissFloatingText();
    }
}

DESCRIBE(FloatingTextView) {
    FIELD(_floatingText);
    OPTIONAL_FIELD(_floatingCurrencyImage);
    FIELD(_tweenController);
    HANDLER(Dismiss);
}

} // namespace velmora
