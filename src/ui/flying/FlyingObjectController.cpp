/*
 * Launches reward pickups as pooled views and keeps one global count of those in flight. The
 * Launch functions build a config, LaunchPickup picks the prefab for it, and a
 * FlyingObjectViewController loads one view for each object, sets it up and shows it. The view
 * reports back when it lands and when it is hidden, and Release then takes it off the count. The
 * count's two signals drive the blocking view, which hides when the count falls to zero or its
 * timer runs out.
 */
#include "ui/flying/FlyingObjectController.h"

#include "app/localization/LocalizationManager.h"
#include "core/routines/CoroutineHelper.h"
#include "services/Hooks.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/views/ViewManager.h"

namespace velmora {

using FlyingObjectController::Launch;

namespace {

struct Flights {
    int active = 0;
    Signal<> shown;
    Signal<> hidden;
};

Global<Flights> flights;

/// Counts as an active flight for as long as it exists, so that a load which fails or is called off evens out too.
class ActiveFlight : public Object {
public:
    ActiveFlight() { Change(+1); }
    ~ActiveFlight() override { End(); }

    // Takes the flight off the count once at most, so a failed load followed by the destructor
    // does not subtract twice.
    void End() {
        if (std::exchange(_counts, false)) {
            Change(-1);
        }
    }
    // From here on the view stands for the flight, and Release subtracts it.
    void HandOver() { _counts = false; }

