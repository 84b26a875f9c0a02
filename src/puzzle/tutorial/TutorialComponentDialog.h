#pragma once

#include "puzzle/tutorial/TutorialComponent.h"
#include "ui/views/ViewEvents.h"

namespace velmora {

class Button;
class FontController;
class Popup;

/// A short text by the board, with an okay button when the step waits for it. The end of its hiding closes a
/// dialog step.
class TutorialComponentDialog : public TutorialComponent, public IViewHideEndSubscriber, public IViewDismissSubscriber {
    DESCRIBED(TutorialComponentDialog, TutorialComponent)

public:
    static constexpr const char* kLocalizedPrefix = "LOCALIZED:";

    TutorialComponentType ComponentType() const override { return TutorialComponentType::Dialog; }
    Ptr<ProtobufMessage> ConvertToMessage() const override;
    void SetupWithMessage(const Ptr<ProtobufMessage>& message) override;
    void OnDeviceOrientationChanged() override;
    void ShowOkayButton(bool shouldShow);
    /// The dialog has come to rest on the screen, neither popping in nor going.
    bool IsShown() const;
    /// Shown, with its okay button: the step waits for the player to close it.
    bool WaitsForOkay() const;
    void OnViewHideEnd(Ref<GameObject> view) override;
    void OnViewDismiss(Ref<GameObject> view) override;

    /// The text that the message asks for.
    static std::string TextOf(const TutorialComponentDialogMessage& message);

    Ptr<TutorialComponentDialogMessage> message;
    Ref<Popup> dialog;
    Ref<FontController> body;
    Ref<Button> okayButton;
    std::string text;
    Vec2 portraitPosition{0};
    Vec2 landscapePosition{0};

protected:
    Ref<GameObject> ViewObject() const override;
    void Update() override;
    void OnDisable() override;

private:
    void OnPopupArrived(Ref<GameObject> popup);
    /// Keeps the dialog on the screen; for a step that teaches cells, also moves it, and shrinks it a little if need
    /// be, so that it hides none of them.
    void KeepTaughtCellsInSight();

    bool _buttonEnabled = false;
    /// The dialog's layout is known from the frame after it arrives or the screen turns.
    bool _placePending = false;
};

} // namespace velmora
