#pragma once

#include "core/events/Singleton.h"

namespace velmora {

/// Tells when the game turns between portrait and landscape. It looks less often while the device keeps turning.
class DeviceOrientationEventManager : public Singleton<DeviceOrientationEventManager> {
    DESCRIBED(DeviceOrientationEventManager, Component)
public:
    Signal<> DeviceOrientationChanged;

private:
    void Awake() override { StartCoroutine(WatchOrientation()); }
    Routine WatchOrientation();
};

/// Shows one of two objects, by the orientation.
class DeviceOrientationGameObjectSwitcher : public Component {
    DESCRIBED(DeviceOrientationGameObjectSwitcher, Component)

    void Awake() override;
    void Apply();

    Ref<GameObject> _landscapeObject;
    Ref<GameObject> _portraitObject;
};

} // namespace velmora