    static void Change(int by) {
        // The count changes before the signal, because a listener reads it:
        // HandleFlyingObjectHidden compares it with one.
        flights->active += by;
        (by > 0 ? flights->shown : flights->hidden).Invoke();
    }

private:
    bool _counts = true;
};

struct Pickup {
    const char* flying;
    const char* floatUp;
    const char* hit;
};

constexpr Pickup kCoin{"home/flying_objects/CoinFlyingObject", "home/flying_objects/CoinFloatUpObject",
                       "home/flying_objects/CoinHitFlyingObject"};
constexpr Pickup kGem{"home/flying_objects/GemFlyingObject", "home/flying_objects/GemFloatUpObject",
                      "home/flying_objects/GemHitFlyingObject"};
constexpr Pickup kLives{"home/flying_objects/InfLivesFlyingObject", "home/flying_objects/InfLivesFloatUpObject",
                        "home/flying_objects/InfLivesHitFlyingObject"};
constexpr Pickup kBoost{"home/flying_objects/BoostFlyingObject", "home/flying_objects/BoostFloatUpObject",
                        "home/flying_objects/BoostHitFlyingObject"};

Launch LaunchPickup(const Pickup& pickup, FlyingObjectConfig config, bool useBlocker) {
    if (config.text.empty()) {
        config.prefabName = pickup.flying;
        // The caller's callback moves on to the hit effect, so it is called when that effect has
        // ended and not when the pickup lands.
        config.completionCallback = [pickup, useBlocker, target = config.targetWorldPosition,
                                     done = config.completionCallback] {
            FlyingObjectController::PlayHitFlyingObject(pickup.hit, target, useBlocker, done);
        };
    } else {
        config.prefabName = pickup.floatUp;
        // Floating up takes the time set in the prefab, whatever duration the caller asked for.
        config.duration.reset();
    }
    return FlyingObjectController::LaunchFlyingUIObject(std::move(config), useBlocker);
}

FlyingObjectConfig Flight(Vec3 start, Vec3 target, float duration, std::string text) {
    return {.text = std::move(text), .startWorldPosition = start, .targetWorldPosition = target, .duration = duration};
}

// Zero or less gives an empty text, with which LaunchPickup lets the reward fly and hit. A
// quantity of 50 gives a text, and the reward floats up.
std::string QuantityText(std::string_view keyFormat, int quantity) {
    return quantity > 0 ? LocalizationManager::FormatQuantityString(keyFormat, "", quantity) : "";
}

} // namespace

void FlyingObjectViewController::Present() {
    if (!_config.IsValid()) {
        // Nothing can be shown, yet a caller that waits for the launch to end is still told.
        CallAllCallbacks();
        return;
    }
    const Ref<ViewManager> manager =
        _config.viewManagerName.empty() ? ViewManager::Main() : ViewManager::NamedViewManager(_config.viewManagerName);
    const Ptr<FlyingObjectViewController> self = this;
    // A count of zero or less still launches one object.
    for (int index = 0; index < std::max(_config.count, 1); ++index) {
        const auto flight = New<ActiveFlight>();
        _loadRequests.push_back(
            ViewManagerExtensions::Obtain<ReusableView>(manager,
                                                        {.prefabName = _config.prefabName,
                                                         .reuseIdentifier = _config.prefabName,
                                                         .failureCallback = [flight] { flight->End(); }},
                                                        [self, flight, index](Ref<ReusableView> role) {
                                                            flight->HandOver();
                                                            self->OnCreated(role, index);
                                                        }));
    }
}

void FlyingObjectViewController::OnCreated(const Ref<ReusableView>& role, int index) {
    _views.push_back(role->GetGameObject());
    // The view starts to play when its show begins, so its flight, delay and index must be set
    // before Show.
    role->GetComponent<FlyingObjectView>()->Configure(_config, index, this);
    role->SubscribeToViewEvents(this);
    role->Show();
}

void FlyingObjectViewController::CallAllCallbacks() const {
    // There is no view here, so the callback must cope with null.
    _config.viewLoadedCallback.InvokeIfSet(nullptr);
    _config.completionCallback.InvokeIfSet();
    for (int index = 0; index < _config.count; ++index) {
        _config.progressCallback.InvokeIfSet(index);
    }
}

void FlyingObjectViewController::Dismiss() {
    const Ptr<FlyingObjectViewController> self = this;
    // Dropping the config first drops the callbacks, so nothing that hiding sets off can reach the
    // caller.
    _config = {};
    for (ViewLoadRequest& request : std::exchange(_loadRequests, {})) {
        request.Cancel();
    }
    // A copy, since hiding a view can lead to Release, which erases from `_views`.
    for (const Ref<GameObject>& view : std::vector(_views)) {
        view->GetComponent<FlyingObjectView>()->Hide();
    }
}

void FlyingObjectViewController::OnAnimationComplete(int index) {
    if (index < _config.count) {
        _config.progressCallback.InvokeIfSet(index);
    }
    // Goes by index: with a count of 3, indices 0 and 1 report progress, and 2 reports progress
    // and then completion.
    if (index + 1 >= _config.count) {
        _config.completionCallback.InvokeIfSet();
    }
}

void FlyingObjectViewController::Release(const Ref<GameObject>& view) {
    // Unsubscribing may drop the last reference to this controller, so it holds itself until the
    // end.
    const Ptr<FlyingObjectViewController> self = this;
    // A view may report both its hiding and its dismissal. Only the first report finds it in the
    // list, so it is subtracted once.
    if (std::erase(_views, view) == 0) {
        return;
    }
    if (view) {
        view->GetComponent<ViewShowHideHelper>()->Unsubscribe(this);
    }
    if (_views.empty()) {
        std::erase_if(_loadRequests, [](const ViewLoadRequest& request) { return !request.IsLoading(); });
    }
    ActiveFlight::Change(-1);
}

Launch FlyingObjectController::LaunchCoin(Vec3 start, Vec3 target, float duration, bool useBlocker, int textValue) {
    return LaunchPickup(
        kCoin, Flight(start, target, duration, QuantityText("REWARD_ITEM:{0}COINS_QUANTITY", textValue)), useBlocker);
}

Launch FlyingObjectController::LaunchGem(Vec3 start, Vec3 target, float duration, bool useBlocker, int textValue) {
    return LaunchPickup(kGem, Flight(start, target, duration, QuantityText("REWARD_ITEM:{0}GEMS_QUANTITY", textValue)),
                        useBlocker);
}

Launch FlyingObjectController::LaunchInfiniteEnergy(Vec3 start, Vec3 target, float duration, bool useBlocker,
                                                    const std::string& textValue, Action<> completionCallback) {
    FlyingObjectConfig config = Flight(start, target, duration, textValue);
    config.completionCallback = std::move(completionCallback);
    return LaunchPickup(kLives, std::move(config), useBlocker);
}

Launch FlyingObjectController::LaunchBoost(int boostType, Vec3 start, Vec3 target, float duration, bool useBlocker,
                                           const std::string& textValue) {
    const std::optional<std::string> icon = Hooks().puzzleItemIcon(boostType);
    if (!icon) {
        Log::Error("Could not find puzzle item for type id={0}", boostType);
        return nullptr;
    }
    FlyingObjectConfig config = Flight(start, target, duration, textValue);
    config.imageUrl = *icon;
    return LaunchPickup(kBoost, std::move(config), useBlocker);
}

std::string FlyingObjectController::GetBoostIconPath(int boostType) {
    return Hooks().puzzleItemIcon(boostType).value_or("");
}

Launch FlyingObjectController::PlayHitFlyingObject(const std::string& prefabName, Vec3 position, bool useBlocker,
                                                   Action<> completionCallback) {
    // Start and target are the same, so the effect stays in place and lasts as long as its prefab
    // says.
    return LaunchFlyingUIObject({.prefabName = prefabName,
                                 .startWorldPosition = position,
                                 .targetWorldPosition = position,
                                 .completionCallback = std::move(completionCallback)},
                                useBlocker);
}

Launch FlyingObjectController::LaunchFlyingUIObject(FlyingObjectConfig config, bool useBlocker) {
    if (useBlocker) {
        FlyingObjectBlockingView::Present();
    }
    const auto launch = New<FlyingObjectViewController>(std::move(config));
    launch->Present();
    return launch;
}

int FlyingObjectController::ActiveViewControllerCount() {
    return flights->active;
}

Signal<>& FlyingObjectController::ViewControllerShown() {
    return flights->shown;
}

Signal<>& FlyingObjectController::ViewControllerHidden() {
    return flights->hidden;
}

void FlyingObjectBlockingView::Present() {
    BasicPopupViewController<FlyingObjectBlockingView>::PresentUnique(
        "app/Dialogs/FlyingObjectBlockingView", [](Ref<FlyingObjectBlockingView> view) { view->Configure(); });
}

// Flights may have come and gone while this view was loading. Start checks the count for that
// case, and the timer begins here without waiting for a signal.
void FlyingObjectBlockingView::Configure() {
    flights->shown += Bind(this, &FlyingObjectBlockingView::RestartAutoDismiss);
    flights->hidden += Bind(this, &FlyingObjectBlockingView::HandleFlyingObjectHidden);
    RestartAutoDismiss();
}

void FlyingObjectBlockingView::OnDestroy() {
    // The signals outlive the view, so its handlers must be taken off before it goes.
    flights->shown -= Bind(this, &FlyingObjectBlockingView::RestartAutoDismiss);
    flights->hidden -= Bind(this, &FlyingObjectBlockingView::HandleFlyingObjectHidden);
}

// Each new flight restarts the wait: with a delay of 10 seconds and launches at 0 and 4, the view
// hides at 14 at the latest.
void FlyingObjectBlockingView::RestartAutoDismiss() {
    _autoDismissCoroutine.Stop();
    if (IsActiveAndEnabled()) {
        _autoDismissCoroutine = StartCoroutine(
            CoroutineHelper::DoAfterDelayCoroutine(AutoDismissDelay(), Bind(this, &FlyingObjectBlockingView::Hide)));
    }
}

void FlyingObjectBlockingView::HandleFlyingObjectHidden() {
    if (flights->active < 1) {
        Hide();
    }
}

void FlyingObjectBlockingView::Hide() {
    GetComponent<Popup>()->Hide();
}

DESCRIBE(FlyingObjectBlockingView) {
    // Zero or less falls back to kFallbackAutoDismissDelay.
    FIELD(_autoDismissDelay);
}

} // namespace velmora
