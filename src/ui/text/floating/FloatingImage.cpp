/*
 * Builds a view order and a picture-setting action for each kind of popup and hands both to one
 * shared routine. That routine obtains the view, starts its tween if it has one, sets the picture,
 * activates the object and then runs a closing action. The follower kinds use the closing action
 * to attach the target before calling the caller's callback.
 */
#include "ui/text/floating/FloatingImage.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/images/ImageExtensions.h"
#include "ui/tweens/TweenController.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora::FloatingImage {
namespace {

using ImageAction = Action<Ref<Image>>;

ImageAction Loading(const std::string& imageName) {
    return [imageName](Ref<Image> image) { LoadSprite(image, imageName); };
}

// A follower component that the object already carries is reused, so it does not get a second one.
// An empty callback is allowed.
ImageAction Following(const Ref<Transform>& target, const ImageAction& callback) {
    return [target, callback](Ref<Image> image) {
        GetOrAddComponent<FollowTransformUIObject>(image->GetGameObject())->SetTargetTransform(target);
        callback.InvokeIfSet(image);
    };
}

void Popup(const ViewManagerExtensions::ViewOrder& order, const ImageAction& setPicture, bool moveToBottom,
           const ImageAction& whenShown = {}) {
    // Captured by value, so the actions do not depend on Popup's arguments even if the view
    // arrives after it has returned.
    ViewManagerExtensions::Obtain<Image>(ViewManager::Main(), order, [=](Ref<Image> image) {
        if (const auto tween = image->GetComponent<TweenController>()) {
            tween->Play();
        }
        setPicture(image);
        image->SetObjectActive(true);
        if (moveToBottom) {
            ViewManager::Main()->MoveToBottom(image->GetGameObject());
        }
        whenShown.InvokeIfSet(image);
    });
}

} // namespace

void PopupImageFollower(const std::string& prefabName, const Ref<Transform>& target, const std::string& imageName,
                        bool moveToBottom, Action<Ref<Image>> callback) {
    Popup({.prefabName = prefabName}, Loading(imageName), moveToBottom, Following(target, callback));
}

void PopupSpriteFollower(const std::string& prefabName, const Ref<Transform>& target, const Ptr<Sprite>& sprite,
                         bool moveToBottom, Action<Ref<Image>> callback) {
    const auto setSprite = [sprite](Ref<Image> image) {
        image->SetSprite(sprite);
        // Popup activates the object, not the component, so an image disabled in the template
        // would stay hidden without this.
        image->SetEnabled(true);
    };
    Popup({.prefabName = prefabName}, setSprite, moveToBottom, Following(target, callback));
}

// The point is used once, to place the view; no follower is attached here, so the picture tracks
// nothing.
void PopupImageAtWorldPoint(const std::string& prefabName, Vec3 worldPoint, const std::string& imageName,
                            bool moveToBottom) {
    Popup({.prefabName = prefabName, .worldPoint = worldPoint}, Loading(imageName), moveToBottom);
}

void PopupImageAtScreenPoint(const std::string& prefabName, Vec2 screenPoint, const std::string& imageName,
                             bool moveToBottom) {
    Popup({.prefabName = prefabName, .screenPoint = screenPoint}, Loading(imageName), moveToBottom);
}

} // namespace velmora::FloatingImage
