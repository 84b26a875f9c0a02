#include "services/screen/CameraAspectRatioHelper.h"

#include "engine/graphics/Camera.h"
#include "services/device/DeviceUtils.h"
#include "services/screen/ScreenSizeHelper.h"

namespace velmora {

bool CameraAspectRatioHelper::IsEnforcingAspectRatio() {
    return !DeviceUtils::IsGamePortraitOrientation() && DeviceUtils::ScreenAspectRatio() >= kTargetAspect;
}

void CameraAspectRatioHelper::UpdateAspectRatio(int screenWidth, int screenHeight) {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const bool isTooWide = !DeviceUtils::IsGamePortraitOrientation() && aspect >= kTargetAspect;
    const float width = isTooWide ? kTargetAspect / aspect : 1;
    _camera->viewport = {(1 - width) / 2, 0, width, 1};
}

void CameraAspectRatioHelper::Awake() {
    if (!_camera) {
        _camera = GetComponent<Camera>();
    }
    UpdateAspectRatio(DeviceUtils::ScreenWidth(), DeviceUtils::ScreenHeight());
}

void CameraAspectRatioHelper::OnEnable() {
    UpdateAspectRatio(DeviceUtils::ScreenWidth(), DeviceUtils::ScreenHeight());
    ScreenSizeHelper::Instance().RegisterForScreenSizeChangedUpdate(Bind(this, &Self::UpdateAspectRatio));
}

void CameraAspectRatioHelper::OnDisable() {
    if (ScreenSizeHelper::IsInstantiated()) {
        ScreenSizeHelper::Instance().UnregisterForScreenSizeChangedUpdate(Bind(this, &Self::UpdateAspectRatio));
    }
}

DESCRIBE(CameraAspectRatioHelper) {
    OPTIONAL_FIELD(_camera);
}

} // namespace velmora
