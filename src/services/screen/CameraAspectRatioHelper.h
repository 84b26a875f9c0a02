#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;

/// Keeps a landscape camera from showing more than the widest supported shape, by leaving bars at the sides.
class CameraAspectRatioHelper : public Component {
    DESCRIBED(CameraAspectRatioHelper, Component)

public:
    static constexpr float kTargetAspect = 186.f / 100.f;

    /// Whether such cameras are narrowed on this screen.
    static bool IsEnforcingAspectRatio();

    void UpdateAspectRatio(int screenWidth, int screenHeight);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// By default, the camera on the same object.
    Ref<Camera> _camera;
};

} // namespace velmora
