#pragma once

#include "ui/text/floating/FloatingTextView.h"
#include "ui/views/ViewEvents.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

/// Shows a floating text from the main view manager's pool; the four kinds differ only in where. Make one with New and
/// call Present: its view keeps it alive.
class FloatingTextViewController : public Object, public IFloatingTextViewController {
public:
    /// Shows it at once, not through the presentation queue.
    void Present();
    /// As Present, but just above the manager's root view, so that it stays under every dialog, even one that opened
    /// before it. For what the screen behind the dialogs says of itself.
    void PresentUnderDialogs();

    const std::string& GetText() const override { return _msg; }
    const std::optional<std::string>& GetImage() const override { return _image; }
    void DismissFloatingText() override;

protected:
    FloatingTextViewController(std::string prefabName, std::string msg, std::optional<std::string> image,
                               bool shouldMoveToBottom);

    /// Adds a placement that the view manager makes.
    virtual void PlaceOrder(ViewManagerExtensions::ViewOrder&) const {}
    /// Places the view that has arrived.
    virtual void PlaceView(GameObject&) {}

private:
    void OnViewReady(Ref<FloatingTextView> view);

    std::string _prefabName;
    std::string _msg;
    std::optional<std::string> _image;
    bool _shouldMoveToBottom;
    bool _underDialogs = false;
    Ref<FloatingTextView> _view;
};

/// At an anchored position on the canvas.
class UISpaceFloatingTextViewController : public FloatingTextViewController {
public:
    UISpaceFloatingTextViewController(std::string prefabName, Vec3 rectPoint, std::string msg,
                                      std::optional<std::string> image = {}, bool shouldMoveToBottom = false);

private:
    void PlaceView(GameObject& view) override;

    Vec3 _rectPoint;
};

class ScreenSpaceFloatingTextViewController : public FloatingTextViewController {
public:
    ScreenSpaceFloatingTextViewController(std::string prefabName, Vec2 screenPoint, std::string msg,
                                          std::optional<std::string> image = {});

private:
    void PlaceOrder(ViewManagerExtensions::ViewOrder& order) const override { order.screenPoint = _screenPoint; }

    Vec2 _screenPoint;
};

class WorldSpaceFloatingTextViewController : public FloatingTextViewController {
public:
    WorldSpaceFloatingTextViewController(std::string prefabName, Vec3 worldPoint, std::string msg,
                                         std::optional<std::string> image = {});

private:
    void PlaceOrder(ViewManagerExtensions::ViewOrder& order) const override { order.worldPoint = _worldPoint; }

    Vec3 _worldPoint;
};

/// Over an object of the world, which it follows until it is dismissed.
class FollowFloatingTextViewController : public FloatingTextViewController, public IViewDismissSubscriber {
public:
    FollowFloatingTextViewController(std::string prefabName, Ref<Transform> targetTransform, std::string msg,
                                     std::optional<std::string> image = {}, bool shouldMoveToBottom = false);

    void OnViewDismiss(Ref<GameObject> view) override;

private:
    void PlaceOrder(ViewManagerExtensions::ViewOrder& order) const override;
    void PlaceView(GameObject& view) override;

    Ref<Transform> _targetTransform;
};

} // namespace velmora
