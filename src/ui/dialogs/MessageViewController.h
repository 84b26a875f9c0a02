#pragma once

#include "core/interfaces/IConfigurable.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class Button;
class FontController;
class Image;

/// What a message says and does. The texts are already in the player's language; an empty one keeps the template's.
struct MessageOptions {
    std::string header;
    std::string message;
    std::string prefabName = "app/Dialogs/MessageDialog";
    std::string positiveButtonText;
    std::string negativeButtonText;
    Action<> confirmPositive;
    Action<> confirmNegative;
    bool showCloseButton = false;
    /// Makes the back key press the close button, the negative one or, failing both, the positive one.
    bool autoAssignAndroidBackButton = true;
    std::string imagePath;
};

/// The dialog for notices and questions.
///
///     MessageViewController::Present({.header = title, .message = text, .positiveButtonText = ok});
class MessageViewController : public PresentedViewController {
public:
    static Ptr<MessageViewController> Present(MessageOptions options);
    static void Present(const Ptr<MessageViewController>& controller);

    explicit MessageViewController(MessageOptions options);

    const MessageOptions& Options() const { return _options; }
    bool Loading() const { return IsLoading(); }
    void SetPostDismissCallback(Action<> callback) { _postDismiss = std::move(callback); }
    void ConfirmPositive() const { _options.confirmPositive.InvokeIfSet(); }
    void ConfirmNegative() const { _options.confirmNegative.InvokeIfSet(); }
    /// Also calls off a view that is still loading.
    void Dismiss();

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override;

    MessageOptions _options;
    Action<> _postDismiss;
};

/// Every part is optional. The template's own bindings close the dialog.
class MessageView : public Component, public IConfigurable<Ptr<MessageViewController>> {
    DESCRIBED(MessageView, Component)
public:
    void Configure(Ptr<MessageViewController> controller) override;
    void ConfirmPositiveButtonPressed();
    void ConfirmNegativeButtonPressed();

private:
    void AssignBackButton();

    Ptr<MessageViewController> _controller;
    Ref<FontController> _headerText;
    Ref<FontController> _messageText;
    Ref<Image> _image;
    Ref<FontController> _positiveButtonText;
    Ref<FontController> _negativeButtonText;
    Ref<Button> _closeButton;
    Ref<Button> _positiveButton;
    Ref<Button> _negativeButton;
    /// Lets one template serve notices and questions: the image and the negative button show only when they are used.
    bool _hideUnusedParts = false;
};

} // namespace velmora
