/*
 * Holds a signal for each kind of callback in one global, and raises it when the component gets
 * that callback from the engine. Registering goes through `RaisedEvents`, which sees to it that
 * the component exists; unregistering goes straight to the global. Scene loads take another way:
 * the global hears of them from `Scenes::OnLoaded`, not through the component.
 */
#include "core/events/LifecycleHelper.h"

#include "engine/core/Signal.h"

namespace velmora {

namespace {

struct LifecycleEvents : Object {
    LifecycleEvents() { Scenes::OnLoaded() += Bind(this, &LifecycleEvents::SceneLoaded); }

    void SceneLoaded(Ref<Scene> scene, LoadSceneMode mode) { onSceneLoaded.Invoke(scene, mode); }

    Signal<> onUpdate;
    Signal<> onLateUpdate;
    Signal<> onFixedUpdate;
    Signal<Ref<Scene>, LoadSceneMode> onSceneLoaded;
    Signal<bool> onApplicationFocus;
};

// The signals live here and not in the component, so the subscriptions are not tied to one
// instance of it.
Global<LifecycleEvents> events;

/// Only subscribing brings the component into being, so that a teardown never does.
LifecycleEvents& RaisedEvents() {
    // Without the component nothing would raise the update and focus signals, and a subscriber
    // would wait in vain.
    LifecycleHelper::CreateInstanceIfNeeded();
    return *events;
}

} // namespace

void LifecycleHelper::RegisterForUpdate(Action<> callback) {
    RaisedEvents().onUpdate += std::move(callback);
}

void LifecycleHelper::UnregisterForUpdate(const Action<>& callback) {
    events->onUpdate -= callback;
}

void LifecycleHelper::RegisterForLateUpdate(Action<> callback) {
    RaisedEvents().onLateUpdate += std::move(callback);
}

void LifecycleHelper::UnregisterForLateUpdate(const Action<>& callback) {
    events->onLateUpdate -= callback;
}

void LifecycleHelper::RegisterForFixedUpdate(Action<> callback) {
    RaisedEvents().onFixedUpdate += std::move(callback);
}

void LifecycleHelper::UnregisterForFixedUpdate(const Action<>& callback) {
    events->onFixedUpdate -= callback;
}

void LifecycleHelper::RegisterForSceneLoaded(SceneLoadedHandler callback) {
    RaisedEvents().onSceneLoaded += std::move(callback);
}

void LifecycleHelper::UnRegisterForSceneLoaded(const SceneLoadedHandler& callback) {
    events->onSceneLoaded -= callback;
}

void LifecycleHelper::RegisterForApplicationFocus(Action<bool> callback) {
    RaisedEvents().onApplicationFocus += std::move(callback);
}

void LifecycleHelper::UnRegisterForApplicationFocus(const Action<bool>& callback) {
    events->onApplicationFocus -= callback;
}

// Subscribers run inside this component's own update, so they take its place in the order of
// updates.
void LifecycleHelper::Update() {
    events->onUpdate.Invoke();
}

void LifecycleHelper::LateUpdate() {
    events->onLateUpdate.Invoke();
}

void LifecycleHelper::FixedUpdate() {
    events->onFixedUpdate.Invoke();
}

// The flag is passed on as it came, so a subscriber hears of both gaining and losing the focus.
void LifecycleHelper::OnApplicationFocus(bool focused) {
    events->onApplicationFocus.Invoke(focused);
}

DESCRIBE(LifecycleHelper) {}

} // namespace velmora
