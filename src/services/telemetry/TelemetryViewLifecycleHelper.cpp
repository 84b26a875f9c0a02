#include "services/telemetry/TelemetryViewLifecycleHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/Monitoring.h"

namespace velmora {

const std::string& TelemetryViewLifecycleHelper::ViewName() {
    if (_viewName.empty()) {
        _viewName = ObjectName();
    }
    return _viewName;
}

void TelemetryViewLifecycleHelper::SetViewName(std::string viewName) {
    if (_startViewCalled) {
        return Log::Warning("TelemetryViewLifecycleHelper: Name cannot be changed after StartView is called.");
    }
    _viewName = std::move(viewName);
}

void TelemetryViewLifecycleHelper::OnEnable() {
    Monitoring::StartView(ViewName());
    _startViewCalled = true;
}

void TelemetryViewLifecycleHelper::OnDisable() {
    Monitoring::EndView(ViewName());
    _startViewCalled = false;
}

void TelemetryViewLifecycleHelper::OnApplicationQuit() {
    Destroy(this);
}

DESCRIBE(TelemetryViewLifecycleHelper) {
    FIELD(_viewName);
}

} // namespace velmora
