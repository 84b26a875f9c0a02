/*
 * Offers static calls to register and unregister callbacks, behind which one component receives
 * the engine's updates and focus changes and passes them on.
 */
#pragma once

#include "core/events/Singleton.h"
#include "engine/scene/Scene.h"

namespace velmora {

/// Passes the engine's callbacks on to plain objects, which get none of their own.
class LifecycleHelper : public Singleton<LifecycleHelper> {
    DESCRIBED(LifecycleHelper, Component)

public:
    using SceneLoadedHandler = Action<Ref<Scene>, LoadSceneMode>;

    // Each kind of callback has its own signal, so a callback must be unregistered through the
    // call that matches its registration.
    static void RegisterForUpdate(Action<> callback);
    static void UnregisterForUpdate(const Action<>& callback);
    static void RegisterForLateUpdate(Action<> callback);
    static void UnregisterForLateUpdate(const Action<>& callback);
    static void RegisterForFixedUpdate(Action<> callback);
    static void UnregisterForFixedUpdate(const Action<>& callback);
    static void RegisterForSceneLoaded(SceneLoadedHandler callback);
    static void UnRegisterForSceneLoaded(const SceneLoadedHandler& callback);
    static void RegisterForApplicationFocus(Action<bool> callback);
    static void UnRegisterForApplicationFocus(const Action<bool>& callback);

private:
    // Scene loads have no override among these, since they reach the subscribers without the
    // component.
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;
};

} // namespace velmora
