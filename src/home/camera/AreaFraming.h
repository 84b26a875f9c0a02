#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace velmora {

struct Bounds;
class Camera;

/// Where a camera that stays where it stands should turn, and how wide it should see, for a box in the room to fill a
/// part of the screen: the option list frames the piece being chosen in the room above its sheet with it.
namespace AreaFraming {

struct Pose {
    Quat rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;
};

/// How far the view may narrow and widen from the camera's own.
struct Limits {
    float narrowest = 0.7f;
    float widest = 1.35f;
};

/// The pose that centres the box in `area` (pixels from the bottom left) and makes it fill most of it, the view
/// narrowing or widening only within the limits; a surface too large for that, seen through the camera's own view,
/// shows its far edge halfway up the area, and walls the top of their far side near the area's top. Absent when part of
/// the box lies behind the camera. The camera is left as it was.
std::optional<Pose> Solve(Camera& camera, const Bounds& box, const Rect& area, Limits limits = {});

} // namespace AreaFraming

} // namespace velmora
