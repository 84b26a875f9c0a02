#pragma once

#include "home/camera/ICameraFeature.h"
#include "home/camera/UserControlStates.h"

namespace velmora {

/// Lets the player drive the rail camera in portrait: one finger slides it, two pinch its zoom.
class PortraitModeFeature : public ICameraFeature {
public:
    void OnInitialize(const Ref<UniversalCameraController>& controller) override;
    void OnPause() override { EndCurrentState(); }
    void OnResume() override {}
    void OnUpdate() override;
    void OnDestroy() override;

    IUserControlState* UserControlState() const { return _current; }

private:
    void RegisterState(std::unique_ptr<IUserControlState> state);
    void EndCurrentState();

    Ref<UniversalCameraController> _parent;
    IUserControlState* _current = nullptr;
    std::vector<std::unique_ptr<IUserControlState>> _userControlStates;
};

} // namespace velmora
