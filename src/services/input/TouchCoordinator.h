#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// Lets one tappable object own the touch at a time, and none during the shared debounce pause.
class TouchCoordinator {
public:
    /// A refused press also cancels the press that owned the touch.
    bool OnTouchDown(const Ref<GameObject>& touchedObject);
    bool OnTouchUp(const Ref<GameObject>& touchedObject);

    bool IsTouchDownAllowed() const;
    bool IsTouchUpAllowed(const Ref<GameObject>& touchedObject) const;

private:
    Ref<GameObject> _lastTouchedObject;
};

} // namespace velmora
