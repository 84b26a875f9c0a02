#include "services/screen/ScreenSizeHelper.h"

#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

IntVector2 CurrentSize() {
    return {DeviceUtils::ScreenWidth(), DeviceUtils::ScreenHeight()};
}

} // namespace

void ScreenSizeHelper::RegisterForScreenSizeChangedUpdate(Callback callback) {
    _onScreenSizeChangedUpdateEvent += std::move(callback);
}

void ScreenSizeHelper::UnregisterForScreenSizeChangedUpdate(const Callback& callback) {
    _onScreenSizeChangedUpdateEvent -= callback;
}

void ScreenSizeHelper::RegisterForScreenSizeChangedLateUpdate(Callback callback) {
    _onScreenSizeChangedLateUpdateEvent += std::move(callback);
}

void ScreenSizeHelper::UnregisterForScreenSizeChangedLateUpdate(const Callback& callback) {
    _onScreenSizeChangedLateUpdateEvent -= callback;
}

void ScreenSizeHelper::Update() {
    if (HasChanged()) {
        _onScreenSizeChangedUpdateEvent.Invoke(CurrentSize().x, CurrentSize().y);
    }
}

void ScreenSizeHelper::LateUpdate() {
    if (HasChanged()) {
        _previousSize = CurrentSize();
        _previousOrientation = Screen::Orientation();
        _onScreenSizeChangedLateUpdateEvent.Invoke(_previousSize.x, _previousSize.y);
    }
}

bool ScreenSizeHelper::HasChanged() const {
    return CurrentSize() != _previousSize || Screen::Orientation() != _previousOrientation;
}

DESCRIBE(ScreenSizeHelper) {}

} // namespace velmora
