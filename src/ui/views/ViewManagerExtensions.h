#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class CoroutineHelper;
class RectTransform;
class ViewManager;

/// A view on its way to the caller.
class ViewLoadRequest {
public:
    ViewLoadRequest();
    ViewLoadRequest(Ptr<CoroutineHelper> delivery, Action<> onCancel);

    bool IsLoading() const;
    /// Destroys a view that has not been delivered yet; afterwards it does nothing.
    void Cancel();

private:
    Ptr<CoroutineHelper> _delivery;
    Action<> _onCancel;
};

/// Makes views from templates. A view arrives in the callback managed and inactive, to be set up and then shown: a new
/// one after 0.1 s of game time, one that was found or pooled inside the call. T is a component of the view's root,
/// absent when it has none, or GameObject for the root itself.
namespace ViewManagerExtensions {

template <class T>
using PostViewCreationCallback = std::type_identity_t<Action<Ref<T>>>;

/// Where a view comes from and where it is put.
struct ViewOrder {
    std::string prefabName;
    /// Take the manager's own view of that name, if it has one.
    bool find = false;
    /// Take a view from the pool under this name, if there is one.
    std::optional<std::string> reuseIdentifier;
    std::optional<Vec3> worldPoint;
    std::optional<Vec2> screenPoint;
    /// Called when there is no such template, and when a new view's callback throws, which also discards the view.
    Action<> failureCallback;
};

ViewLoadRequest Obtain(const Ref<ViewManager>& viewManager, const ViewOrder& order, Action<Ref<GameObject>> callback);

template <class T>
ViewLoadRequest Obtain(const Ref<ViewManager>& viewManager, const ViewOrder& order,
                       PostViewCreationCallback<T> callback) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Obtain(viewManager, order, callback);
    } else {
        return Obtain(viewManager, order, [callback](Ref<GameObject> view) { callback(view->GetComponent<T>()); });
    }
}

template <class T = GameObject>
ViewLoadRequest Create(const Ref<ViewManager>& viewManager, const std::string& prefabName,
                       PostViewCreationCallback<T> callback, Action<> failureCallback = {}) {
    return Obtain<T>(viewManager, {.prefabName = prefabName, .failureCallback = failureCallback}, callback);
}

template <class T = GameObject>
ViewLoadRequest FindOrCreate(const Ref<ViewManager>& viewManager, const std::string& prefabName,
                             PostViewCreationCallback<T> callback) {
    return Obtain<T>(viewManager, {.prefabName = prefabName, .find = true}, callback);
}

template <class T = GameObject>
ViewLoadRequest FindReuseOrCreate(const Ref<ViewManager>& viewManager, const std::string& prefabName,
                                  PostViewCreationCallback<T> callback) {
    return Obtain<T>(viewManager, {.prefabName = prefabName, .find = true, .reuseIdentifier = prefabName}, callback);
}

template <class T = GameObject>
ViewLoadRequest ReuseOrCreate(const Ref<ViewManager>& viewManager, const std::string& prefabName,
                              PostViewCreationCallback<T> callback) {
    return Obtain<T>(viewManager, {.prefabName = prefabName, .reuseIdentifier = prefabName}, callback);
}

void StoreForReuse(const Ref<ViewManager>& viewManager, const Ref<GameObject>& viewForReuse,
                   const std::string& reuseIdentifier);
void ClearReusableViewPool(const Ref<ViewManager>& viewManager);

/// The point of the canvas that lies over a point which the main camera sees.
Vec3 ViewPositionFromWorldPosition(const Ref<ViewManager>& viewManager, Vec3 worldPoint);
Vec2 ScreenRectMin(const Ref<ViewManager>& viewManager, const Ref<RectTransform>& rectTransform);
Vec2 ScreenRectMax(const Ref<ViewManager>& viewManager, const Ref<RectTransform>& rectTransform);

} // namespace ViewManagerExtensions

} // namespace velmora
