#include "puzzle/tutorial/TutorialComponentDialog.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/graphics/Camera.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/tutorial/TutorialAction.h"
#include "puzzle/tutorial/TutorialComponentSpotlight.h"
#include "puzzle/tutorial/TutorialStep.h"
#include "services/device/DeviceUtils.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/FontController.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

constexpr const char* kDialogTemplate = "puzzle_ui/Dialogs/TutorialDialog";
constexpr float kUprightScale = 0.85f;
/// Between the dialog and the screen's edge, in pixels.
constexpr float kScreenMargin = 12;

} // namespace

std::string TutorialComponentDialog::TextOf(const TutorialComponentDialogMessage& message) {
    if (!message.localizationKey.empty()) {
        const std::string localized = Localize(message.localizationKey);
        return localized.empty() ? message.text : localized;
    }
    if (message.text.starts_with(kLocalizedPrefix)) {
        return Localize(std::string_view(message.text).substr(std::string_view(kLocalizedPrefix).size()));
    }
    return message.text;
}

void TutorialComponentDialog::SetupWithMessage(const Ptr<ProtobufMessage>& typed) {
    message = typed.As<TutorialComponentDialogMessage>();
    if (!message) {
        message = New<TutorialComponentDialogMessage>();
    }
    OnDeviceOrientationChanged();
    _buttonEnabled = false;
    const Ref<TutorialComponentDialog> self = this;
    ViewManagerExtensions::Create(
        ViewManager::Main(), kDialogTemplate,
        [self](Ref<GameObject> popup) {
            if (!self || !self->IsActiveAndEnabled()) {
                popup->GetComponent<Popup>()->Hide();
                return;
            }
            self->OnPopupArrived(popup);
        },
        [self] {
            Log::Error("The tutorial's dialog cannot be made; its step goes on without it");
            if (self) {
                self->OnViewHideEnd(nullptr);
            }
        });
    FollowOrientation(true);
}

void TutorialComponentDialog::OnDeviceOrientationChanged() {
    const Vec2 offset = BoardController::BoardOffset();
    const TutorialComponentMessage& place = *message->component;
    if (DeviceUtils::IsGamePortraitOrientation()) {
        GetTransform()->SetPosition(Vec3(offset.x + place.portraitX, offset.y + place.portraitY, 0));
    } else {
        GetTransform()->SetPosition(Vec3(place.landscapeX, place.landscapeY, 0));
    }
    KeepOnScreen();
}

/// A level places its dialog from the board's middle, so on a tall board the dialog could hang off the screen's edge
/// with its button out of reach. It is moved up or down until the whole panel is in view.
void TutorialComponentDialog::KeepOnScreen() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Canvas> canvas = dialog ? Canvas::Of(*dialog->GetTransform()) : nullptr;
    const Ref<RectTransform> panel = dialog ? FirstChild(&RectTransform::Of(*dialog)) : nullptr;
    if (!camera || !canvas || !panel) {
        return;
    }
    Layout::ForceRebuild(*panel);
    const float scale = DeviceUtils::IsGamePortraitOrientation() ? kUprightScale : 1;
    const float reach = panel->RectSize().y * scale * canvas->ScaleFactor() / 2 + kScreenMargin;
    Vec3 point = camera->WorldToScreenPoint(GetTransform()->Position());
    const float lowest = reach;
    const float highest = Screen::Size().y - reach;
    const float y = lowest > highest ? Screen::Size().y / 2 : std::clamp(point.y, lowest, highest);
    if (y != point.y) {
        point.y = y;
        GetTransform()->SetPosition(camera->ScreenToWorldPoint(point));
    }
}

void TutorialComponentDialog::OnPopupArrived(Ref<GameObject> popup) {
    GetOrAddComponent<FollowTransformUIObject>(popup)->SetTargetTransform(GetTransform());
    dialog = popup->GetComponent<Popup>();
    popup->SetActive(true);
    if (DeviceUtils::IsGamePortraitOrientation()) {
        popup->GetTransform()->SetLocalScale(Vec3(kUprightScale));
    }
    body = popup->GetComponentInChildren<FontController>(true);
    if (body) {
        body->SetText(TextOf(*message));
    }
    okayButton = popup->GetComponentInChildren<Button>(true);
    if (okayButton) {
        okayButton->SetObjectActive(_buttonEnabled);
    }
    KeepOnScreen();
    dialog->SubscribeToViewEvents(this);
    popup->AddComponent<AndroidBackNoOpBehavior>();
    dialog->Show();
    TutorialAction::OnDialogShown();
    SetupRootView(PuzzleRootView());
    const Ref<TutorialStep> step =
        GetTransform()->Parent() ? GetTransform()->Parent()->GetComponent<TutorialStep>() : nullptr;
    if (step && step->spotlight && step->spotlight->dialog) {
        popup->GetTransform()->SetSiblingIndex(step->spotlight->dialog->GetTransform()->SiblingIndex() + 1);
    }
}

void TutorialComponentDialog::ShowOkayButton(bool shouldShow) {
    if (okayButton) {
        okayButton->SetObjectActive(shouldShow);
    } else {
        _buttonEnabled = shouldShow;
    }
}

void TutorialComponentDialog::OnViewHideEnd(Ref<GameObject>) {
    TutorialAction::OnDialogClosed();
}

void TutorialComponentDialog::OnViewDismiss(Ref<GameObject>) {
    if (dialog) {
        dialog->UnsubscribeToViewEvents(this);
    }
}

Ref<GameObject> TutorialComponentDialog::ViewObject() const {
    return dialog ? dialog->GetGameObject() : nullptr;
}

/// A dialog that the step hides on its way out has not been closed by the player, so it must not end the next step.
void TutorialComponentDialog::OnDisable() {
    if (const Ref<Popup> popup = std::exchange(dialog, nullptr)) {
        popup->UnsubscribeToViewEvents(this);
        popup->Hide();
    }
    TutorialComponent::OnDisable();
}

Ptr<ProtobufMessage> TutorialComponentDialog::ConvertToMessage() const {
    auto exported = New<TutorialComponentDialogMessage>();
    exported->text = text.starts_with(kLocalizedPrefix)
                         ? Localize(std::string_view(text).substr(std::string_view(kLocalizedPrefix).size()))
                         : text;
    exported->component->portraitX = portraitPosition.x;
    exported->component->portraitY = portraitPosition.y;
    exported->component->landscapeX = landscapePosition.x;
    exported->component->landscapeY = landscapePosition.y;
    return exported;
}

DESCRIBE(TutorialComponentDialog) {}

} // namespace velmora
