#pragma once

#include "engine/core/Math.h"

namespace velmora {

class AutoFocusSettings;
struct Bounds;

/// Everything the rail camera's pose depends on: the drag and zoom asked for, the camera's field of view and shape,
/// and the track, a rectangle across the starting view at the focus distance as large as the landscape view there.
struct ComputeParams {
    float dragOffsetX = 0;
    float dragOffsetY = 0;
    float zoomLevel = 0;
    /// Vertical, in degrees, at no zoom.
    float baseFov = 60;
    float focusDistance = 10;
    float cameraTrackWidth = 0;
    float cameraTrackHeight = 0;
    Vec3 cameraTrackOrigin;
    Vec3 cameraTrackForwardVector{0, 0, 1};
    Vec3 cameraTrackRightVector{1, 0, 0};
    Vec3 cameraTrackUpVector{0, 1, 0};
    /// Width over height of the camera's pixels.
    float aspect = 1;
    float maxZoom = 0.5f;
    /// The share of the slack between the track and the view that turning the camera covers; sliding covers the rest.
    float rotateToPanPercentage = 0;
    /// The ends of the horizontal drag, as fractions of its whole range.
    float leftAdjust = 0;
    float rightAdjust = 1;
    /// Turns the track's forward about world up, in degrees, before anything else.
    float cameraRotateY = 0;
};

/// A pose of the rail camera, and the drag offsets after its limits.
struct RailCameraTransform {
    Vec3 position;
    Quat rotation;
    float constrainedDragOffsetX = 0;
    float constrainedDragOffsetY = 0;
};

/// The geometry of the rail camera: poses from drags and zooms, the drag limits, framing a point, and the zoom for a
/// share of the screen. Pure, allocating nothing.
namespace UniversalCameraCompute {

float ComputeCurrentFov(const ComputeParams& p);
/// The horizontal drag range at a field of view, as (min, max).
Vec2 GetDragBoundsXFromFOV(const ComputeParams& p, float fov);
Vec2 GetDragBoundsX(const ComputeParams& p);
Vec2 GetDragBoundsY(const ComputeParams& p);
RailCameraTransform GetCameraTransformAtOffset(float dragOffsetX, float dragOffsetY, float zoom,
                                               const ComputeParams& p);
RailCameraTransform GetCameraTransformAtOffset(const ComputeParams& p);
/// The drag offsets that point the camera most directly at the point, by a search that narrows over `iterations`.
Vec2 FindDragOffsetsToLookAt(const ComputeParams& p, Vec3 targetPos, float targetZoom, int iterations);
/// The cosine of the angle between the view axis at those offsets and the way to the target; 0 on the target.
float EvaluateAlignment(float dragOffsetX, float dragOffsetY, Vec3 targetPos, float targetZoom, const ComputeParams& p);
/// The zoom of the first entry whose share exceeds the cell's; 0 without settings or such an entry.
float GetZoomLevel(float cellScreenAreaPercent, const AutoFocusSettings* settings, bool isPortrait);

} // namespace UniversalCameraCompute

} // namespace velmora
