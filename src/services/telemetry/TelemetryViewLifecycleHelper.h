#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Reports a named view to the monitoring service for as long as it is enabled.
class TelemetryViewLifecycleHelper : public Component {
    DESCRIBED(TelemetryViewLifecycleHelper, Component)

public:
    TelemetryViewLifecycleHelper() = default;
    /// The view starts as soon as the component is added to an active object, so this is the way to name it.
    explicit TelemetryViewLifecycleHelper(std::string viewName) : _viewName(std::move(viewName)) {}

    /// The object's name, unless another was given.
    const std::string& ViewName();
    /// Refused while the view is running.
    void SetViewName(std::string viewName);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    bool _startViewCalled = false;
    std::string _viewName;
};

} // namespace velmora
