/*
 * Holds an image that comes from a pool through a callback, and gives it back. Request returns the
 * holder, and Arrive fills it in; after that the owner may show, scale and hide the image. Release
 * may come before or after Arrive, and two flags keep track of which of them has happened.
 */
#include "puzzle/animations/flights/FlyingPicture.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/text/floating/FloatingImage.h"

namespace velmora {

namespace {

constexpr int kPoolLimit = 20;
constexpr int kSortingOrderRange = 1000;

} // namespace

Ptr<FlyingPicture> FlyingPicture::Request(const std::string& templatePath, const Ref<Transform>& target,
                                          const std::string& imageName) {
    const auto picture = New<FlyingPicture>();
    picture->_templatePath = templatePath;
    FloatingImage::PopupImageFollower(templatePath, target, imageName, false,
                                      BindOwning(picture, &FlyingPicture::Arrive));
    return picture;
}

void FlyingPicture::Arrive(const Ref<Image>& image) {
    _image = image;
    _arrived = true;
    // It comes out of the pool with the lost target of its last flight.
    image->GetComponent<FollowTransformUIObject>()->SetDestroyIfTargetLost(false);
    // Release was called while there was no image to give back, so it is repeated now that there
    // is one.
    if (_released) {
        Release();
    } else {
        Hide();
    }
}

// Needs an image that has arrived. The parent, scale, angle and size are all set anew, since a
// pooled image may keep those of its last use.
void FlyingPicture::Show(const Ref<Transform>& parent, Vec2 size) {
    RectTransform& rect = RectTransform::Of(*_image);
    rect.SetParent(parent, false);
    rect.SetIgnoresLayout(true);
    rect.SetLocalScale(Vec3(1));
    rect.SetAngle(0);
    rect.SetSize(size);
    _image->SetEnabled(static_cast<bool>(_image->GetSprite()));
}

void FlyingPicture::BringToFront() {
    const Ref<Canvas> canvas = GetOrAddComponent<Canvas>(_image);
    canvas->SetOverridesSorting(true);
    if (const Ref<Canvas> display = canvas->ParentCanvas()) {
        canvas->SetSortingLayer(display->GetSortingLayer());
        // With the display at 5, the picture gets 6 or more. The random part spreads pictures that
        // fly together over different orders.
        canvas->SetSortingOrder(display->SortingOrder() + 1 + Random::Cosmetic().Next(kSortingOrderRange));
    }
}

void FlyingPicture::SetScale(Vec3 scale) {
    // A scaling routine may still hold this object after the image has been released.
    if (_image) {
        _image->GetTransform()->SetLocalScale(scale);
    }
}

void FlyingPicture::Hide() {
    SetEnabledIfNotNull(_image, false);
}

void FlyingPicture::Release() {
    _released = true;
    // Clearing the field first means that a second call finds nothing, so an image cannot go into
    // the pool twice.
    if (const Ref<Image> image = std::exchange(_image, nullptr)) {
        // An idle copy would otherwise hold its last picture, and with it a whole atlas page, long after the level.
        image->SetSprite(nullptr);
        ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(image->GetGameObject(), _templatePath, kPoolLimit);
    }
}

} // namespace velmora
