/*
 * Declares the tutorial component that shades the screen around one rectangle, drawing from its
 * message and keeping one sprite for each orientation.
 */
#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/tutorial/TutorialComponent.h"

namespace velmora {

class Image;
class Popup;
class Sprite;
class Texture;

/// Darkens the screen but for one rectangle, given for each orientation in pixels of a small shared texture.
class TutorialComponentSpotlight : public TutorialComponent {
    DESCRIBED(TutorialComponentSpotlight, TutorialComponent)

public:
    // Rectangles in messages are measured in these pixels, whatever the real screen's size;
    // changing either number would shift or resize the clear area of existing steps.
    static constexpr int kShortSide = 320;
    static constexpr int kLongSide = 568;

    TutorialComponentType ComponentType() const override { return TutorialComponentType::Spotlight; }
    Ptr<ProtobufMessage> ConvertToMessage() const override;
    void SetupWithMessage(const Ptr<ProtobufMessage>& message) override;
    void OnDeviceOrientationChanged() override { UpdateSpotlight(); }
    void UpdateSpotlight();
    void UpdateSpotlight(bool isLandscape);
    Ptr<Sprite> SpriteForOrientation(bool isLandscape);
    Ptr<Sprite> PortraitSprite() { return SpriteForOrientation(false); }
    Ptr<Sprite> LandscapeSprite() { return SpriteForOrientation(true); }

    Ptr<TutorialComponentSpotlightMessage> message;
    // Null until the popup arrives, and again after OnDisable.
    Ref<Popup> dialog;
    // ConvertToMessage exports these four values; the drawing reads `message` instead, so changing
    // them does not alter the picture.
    IntVector2 position;
    IntVector2 size;
    IntVector2 landscapePosition;
    IntVector2 landscapeSize;

protected:
    Ref<GameObject> ViewObject() const override;
    void OnDisable() override;

private:
    void OnPopupArrived(Ref<GameObject> popup);
    static Ptr<Texture> SharedTexture(bool isLandscape);

    Ref<Image> _image;
    // Null until first drawn.
    Ptr<Sprite> _portraitSprite;
    Ptr<Sprite> _landscapeSprite;
};

} // namespace velmora
