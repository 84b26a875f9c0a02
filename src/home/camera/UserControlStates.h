#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class UniversalCameraController;
struct TouchEventData;

/// One way in which the player's fingers drive the rail camera.
class IUserControlState {
public:
    virtual ~IUserControlState() = default;

    virtual void Initialize(const Ref<UniversalCameraController>& controller) = 0;
    virtual bool MeetsRequirements() = 0;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
    virtual bool IsComplete() = 0;
};

/// Follows whether the current touch began on the room rather than on the interface.
class BaseUserControlState : public IUserControlState, public Object {
public:
    void Initialize(const Ref<UniversalCameraController>& controller) override;
    virtual void Dispose();
    void Enter() override {}
    void Exit() override {}

    /// A touch that began on the room, in portrait, with no dialog open.
    bool CommonRequirementsMet() const;
    void HandleTouchBegin(const TouchEventData& touch);
    void HandleTouchEnd(const TouchEventData& touch);

protected:
    Ref<UniversalCameraController> _controller;
    bool _validTouch = false;
};

/// One finger slides the camera along its track.
class DragRailCameraState : public BaseUserControlState {
public:
    bool MeetsRequirements() override;
    bool IsComplete() override;
    void Update() override;
};

/// Two fingers pinch the zoom level.
class ZoomRailCameraState : public BaseUserControlState {
public:
    static bool TwoTouches();
    bool MeetsRequirements() override;
    bool IsComplete() override;
    void Update() override;
};

} // namespace velmora
