/*
 * Works out where a camera stands and looks on a flat track from drag offsets and zoom, and
 * searches for the offsets that aim it at a point. Zoom sets the field of view, which sets the
 * visible size, and the track left over is split by rotateToPanPercentage between sliding and
 * turning. GetCameraTransformAtOffset joins these steps, EvaluateAlignment scores its pose, and
 * FindDragOffsetsToLookAt repeats that over a shrinking grid. Nothing is kept between calls.
 */
#include "home/rail/UniversalCameraCompute.h"

#include "home/rail/AutoFocusSettings.h"

namespace velmora {
namespace {

constexpr float kNearlyZero = 0.00001f;

/// Lowers to hi first, then raises to lo, so that a reversed range ends at lo.
float ClampLowLast(float v, float lo, float hi) {
    // With v 5, lo 3 and hi 1 this gives 1, and the next test 3. std::clamp has no defined result
    // for such a range, which arises when leftAdjust exceeds rightAdjust.
    if (v > hi) {
        v = hi;
    }
    if (v < lo) {
        v = lo;
    }
    return v;
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

float Position(float value, Vec2 range) {
    const float span = range.y - range.x;
    // In a range of -2 to 2 the value 1 lies at 0.75. An empty or reversed range counts as the
    // middle, which the caller turns into no rotation.
    return Clamp01(span > 0 ? (value - range.x) / span : 0.5f);
}

} // namespace

float UniversalCameraCompute::ComputeCurrentFov(const ComputeParams& p) {
    // A base of 60 degrees with zoomLevel 0.5 and maxZoom 0.4 narrows by 60 * 0.2, to 48.
    return p.baseFov - p.baseFov * (p.zoomLevel * p.maxZoom);
}

Vec2 UniversalCameraCompute::GetDragBoundsXFromFOV(const ComputeParams& p, float fov) {
    const float visible = 2 * p.focusDistance * std::tan(Radians(fov) / 2) * p.aspect;
    // A track 20 wide with 12 visible and a quarter given to turning leaves 0.75 * 8 * 0.5 = 3 to
    // either side. Adjustments of 0 and 1 keep the full -3 to 3; a leftAdjust of 0.25 moves the
    // left end to -1.5.
    const float half = (1 - p.rotateToPanPercentage) * std::abs(p.cameraTrackWidth - visible) * 0.5f;
    return {2 * half * Clamp01(p.leftAdjust) - half, 2 * half * Clamp01(p.rightAdjust) - half};
}

Vec2 UniversalCameraCompute::GetDragBoundsX(const ComputeParams& p) {
    return GetDragBoundsXFromFOV(p, ComputeCurrentFov(p));
}

Vec2 UniversalCameraCompute::GetDragBoundsY(const ComputeParams& p) {
    const float visible = 2 * p.focusDistance * std::tan(Radians(ComputeCurrentFov(p)) / 2);
    const float half = (1 - p.rotateToPanPercentage) * std::abs(p.cameraTrackHeight - visible) * 0.5f;
    return {-half, half};
}

RailCameraTransform UniversalCameraCompute::GetCameraTransformAtOffset(float dragOffsetX, float dragOffsetY, float zoom,
                                                                       const ComputeParams& p) {
    ComputeParams at = p;
    at.zoomLevel = zoom;
    const float fov = ComputeCurrentFov(at);
    const Vec2 xRange = GetDragBoundsXFromFOV(p, fov);
    const Vec2 yRange = GetDragBoundsY(at);
    const float height = 2 * p.focusDistance * std::tan(Radians(fov) / 2);
    const float width = height * p.aspect;
    // A view at least as wide as the track has nothing to slide along, so it stays centred; the
    // same goes for height.
    const float cx = width < p.cameraTrackWidth ? ClampLowLast(dragOffsetX, xRange.x, xRange.y) : 0;
    const float cy = height < p.cameraTrackHeight ? ClampLowLast(dragOffsetY, yRange.x, yRange.y) : 0;
    const float turnX =
        Degrees(std::asin(std::clamp((p.cameraTrackWidth / 2 - width / 2) / p.focusDistance, -1.f, 1.f))) *
        p.rotateToPanPercentage;
    const float turnY =
        Degrees(std::asin(std::clamp((p.cameraTrackHeight / 2 - height / 2) / p.focusDistance, -1.f, 1.f))) *
        p.rotateToPanPercentage;
    // The turn follows the slide: none at the middle of the range, the full angle at its ends.
    // Pitch runs with the opposite sign to yaw.
    const float yaw = turnX * (2 * Position(cx, xRange) - 1);
    const float pitch = turnY * (1 - 2 * Position(cy, yRange));
    const Quat base = LookRotation(EulerRotation({0, p.cameraRotateY, 0}) * p.cameraTrackForwardVector);
    const Quat turned = base * EulerRotation({pitch, yaw, 0});
    RailCameraTransform pose;
    pose.rotation = LookRotation(turned * Vec3(0, 0, 1));
    pose.position = p.cameraTrackOrigin - p.cameraTrackForwardVector * p.focusDistance + p.cameraTrackRightVector * cx +
                    p.cameraTrackUpVector * cy;
    // The limited offsets are returned with the pose, so a caller can store those instead of the
    // ones it asked for.
    pose.constrainedDragOffsetX = cx;
    pose.constrainedDragOffsetY = cy;
    return pose;
}

RailCameraTransform UniversalCameraCompute::GetCameraTransformAtOffset(const ComputeParams& p) {
    return GetCameraTransformAtOffset(p.dragOffsetX, p.dragOffsetY, p.zoomLevel, p);
}

float UniversalCameraCompute::EvaluateAlignment(float dragOffsetX, float dragOffsetY, Vec3 targetPos, float targetZoom,
                                                const ComputeParams& p) {
    const RailCameraTransform pose = GetCameraTransformAtOffset(dragOffsetX, dragOffsetY, targetZoom, p);
    const Vec3 toTarget = targetPos - pose.position;
    const float distance = glm::length(toTarget);
    // The cosine of the angle between view and target: 1 is dead centre, and a target at the
    // camera itself scores 0.
    return distance > kNearlyZero ? glm::dot(pose.rotation * Vec3(0, 0, 1), toTarget / distance) : 0;
}

Vec2 UniversalCameraCompute::FindDragOffsetsToLookAt(const ComputeParams& p, Vec3 targetPos, float targetZoom,
                                                     int iterations) {
    ComputeParams at = p;
    at.zoomLevel = targetZoom;
    Vec2 xRange = GetDragBoundsXFromFOV(p, ComputeCurrentFov(at));
    Vec2 yRange = GetDragBoundsY(at);
    Vec2 best(0);
    float bestScore = -std::numeric_limits<float>::infinity();
    for (int pass = 0; pass < iterations; ++pass) {
        // Each pass tries the start, one third and two thirds of each range: -3 to 3 gives -3, -1
        // and 1. The next range reaches one step to either side of the best, so it is two thirds
        // as long.
        const float stepX = (xRange.y - xRange.x) / 3;
        const float stepY = (yRange.y - yRange.x) / 3;
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                const Vec2 candidate(xRange.x + stepX * static_cast<float>(j),
                                     yRange.x + stepY * static_cast<float>(k));
                const float score = EvaluateAlignment(candidate.x, candidate.y, targetPos, targetZoom, p);
                // Being strict, the test keeps the earliest candidate on a tie, and the best
                // carries over between passes, so a later pass cannot make the result worse.
                if (score > bestScore) {
                    bestScore = score;
                    best = candidate;
                }
            }
        }
        xRange = {best.x - stepX, best.x + stepX};
        yRange = {best.y - stepY, best.y + stepY};
    }
    // A range centred on a best near the edge reaches past the drag bounds, so the result goes
    // through the pose once more to be limited.
    const RailCameraTransform pose = GetCameraTransformAtOffset(best.x, best.y, targetZoom, p);
    return {pose.constrainedDragOffsetX, pose.constrainedDragOffsetY};
}

float UniversalCameraCompute::GetZoomLevel(float cellScreenAreaPercent, const AutoFocusSettings* settings,
                                           bool isPortrait) {
    if (!settings) {
        return 0;
    }
    const std::vector<ScreenAreaZoom>& entries =
        isPortrait ? settings->portraitScreenAreaZooms : settings->landscapeScreenAreaZooms;
    for (const ScreenAreaZoom& entry : entries) {
        // The first larger share wins, hence the rising order. With shares 0.2 and 0.5, a cell at
        // 0.3 takes the second zoom, and one at 0.5 or more takes 0, no zoom.
        if (entry.screenAreaPercent > cellScreenAreaPercent) {
            return entry.zoomLevel;
        }
    }
    return 0;
}

} // namespace velmora
