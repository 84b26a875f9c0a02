/*
 * Blends two camera targets and registers the camera records' fields with the type system. The
 * longer blend starts from the plain one and replaces only its field of view, working from the
 * width seen rather than the angle. Both clamp `t`, so a value outside 0 to 1 gives an end pose.
 */
#include "home/camera/CameraTarget.h"

namespace velmora {

namespace {

float WidthSeen(float fov, float focusDistance, float aspect) {
    return 2 * focusDistance * std::tan(fov * kDegToRad / 2) * aspect;
}

} // namespace

CameraTarget CameraTarget::Lerp(const CameraTarget& a, const CameraTarget& b, float t) {
    const float s = Clamp01(t);
    CameraTarget blend;
    blend.position = a.position + (b.position - a.position) * s;
    // Blended as quaternions, so a turn from 350 to 10 degrees passes through 0, not 180.
    blend.rotation = EulerAngles(Slerp(EulerRotation(a.rotation), EulerRotation(b.rotation), s));
    blend.fov = a.fov + (b.fov - a.fov) * s;
    blend.leftAdjust = a.leftAdjust + (b.leftAdjust - a.leftAdjust) * s;
    blend.rightAdjust = a.rightAdjust + (b.rightAdjust - a.rightAdjust) * s;
    blend.trackWidthAdjust = a.trackWidthAdjust + (b.trackWidthAdjust - a.trackWidthAdjust) * s;
    blend.trackHeightAdjust = a.trackHeightAdjust + (b.trackHeightAdjust - a.trackHeightAdjust) * s;
    blend.cameraRotateY = a.cameraRotateY + (b.cameraRotateY - a.cameraRotateY) * s;
    return blend;
}

CameraTarget CameraTarget::Lerp(const CameraTarget& a, const CameraTarget& b, float t, float focusDistance,
                                float aspectA, float aspectB, float aspectT) {
    CameraTarget blend = Lerp(a, b, t);
    const float widthA = WidthSeen(a.fov, focusDistance, aspectA);
    const float widthB = WidthSeen(b.fov, focusDistance, aspectB);
    const float width = widthA + Clamp01(t) * (widthB - widthA);
    // Inverts WidthSeen for the new aspect. At distance 5, 60 degrees at aspect 0.5 sees 2.89 and
    // 40 degrees at aspect 1 sees 3.64; halfway is 3.26, which at aspect 0.75 needs about 47
    // degrees, not 50. The distance cancels out but must not be zero.
    blend.fov = 2 * std::atan(width / (2 * focusDistance * aspectT)) / kDegToRad;
    return blend;
}

DESCRIBE(CameraTarget) {
    OPTIONAL_FIELD(position);
    OPTIONAL_FIELD(rotation);
    OPTIONAL_FIELD(fov);
    OPTIONAL_FIELD(leftAdjust);
    OPTIONAL_FIELD(rightAdjust);
    OPTIONAL_FIELD(trackWidthAdjust);
    OPTIONAL_FIELD(trackHeightAdjust);
    OPTIONAL_FIELD(cameraRotateY);
}

DESCRIBE(TemplateFrustumParams) {
    NAMED_FIELD("fov", fov);
    NAMED_FIELD("near", nearClipPlane);
    NAMED_FIELD("far", farClipPlane);
}

DESCRIBE(FlythroughKeyframe) {
    OPTIONAL_FIELD(position);
    OPTIONAL_FIELD(rotation);
    OPTIONAL_FIELD(fov);
}

DESCRIBE(FlythroughData) {
    OPTIONAL_FIELD(start);
    OPTIONAL_FIELD(end);
    OPTIONAL_FIELD(curve);
    OPTIONAL_FIELD(duration);
}

} // namespace velmora
