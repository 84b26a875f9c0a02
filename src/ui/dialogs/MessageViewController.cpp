/*
 * Shows a message dialog from a MessageOptions. Present pushes the controller's entry, the base
 * class loads the template and calls Configure, and MessageView puts the options into whichever
 * parts the template has. Button presses travel back from the view through the controller to the
 * callbacks in the options. The post-dismiss callback runs separately, once the view has gone.
 */
#include "ui/dialogs/MessageViewController.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/LocalizableText.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// With no new text the localization key is left alone too, so the template's own word goes on
// following the language.
void Relabel(const Ref<FontController>& label, const std::string& text) {
    if (!label || text.empty()) {
        return;
    }
    // Otherwise a change of language would bring the template's word back.
    if (const Ref<LocalizableText> localized = label->GetComponent<LocalizableText>()) {
        localized->SetLocalizationKey("");
    }
    label->SetText(text);
}

// Asks for the button's own switch and not its parents', so the answer holds even while the view
// around it is inactive.
bool IsShown(const Ref<Button>& button) {
    return button && button->GetGameObject()->ActiveSelf();
}

} // namespace

Ptr<MessageViewController> MessageViewController::Present(MessageOptions options) {
    const auto controller = New<MessageViewController>(std::move(options));
    Present(controller);
    return controller;
}

void MessageViewController::Present(const Ptr<MessageViewController>& controller) {
    Log::Info("MessageViewController.Present(" + controller->_prefabName + ")");
    // Presenting a controller again while its view loads adds no second entry. Loading() is false
    // before ShowView has run and again once the view exists.
    if (!controller->Loading()) {
        ViewPresentationManager::Instance().Push(controller->ShowStep());
    }
}

// The base is initialised before _options, so it copies the name before the options are moved
// from.
MessageViewController::MessageViewController(MessageOptions options)
    : PresentedViewController(options.prefabName), _options(std::move(options)) {}

void MessageViewController::Dismiss() {
    // During a load there is no view yet, and the base method would do nothing. CancelLoad does
    // not itself call OnDismissed, which belongs to a view that was there.
    IsLoading() ? CancelLoad() : PresentedViewController::Dismiss();
}

void MessageViewController::Configure(const Ref<GameObject>& root) {
    // The MessageView has to sit on the template's root, as children are not searched.
    root->GetComponent<MessageView>()->Configure(this);
    GetOrAddComponent<AndroidBackDefaultHideBehavior>(root);
}

void MessageViewController::OnDismissed() {
    // The callback is taken out before it runs, so it runs once at most and may set a new one.
    std::exchange(_postDismiss, {}).InvokeIfSet();
}

void MessageViewController::OnFailed() {
    detail::ReportMissingView(false, _prefabName);
}

void MessageView::Configure(Ptr<MessageViewController> controller) {
    _controller = controller;
    // This refers into the controller, which _controller keeps alive.
    const MessageOptions& options = controller->Options();
    Relabel(_headerText, options.header);
    Relabel(_messageText, options.message);
    Relabel(_positiveButtonText, options.positiveButtonText);
    Relabel(_negativeButtonText, options.negativeButtonText);
    if (!options.imagePath.empty()) {
        LoadSprite(_image, options.imagePath);
    }
    // The close button follows its option in every template, while the image and the negative
    // button are only switched when _hideUnusedParts is set.
    SetObjectActiveIfNotNull(_closeButton, options.showCloseButton);
    if (_hideUnusedParts) {
        SetObjectActiveIfNotNull(_image, !options.imagePath.empty());
        SetObjectActiveIfNotNull(_negativeButton, !options.negativeButtonText.empty());
    }
    if (options.autoAssignAndroidBackButton) {
        // Has to come after the switching above, since the choice depends on which buttons are
        // still active.
        AssignBackButton();
    }
}

void MessageView::AssignBackButton() {
    // The negative button goes first, then the close button. With _hideUnusedParts set, no
    // negative text and no close button, both are inactive and the positive one is taken, without
    // asking whether it is shown.
    const Ref<Button> button = IsShown(_negativeButton) ? _negativeButton
                               : IsShown(_closeButton)  ? _closeButton
                                                        : _positiveButton;
    if (button) {
        GetOrAddComponent<AndroidBackButton>(button->GetGameObject());
    }
}

void MessageView::ConfirmPositiveButtonPressed() {
    // Before Configure there is no controller, and a press does nothing.
    if (_controller) {
        _controller->ConfirmPositive();
    }
}

void MessageView::ConfirmNegativeButtonPressed() {
    if (_controller) {
        _controller->ConfirmNegative();
    }
}

DESCRIBE(MessageView) {
    OPTIONAL_FIELD(_headerText);
    OPTIONAL_FIELD(_messageText);
    OPTIONAL_FIELD(_image);
    OPTIONAL_FIELD(_positiveButtonText);
    OPTIONAL_FIELD(_negativeButtonText);
    OPTIONAL_FIELD(_closeButton);
    OPTIONAL_FIELD(_positiveButton);
    OPTIONAL_FIELD(_negativeButton);
    FIELD(_hideUnusedParts);
    HANDLER(ConfirmPositiveButtonPressed);
    HANDLER(ConfirmNegativeButtonPressed);
}

} // namespace velmora
