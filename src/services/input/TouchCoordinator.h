#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// Lets one tappable object own the touch at a time, and none during the shared debounce pause.
class TouchCoordinator {
public:
    /// A refused press also cancels the press that owned the touch.
    bool OnTouchDown(const Ref<GameObject>& touchedObject);
    bool OnTouchUp(const Ref<GameObject>& touchedObject);
    /// The touch is no longer this object's, as when it is put away before the finger lifts and its release never
    /// comes.
    void GiveUp(const Ref<GameObject>& touchedObject);

    bool IsTouchDownAllowed() const;
    bool IsTouchUpAllowed(const Ref<GameObject>& touchedObject) const;

private:
    Ref<GameObject> _lastTouchedObject;
};

} // namespace velmora
