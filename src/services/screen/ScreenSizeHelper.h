#pragma once

#include "core/events/Singleton.h"
#include "core/maths/IntVector2.h"
#include "engine/app/Screen.h"
#include "engine/core/Signal.h"

namespace velmora {

/// Tells subscribers, with the width and the height, when the screen's size or orientation has changed: first those of
/// the update, then in the same frame those of the late update. Its own first frame counts as a change.
class ScreenSizeHelper : public Singleton<ScreenSizeHelper> {
    DESCRIBED(ScreenSizeHelper, Component)

public:
    using Callback = Action<int, int>;

    void RegisterForScreenSizeChangedUpdate(Callback callback);
    void UnregisterForScreenSizeChangedUpdate(const Callback& callback);
    void RegisterForScreenSizeChangedLateUpdate(Callback callback);
    void UnregisterForScreenSizeChangedLateUpdate(const Callback& callback);

private:
    void Update() override;
    void LateUpdate() override;

    bool HasChanged() const;

    Signal<int, int> _onScreenSizeChangedUpdateEvent;
    Signal<int, int> _onScreenSizeChangedLateUpdateEvent;
    IntVector2 _previousSize;
    ScreenOrientation _previousOrientation = ScreenOrientation::AutoRotation;
};

} // namespace velmora
