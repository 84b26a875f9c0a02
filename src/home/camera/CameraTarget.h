#pragma once

#include "engine/core/Curve.h"
#include "engine/types/TypeInfo.h"

namespace velmora {

/// A pose and view that the rail camera is framed from: one for portrait, one for a 4:3 screen and one for a wide one.
struct CameraTarget {
    DESCRIBED_RECORD(CameraTarget)

    /// Each value blended by `t`, the rotation along the shorter arc.
    static CameraTarget Lerp(const CameraTarget& a, const CameraTarget& b, float t);
    /// As above, with the field of view chosen so that the width seen at the focus distance blends evenly, for a
    /// screen of `aspectT` between screens of `aspectA` and `aspectB`.
    static CameraTarget Lerp(const CameraTarget& a, const CameraTarget& b, float t, float focusDistance, float aspectA,
                             float aspectB, float aspectT);

    Vec3 position;
    /// Euler angles in degrees.
    Vec3 rotation;
    /// Vertical, in degrees.
    float fov = 0;
    float leftAdjust = 0;
    float rightAdjust = 1;
    float trackWidthAdjust = 0;
    float trackHeightAdjust = 0;
    float cameraRotateY = 0;
};

/// The frustum of the room's template camera.
struct TemplateFrustumParams {
    DESCRIBED_RECORD(TemplateFrustumParams)

    bool IsValid() const { return fov > 0 && farClipPlane > nearClipPlane && nearClipPlane > 0; }

    float fov = 0;
    float nearClipPlane = 0;
    float farClipPlane = 0;
};

/// What the player's drags and pinches, and the focus animations, ask of the camera.
struct Controls {
    float dragOffsetX = 0;
    float dragOffsetY = 0;
    float zoomLevel = 0;
    bool snapToTargetPosition = false;
};

struct FlythroughKeyframe {
    DESCRIBED_RECORD(FlythroughKeyframe)

    Vec3 position;
    Vec3 rotation;
    float fov = 60;
};

/// A flight from one pose to another, played when a room is complete.
struct FlythroughData {
    DESCRIBED_RECORD(FlythroughData)

    FlythroughKeyframe start;
    FlythroughKeyframe end;
    /// Over 0 to 1; eases in and out unless the scene says otherwise.
    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    float duration = 3;
};

} // namespace velmora
