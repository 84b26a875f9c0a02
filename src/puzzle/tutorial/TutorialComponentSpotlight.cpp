/*
 * Draws a half-dark picture with one clear rectangle and lays it over the screen in a popup. Setup
 * asks for the popup; its arrival draws the sprite, places the popup among its siblings and shows
 * it. A turn of the device swaps in the other orientation's sprite, which is drawn on first use.
 * The two textures are shared by all spotlights, while the sprites and the popup belong to one
 * spotlight and are let go when it is disabled.
 */
#include "puzzle/tutorial/TutorialComponentSpotlight.h"

#include "engine/canvas/Image.h"
#include "engine/core/Global.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "puzzle/tutorial/TutorialComponentDialog.h"
#include "puzzle/tutorial/TutorialStep.h"
#include "services/device/DeviceUtils.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

constexpr const char* kSpotlightTemplate = "tutorial/tutorial_spotlight";
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kShade{0, 0, 0, 0.5f};

/// Shared by every spotlight; each drawing overwrites the whole texture.
Global<Ptr<Texture>> _spotlightTexturePortrait;
Global<Ptr<Texture>> _spotlightTextureLandscape;

} // namespace

// Made on first use and kept for later spotlights: 568 by 320 in landscape, 320 by 568 in
// portrait.
Ptr<Texture> TutorialComponentSpotlight::SharedTexture(bool isLandscape) {
    Ptr<Texture>& texture = isLandscape ? *_spotlightTextureLandscape : *_spotlightTexturePortrait;
    if (!texture) {
        texture = isLandscape ? New<Texture>(kLongSide, kShortSide) : New<Texture>(kShortSide, kLongSide);
    }
    return texture;
}

void TutorialComponentSpotlight::SetupWithMessage(const Ptr<ProtobufMessage>& typed) {
    message = typed.As<TutorialComponentSpotlightMessage>();
    // A message of another type becomes an empty one, so that SpriteForOrientation can read
    // `message` without a null test.
    if (!message) {
        message = New<TutorialComponentSpotlightMessage>();
    }
    const Ref<TutorialComponentSpotlight> self = this;
    // The popup covers the canvas and its picture stretches over it, so the texture's corner is the screen's.
    ViewManagerExtensions::Create(ViewManager::Main(), kSpotlightTemplate, [self](Ref<GameObject> popup) {
        // The component may be gone by the time the popup comes; nobody else would then hide it.
        if (!self) {
            popup->GetComponent<Popup>()->Hide();
            return;
        }
        self->OnPopupArrived(popup);
    });
    FollowOrientation(true);
}

/// Pixel (0, 0) is the bottom left; the rectangle's edges are clear too.
Ptr<Sprite> TutorialComponentSpotlight::SpriteForOrientation(bool isLandscape) {
    // A reference to the cached member, so that the assignment at the end fills the cache for this
    // orientation.
    Ptr<Sprite>& sprite = isLandscape ? _landscapeSprite : _portraitSprite;
    if (sprite) {
        return sprite;
    }
    const Ptr<Texture> texture = SharedTexture(isLandscape);
    const TutorialComponentMessage& place = *message->component;
    const float x = isLandscape ? place.landscapeX : place.portraitX;
    const float y = isLandscape ? place.landscapeY : place.portraitY;
    const float width = static_cast<float>(isLandscape ? message->landscapeWidth : message->portraitWidth);
    const float height = static_cast<float>(isLandscape ? message->landscapeHeight : message->portraitHeight);
    for (int j = 0; j < texture->Height(); ++j) {
        for (int i = 0; i < texture->Width(); ++i) {
            // Both ends count: x = 100 with width 50 clears columns 100 to 150, 51 of them. A part
            // of the rectangle beyond the texture is simply cut off.
            const bool inside = x <= i && i <= x + width && y <= j && j <= y + height;
            texture->SetPixel(i, j, inside ? kClear : kShade);
        }
    }
    sprite = New<Sprite>(texture);
    return sprite;
}

void TutorialComponentSpotlight::UpdateSpotlight() {
    UpdateSpotlight(DeviceUtils::IsGameLandscapeOrientation());
}

void TutorialComponentSpotlight::UpdateSpotlight(bool isLandscape) {
    // The device may turn before the popup arrives or after OnDisable; nothing is lost, as the
    // arrival draws for the orientation of that moment.
    if (_image) {
        _image->SetSprite(SpriteForOrientation(isLandscape));
    }
}

void TutorialComponentSpotlight::OnPopupArrived(Ref<GameObject> popup) {
    _image = popup->GetComponentInChildren<Image>(true);
    UpdateSpotlight();
    dialog = popup->GetComponent<Popup>();
    popup->SetActive(IsActiveAndEnabled());
    // MakeComponent in TutorialStep.cpp puts each component on a child of the step's object, so
    // the step is found on the parent.
    const Ref<TutorialStep> step =
        GetTransform()->Parent() ? GetTransform()->Parent()->GetComponent<TutorialStep>() : nullptr;
    // The step may have no dialog, or its popup may not have arrived; the order is then left
    // alone. With the dialog's popup at index 5, this one is moved to 4.
    if (step && step->dialog && step->dialog->dialog) {
        popup->GetTransform()->SetSiblingIndex(step->dialog->dialog->GetTransform()->SiblingIndex() - 1);
    }
    SetupRootView(PuzzleRootView());
    dialog->Show();
}

Ref<GameObject> TutorialComponentSpotlight::ViewObject() const {
    return dialog ? dialog->GetGameObject() : nullptr;
}

void TutorialComponentSpotlight::OnDisable() {
    // `dialog` is emptied before Hide, so that ViewObject already returns null to whatever runs
    // during the hiding.
    if (const Ref<Popup> popup = std::exchange(dialog, nullptr)) {
        popup->Hide();
    }
    _image = nullptr;
    // Another spotlight may draw over the shared textures from now on, so a sprite kept here could
    // show the wrong rectangle.
    _portraitSprite = nullptr;
    _landscapeSprite = nullptr;
    TutorialComponent::OnDisable();
}

Ptr<ProtobufMessage> TutorialComponentSpotlight::ConvertToMessage() const {
    auto exported = New<TutorialComponentSpotlightMessage>();
    exported->component->portraitX = static_cast<float>(position.x);
    exported->component->portraitY = static_cast<float>(position.y);
    exported->component->landscapeX = static_cast<float>(landscapePosition.x);
    exported->component->landscapeY = static_cast<float>(landscapePosition.y);
    exported->portraitWidth = size.x;
    exported->portraitHeight = size.y;
    exported->landscapeWidth = landscapeSize.x;
    exported->landscapeHeight = landscapeSize.y;
    return exported;
}

DESCRIBE(TutorialComponentSpotlight) {}

} // namespace velmora
