#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace velmora {

class UniversalCameraController;

/// A behaviour that the rail camera plugs in: player control, or animated framing.
class ICameraFeature {
public:
    virtual ~ICameraFeature() = default;

    virtual void OnInitialize(const Ref<UniversalCameraController>& controller) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnDestroy() = 0;
    virtual bool IsAnimating() const { return false; }
    virtual void OnFocus(Vec3 /*position*/, float /*zoomLevel*/, float /*duration*/, const Action<>& /*onComplete*/) {}
    virtual void OnDefocus(float /*duration*/, const Action<>& /*onComplete*/) {}
};

} // namespace velmora
