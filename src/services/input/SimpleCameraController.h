#pragma once

#include "engine/scene/Component.h"

namespace velmora {

struct TouchEventData;

/// A small rig for the orthographic camera on its object: one finger drags it within bounds, two pinch its size within
/// limits.
class SimpleCameraController : public Component {
    DESCRIBED(SimpleCameraController, Component)

public:
    Vec3 MinBounds;
    Vec3 MaxBounds;
    float MinSize = 0;
    float MaxSize = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnTouchMove(const TouchEventData& touch);
    void Drag(const TouchEventData& touch);
    void Pinch();
};

} // namespace velmora
