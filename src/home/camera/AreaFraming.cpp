#include "home/camera/AreaFraming.h"

#include "engine/graphics/Bounds.h"
#include "engine/graphics/Camera.h"

namespace velmora {

namespace {

/// Each pass turns and zooms by what the last one measured; the projection bends a little, so a few passes settle it.
constexpr int kPasses = 8;
/// The share of the area that the box fills on its tighter side.
constexpr float kFill = 0.8f;
/// A surface too large to fit, such as a floor, shows its far edge halfway up the area, through the camera's own view:
/// its middle would bring the room's front edge into view, and a wider view more of it.
constexpr float kFarEdgeHeight = 0.5f;
/// Walls too large to fit show the top of their far side this far up the area: they fill it, and the ceiling stays out
/// of it. Their box's top runs on above the screen where the side walls pass the camera, and would tip it to the beams.
constexpr float kUprightTopHeight = 0.95f;
/// A box whose height is more than this share of its width and depth stands upright, as walls do; a floor lies flat.
constexpr float kUprightShare = 0.25f;
/// What of a box lies nearer the camera than this, along the way it looks, is left out of it: a floor runs out under
/// the camera, where its corners would throw the box across the screen.
constexpr float kNearest = 4;
/// How far below and above level the camera may come to look.
constexpr float kSteepestPitch = 55;
constexpr float kHighestPitch = -20;

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

float HalfTan(float fieldOfView) {
    return std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
}

float FieldOfViewOf(float halfTan) {
    return Degrees(std::atan(halfTan)) * 2;
}

/// Degrees below level that the camera's forward points.
float PitchOf(const Quat& rotation) {
    const Vec3 forward = rotation * kForward;
    return Degrees(std::atan2(-forward.y, std::hypot(forward.x, forward.z)));
}

/// The axis of the room that lies most along `forward`.
int AxisAlong(Vec3 forward) {
    int axis = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::abs(forward[i]) > std::abs(forward[axis])) {
            axis = i;
        }
    }
    return axis;
}

/// The box cut back along the room's axis that lies most along the camera's forward, to what lies `nearest` or further
/// ahead of the camera.
Bounds AheadOf(const Bounds& box, Vec3 position, Vec3 forward, float nearest) {
    const int axis = AxisAlong(forward);
    Vec3 low = box.Min();
    Vec3 high = box.Max();
    const float plane = position[axis] + std::copysign(nearest, forward[axis]);
    if (forward[axis] > 0) {
        low[axis] = std::clamp(plane, low[axis], high[axis]);
    } else {
        high[axis] = std::clamp(plane, low[axis], high[axis]);
    }
    return Bounds::FromMinMax(low, high);
}

/// The face of the box furthest ahead along that axis.
Bounds FarFaceOf(const Bounds& box, Vec3 forward) {
    const int axis = AxisAlong(forward);
    Vec3 low = box.Min();
    Vec3 high = box.Max();
    if (forward[axis] > 0) {
        low[axis] = high[axis];
    } else {
        high[axis] = low[axis];
    }
    return Bounds::FromMinMax(low, high);
}

bool Upright(const Bounds& box) {
    const Vec3 size = box.Max() - box.Min();
    return size.y > kUprightShare * std::max(size.x, size.z);
}

/// The camera as it was, whatever happens between.
class Restore {
public:
    explicit Restore(Camera& camera)
        : _camera(camera), _rotation(camera.GetTransform()->Rotation()), _fieldOfView(camera.fieldOfView) {}
    ~Restore() {
        _camera.GetTransform()->SetRotation(_rotation);
        _camera.fieldOfView = _fieldOfView;
    }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    Camera& _camera;
    Quat _rotation;
    float _fieldOfView;
};

} // namespace

std::optional<AreaFraming::Pose> AreaFraming::Solve(Camera& camera, const Bounds& box, const Rect& area,
                                                    Limits limits) {
    if (area.width <= 0 || area.height <= 0) {
        return std::nullopt;
    }
    const Restore restore(camera);
    const Ref<Transform> transform = camera.GetTransform();
    const float own = HalfTan(camera.fieldOfView);
    const float narrowest = own * limits.narrowest;
    const float widest = own * limits.widest;
    Pose pose{transform->Rotation(), camera.fieldOfView};
    const Vec3 forward = transform->Rotation() * kForward;
    const Bounds ahead = AheadOf(box, transform->Position(), forward, kNearest);
    const bool upright = Upright(box);
    const Bounds farFace = FarFaceOf(box, forward);
    for (int pass = 0; pass < kPasses; ++pass) {
        transform->SetRotation(pose.rotation);
        camera.fieldOfView = pose.fieldOfView;
        const std::optional<Rect> seen = camera.ScreenRectOf(ahead);
        if (!seen) {
            return std::nullopt;
        }
        const float focal = camera.PixelRect().height / 2 / HalfTan(pose.fieldOfView);
        const float scale = std::max(seen->width / (area.width * kFill), seen->height / (area.height * kFill));
        const bool fits = HalfTan(pose.fieldOfView) * scale <= widest;
        // A surface stays centred as the room is; its far edge comes up, or down to the top of the area for walls.
        const std::optional<Rect> far = upright ? camera.ScreenRectOf(farFace) : seen;
        if (!far) {
            return std::nullopt;
        }
        const float edgeHeight = upright ? kUprightTopHeight : kFarEdgeHeight;
        Vec2 miss = fits ? area.Center() - seen->Center() : Vec2(0, area.y + area.height * edgeHeight - far->YMax());
        // A flat piece too wide for the area that lies to one side, as a rug does on a phone, comes to its middle, seen
        // as widely as the camera may: else one end runs off the screen while the area lies bare beside the other. A
        // floor past both sides stays as it is.
        const bool toOneSide = !fits && !upright && (seen->x > area.x || seen->XMax() < area.XMax());
        if (toOneSide) {
            miss.x = area.Center().x - seen->Center().x;
        }
        // Turning right moves the room left on screen; tipping down moves it up.
        const float yaw = -Degrees(std::atan(miss.x / focal));
        float pitch = Degrees(std::atan(miss.y / focal));
        pitch = std::clamp(PitchOf(pose.rotation) + pitch, kHighestPitch, kSteepestPitch) - PitchOf(pose.rotation);
        pose.rotation = AngleAxis(yaw, kUp) * pose.rotation * AngleAxis(pitch, kRight);
        const float halfTan =
            fits ? std::clamp(HalfTan(pose.fieldOfView) * scale, narrowest, widest) : (toOneSide ? widest : own);
        pose.fieldOfView = FieldOfViewOf(halfTan);
    }
    return pose;
}

} // namespace velmora
