/*
 * Presents pooled floating texts, with a controller for each text that carries its content and
 * placement. Present sends out an order that PlaceOrder may add to; when the view arrives,
 * OnViewReady lets PlaceView adjust it, configures it, sets its order among the other views and
 * shows it. While the text is up, controller and view refer to each other; DismissFloatingText
 * drops the controller's side and hides the view, and storing the view drops the other.
 */
#include "ui/text/floating/FloatingTextViewControllers.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

FloatingTextViewController::FloatingTextViewController(std::string prefabName, std::string msg,
                                                       std::optional<std::string> image, bool shouldMoveToBottom)
    : _prefabName(std::move(prefabName)),
      _msg(std::move(msg)),
      _image(std::move(image)),
      _shouldMoveToBottom(shouldMoveToBottom) {}

void FloatingTextViewController::Present() {
    // The prefab name doubles as the reuse identifier, so texts of one prefab share pooled views
    // and those of different prefabs do not.
    ViewManagerExtensions::ViewOrder order{.prefabName = _prefabName, .reuseIdentifier = _prefabName};
    PlaceOrder(order);
    // The owning bind keeps the controller alive until the view arrives; from then on the view's
    // own pointer does.
    ViewManagerExtensions::Obtain<FloatingTextView>(ViewManager::Main(), order,
                                                    BindOwning(this, &FloatingTextViewController::OnViewReady));
}

void FloatingTextViewController::PresentUnderDialogs() {
    // Set before Present, since OnViewReady reads it to choose the view's place.
    _underDialogs = true;
    Present();
}

void FloatingTextViewController::DismissFloatingText() {
    // Only once: afterwards the pooled view may be showing another controller's text.
    if (const Ref<FloatingTextView> view = std::exchange(_view, nullptr)) {
        view->GetComponent<ReusableView>()->Hide();
    }
}

void FloatingTextViewController::OnViewReady(Ref<FloatingTextView> view) {
    _view = view;
    PlaceView(*view->GetGameObject());
    view->Configure(this);
    // Moving to the bottom wins over the place under dialogs, which in turn falls back to it when
    // there is no root view.
    if (_shouldMoveToBottom) {
        ViewManager::Main()->MoveToBottom(view->GetGameObject());
    } else if (_underDialogs) {
        if (const Ref<RootView> root = ViewManager::Main()->GetViewComponent<RootView>()) {
            root->MoveAboveRoot(view->GetGameObject());
        } else {
            ViewManager::Main()->MoveToBottom(view->GetGameObject());
        }
    }
    // Shown last, when text, place and order are all set.
    view->GetComponent<ReusableView>()->Show();
}

UISpaceFloatingTextViewController::UISpaceFloatingTextViewController(std::string prefabName, Vec3 rectPoint,
                                                                     std::string msg, std::optional<std::string> image,
                                                                     bool shouldMoveToBottom)
    : FloatingTextViewController(std::move(prefabName), std::move(msg), std::move(image), shouldMoveToBottom),
      _rectPoint(rectPoint) {}

void UISpaceFloatingTextViewController::PlaceView(GameObject& view) {
    RectTransform& rect = *view.GetComponent<RectTransform>();
    rect.SetAnchoredPosition(Vec2(_rectPoint));
    // Only z is replaced: x and y are read back after the anchoring, so for a point (10, 20, 5)
    // the anchored position stays (10, 20) and the depth becomes 5.
    rect.SetLocalPosition(Vec3(Vec2(rect.LocalPosition()), _rectPoint.z));
}

ScreenSpaceFloatingTextViewController::ScreenSpaceFloatingTextViewController(std::string prefabName, Vec2 screenPoint,
                                                                             std::string msg,
                                                                             std::optional<std::string> image)
    : FloatingTextViewController(std::move(prefabName), std::move(msg), std::move(image), true),
      _screenPoint(screenPoint) {}

WorldSpaceFloatingTextViewController::WorldSpaceFloatingTextViewController(std::string prefabName, Vec3 worldPoint,
                                                                           std::string msg,
                                                                           std::optional<std::string> image)
    : FloatingTextViewController(std::move(prefabName), std::move(msg), std::move(image), true),
      _worldPoint(worldPoint) {}

FollowFloatingTextViewController::FollowFloatingTextViewController(std::string prefabName,
                                                                   Ref<Transform> targetTransform, std::string msg,
                                                                   std::optional<std::string> image,
                                                                   bool shouldMoveToBottom)
    : FloatingTextViewController(std::move(prefabName), std::move(msg), std::move(image), shouldMoveToBottom),
      _targetTransform(std::move(targetTransform)) {}

void FollowFloatingTextViewController::OnViewDismiss(Ref<GameObject> view) {
    // At once, so that a text which takes the view from the pool in this frame gets a follower that stays.
    DestroyImmediate(view->GetComponent<FollowTransformUIObject>());
    // Without this the pooled view would go on notifying this controller when a later text is
    // dismissed.
    view->GetComponent<ReusableView>()->UnsubscribeToViewEvents(this);
}

void FollowFloatingTextViewController::PlaceOrder(ViewManagerExtensions::ViewOrder& order) const {
    // Gives the view its first position from where the target is when Present runs; the follower
    // takes over once the view arrives.
    order.worldPoint = _targetTransform->Position();
}

void FollowFloatingTextViewController::PlaceView(GameObject& view) {
    view.GetComponent<ReusableView>()->SubscribeToViewEvents(this);
    GetOrAddComponent<FollowTransformUIObject>(&view)->SetTargetTransform(_targetTransform);
}

} // namespace velmora
