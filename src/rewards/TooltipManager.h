#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// Keeps at most one tooltip open, and closes it at a touch outside it.
class TooltipManager {
public:
    static TooltipManager& Instance();

    void RegisterTooltip(const Ref<GameObject>& tooltip);
    /// A touch at this screen position, in pixels.
    void ClearTooltip(Vec2 touchPosition);
    Ref<GameObject> CurrentObject() const { return _currentObject; }

private:
    Ref<GameObject> _currentObject;
};

} // namespace velmora
