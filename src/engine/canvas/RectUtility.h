#pragma once

#include "engine/core/Math.h"

namespace velmora {

class Camera;
class RectTransform;

/// Conversions between the screen, the world and rectangles. `camera` is the canvas's; it is null for an overlay
/// canvas, whose world units are screen pixels.
namespace RectUtility {

Vec2 WorldToScreenPoint(const Ref<Camera>& camera, Vec3 worldPoint);
/// Where the line of sight through a screen point meets the rectangle's plane; absent when it does not.
std::optional<Vec3> ScreenToWorldPoint(const RectTransform& rect, Vec2 screenPoint, const Ref<Camera>& camera);
/// The nearest point of the rectangle's plane, in its own space; absent when the rectangle is scaled to nothing.
std::optional<Vec2> WorldToLocalPoint(const RectTransform& rect, Vec3 worldPoint);
std::optional<Vec2> ScreenToLocalPoint(const RectTransform& rect, Vec2 screenPoint, const Ref<Camera>& camera);
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Ref<Camera>& camera);

/// The box around one rectangle in the space of another.
Rect BoundsIn(const RectTransform& rect, const RectTransform& space);
/// The box around a rectangle in screen pixels, through the camera of the canvas that it is on.
Rect ScreenBounds(const RectTransform& rect);
/// The same for a rectangle in the space of a transform, such as the area beyond its own that a graphic takes touches
/// in.
Rect ScreenBounds(const RectTransform& transform, const Rect& local);

} // namespace RectUtility

} // namespace velmora
