/*
 * Obtains views for a ViewManager and hands them to a callback. Obtain tries the manager's own
 * children, then the pool, and delivers such a view inside the call; failing both, it instantiates
 * the template and leaves delivery to a delayed routine. The returned request can cancel only that
 * delayed path. The other functions look after the pool or convert between screen and canvas
 * through the canvas's camera.
 */
#include "ui/views/ViewManagerExtensions.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"
#include "services/assets/PrefabLoader.h"
#include "ui/views/ElementRecycler.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

using ViewManagerExtensions::ViewOrder;

constexpr float kDeliveryDelay = 0.1f;

Ref<Camera> CameraOf(const ViewManager& manager) {
    const Ref<Canvas> canvas = Canvas::Of(*manager.GetTransform());
    return canvas ? canvas->EventCamera() : nullptr;
}

std::optional<Vec3> CanvasPoint(const ViewManager& manager, Vec2 screenPoint) {
    return RectUtility::ScreenToWorldPoint(RectTransform::Of(manager), screenPoint, CameraOf(manager));
}

// A world point takes precedence over a screen point. It goes through the main camera to the
// screen, and from there through the canvas's camera onto the canvas. With neither point, the view
// keeps its position.
void Place(const ViewManager& manager, const ViewOrder& order, GameObject& view) {
    const std::optional<Vec2> onScreen =
        order.worldPoint ? RectUtility::WorldToScreenPoint(Camera::Main(), *order.worldPoint) : order.screenPoint;
    if (const std::optional<Vec3> point = onScreen ? CanvasPoint(manager, *onScreen) : std::nullopt) {
        view.GetTransform()->SetPosition(*point);
    }
}

void Discard(const Ref<GameObject>& view) {
    if (view) {
        // Unparented first, so the manager stops finding it as a child whenever the destruction
        // takes effect.
        view->GetTransform()->SetParent(nullptr, false);
        Destroy(view);
    }
}

Ref<GameObject> FindOrTakeFromPool(ViewManager& manager, const ViewOrder& order) {
    Ref<GameObject> view = order.find ? manager.GetChildInstance(order.prefabName) : nullptr;
    if (!view && order.reuseIdentifier) {
        // The recycler is added to the manager's object on first need.
        view = GetOrAddComponent<ElementRecycler>(manager.GetGameObject())->GetReusableElement(*order.reuseIdentifier);
    }
    return view;
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the wait.
Routine Deliver(Ref<ViewManager> manager, ViewOrder order, Ref<GameObject> view, Action<Ref<GameObject>> callback) {
    co_yield WaitForSeconds(kDeliveryDelay);
    // The view may have been destroyed during the wait. Then neither the callback nor the failure
    // callback runs.
    if (!view) {
        co_return;
    }
    // Placed after the wait, so a world point is projected with the camera as it stands at
    // delivery.
    Place(*manager, order, *view);
    if (!Guarded([&] { callback(view); }, order.prefabName)) {
        order.failureCallback.InvokeIfSet();
        Discard(view);
    }
}

} // namespace

ViewLoadRequest::ViewLoadRequest() = default;

ViewLoadRequest::ViewLoadRequest(Ptr<CoroutineHelper> delivery, Action<> onCancel)
    : _delivery(std::move(delivery)), _onCancel(std::move(onCancel)) {}

bool ViewLoadRequest::IsLoading() const {
    return _delivery && _delivery->IsRunning();
}

void ViewLoadRequest::Cancel() {
    // A default request has no delivery and an empty `_onCancel`, so this test also guards the
    // call below. Once delivered, the view belongs to the caller and must not be discarded.
    if (IsLoading()) {
        _delivery->Stop();
        _onCancel();
    }
}

ViewLoadRequest ViewManagerExtensions::Obtain(const Ref<ViewManager>& viewManager, const ViewOrder& order,
                                              Action<Ref<GameObject>> callback) {
    if (const Ref<GameObject> view = FindOrTakeFromPool(*viewManager, order)) {
        // A found view may be on show; this makes it inactive and brings it to the top.
        viewManager->ManageView(view, order.prefabName);
        Place(*viewManager, order, *view);
        // Runs before the caller has the returned request. An exception from it goes straight to
        // the caller, without the failure callback.
        callback(view);
        return {};
    }
    const Ref<GameObject> view = PrefabLoader::InstantiateOnObject(viewManager->GetGameObject(), order.prefabName);
    if (!view) {
        order.failureCallback.InvokeIfSet();
        return {};
    }
    // Managed before the wait, so a search for the same name during it finds this view, and both
    // callers are handed the same one.
    viewManager->ManageView(view, order.prefabName);
    return {CoroutineHelper::StartCoroutine(Deliver(viewManager, order, view, callback)), [view] { Discard(view); }};
}

void ViewManagerExtensions::StoreForReuse(const Ref<ViewManager>& viewManager, const Ref<GameObject>& viewForReuse,
                                          const std::string& reuseIdentifier) {
    // The identifier must be the one asked for later; ReuseOrCreate and FindReuseOrCreate ask by
    // the template's name.
    GetOrAddComponent<ElementRecycler>(viewManager->GetGameObject())
        ->StoreElementForReuse(viewForReuse, reuseIdentifier);
}

void ViewManagerExtensions::ClearReusableViewPool(const Ref<ViewManager>& viewManager) {
    if (viewManager) {
        GetOrAddComponent<ElementRecycler>(viewManager->GetGameObject())->ClearAllReusableElements();
    }
}

Vec3 ViewManagerExtensions::ViewPositionFromWorldPosition(const Ref<ViewManager>& viewManager, Vec3 worldPoint) {
    // Yields the zero vector when the screen point has no counterpart on the canvas.
    return CanvasPoint(*viewManager, RectUtility::WorldToScreenPoint(Camera::Main(), worldPoint)).value_or(Vec3(0));
}

Vec2 ViewManagerExtensions::ScreenRectMin(const Ref<ViewManager>& viewManager,
                                          const Ref<RectTransform>& rectTransform) {
    // The qualified name picks the free function in the enclosing namespace, not this one.
    return velmora::ScreenRectMin(rectTransform, CameraOf(*viewManager));
}

Vec2 ViewManagerExtensions::ScreenRectMax(const Ref<ViewManager>& viewManager,
                                          const Ref<RectTransform>& rectTransform) {
    return velmora::ScreenRectMax(rectTransform, CameraOf(*viewManager));
}

} // namespace velmora
