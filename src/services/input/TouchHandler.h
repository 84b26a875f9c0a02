#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace velmora {

/// Where `TouchInput` reads the primary pointer from.
class ITouchHandler : public Interface {
public:
    virtual bool IsTouchDown() const = 0;
    virtual bool IsTouchUp() const = 0;
    virtual bool IsTouching() const = 0;
    virtual int TouchCount() const = 0;
    virtual Vec2 TouchPosition() const = 0;
};

/// The engine's input, in which the pressed mouse is a touch like any other.
class DeviceTouchHandler : public Object, public ITouchHandler {
public:
    bool IsTouchDown() const override;
    bool IsTouchUp() const override;
    bool IsTouching() const override;
    int TouchCount() const override;
    Vec2 TouchPosition() const override;
};

} // namespace velmora
