#pragma once

#include "engine/core/Signal.h"
#include "ui/flying/FlyingObjectViews.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

class ReusableView;

/// Runs one launch. Its views keep it alive.
class FlyingObjectViewController : public Object,
                                   public IFlyingObjectViewDelegate,
                                   public IViewHideEndSubscriber,
                                   public IViewDismissSubscriber {
public:
    explicit FlyingObjectViewController(FlyingObjectConfig config) : _config(std::move(config)) {}

    void Present();
    /// Takes the objects away. No callback follows.
    void Dismiss();

    void OnPlayBegan(Ref<GameObject> view) override { _config.viewLoadedCallback.InvokeIfSet(view); }
    void OnAnimationComplete(int index) override;
    void OnViewHideEnd(Ref<GameObject> view) override { Release(view); }
    void OnViewDismiss(Ref<GameObject> view) override { Release(view); }

private:
    void CallAllCallbacks() const;
    void OnCreated(const Ref<ReusableView>& role, int index);
    void Release(const Ref<GameObject>& view);

    FlyingObjectConfig _config;
    std::vector<Ref<GameObject>> _views;
    std::vector<ViewLoadRequest> _loadRequests;
};

/// Flies rewards to their counters, where they hit. With a `textValue` the reward floats up with it instead.
namespace FlyingObjectController {

using Launch = Ptr<FlyingObjectViewController>;

Launch LaunchCoin(Vec3 start, Vec3 target, float duration, bool useBlocker, int textValue = 0);
Launch LaunchGem(Vec3 start, Vec3 target, float duration, bool useBlocker, int textValue = 0);
Launch LaunchInfiniteEnergy(Vec3 start, Vec3 target, float duration, bool useBlocker, const std::string& textValue = {},
                            Action<> completionCallback = {});
/// Absent for an unknown item.
Launch LaunchBoost(int boostType, Vec3 start, Vec3 target, float duration, bool useBlocker,
                   const std::string& textValue = {});
Launch PlayHitFlyingObject(const std::string& prefabName, Vec3 position, bool useBlocker,
                           Action<> completionCallback = {});
Launch LaunchFlyingUIObject(FlyingObjectConfig config, bool useBlocker);
std::string GetBoostIconPath(int boostType);

/// The objects that have been launched and are not yet gone.
int ActiveViewControllerCount();
Signal<>& ViewControllerShown();
Signal<>& ViewControllerHidden();

} // namespace FlyingObjectController

/// Swallows touches until all pickups have landed, or for a time at most.
class FlyingObjectBlockingView : public Component {
    DESCRIBED(FlyingObjectBlockingView, Component)
public:
    static constexpr float kFallbackAutoDismissDelay = 10;

    static void Present();
    float AutoDismissDelay() const { return _autoDismissDelay > 0 ? _autoDismissDelay : kFallbackAutoDismissDelay; }

private:
    void Configure();
    void Start() override { HandleFlyingObjectHidden(); }
    void OnDestroy() override;
    void RestartAutoDismiss();
    void HandleFlyingObjectHidden();
    void Hide();

    float _autoDismissDelay = kFallbackAutoDismissDelay;
    Routine _autoDismissCoroutine;
};

} // namespace velmora
