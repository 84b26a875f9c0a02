#pragma once

#include "core/extensions/RectExtensions.h"
#include "engine/canvas/RectTransform.h"

// Every one of these accepts an absent rectangle or camera, and then does nothing or answers zero. For an overlay
// canvas, which has no camera, there is RectUtility::ScreenBounds.

namespace velmora {

class Camera;

NAMED_ENUM(Anchor, Center, TopLeft, TopCenter, TopRight, LeftCenter, RightCenter, BottomLeft, BottomCenter,
           BottomRight);
NAMED_ENUM(Direction, Down, Up, Left, Right);

/// Ignores the child's rotation and scale.
bool IsChildOverlapping(const Ref<RectTransform>& rect, const Ref<RectTransform>& child);
/// `TestCollision` of the two world rectangles; None, leaving `delta` alone, when one is absent.
CollisionResult TestWorldCollision(const Ref<RectTransform>& rectTransform, const Ref<RectTransform>& otherTransform,
                                   Vec2& delta);
/// The way from one's centre to the other's when they lie edge to edge.
Vec2 GetAdjacentPositionInDirection(const Ref<RectTransform>& rectTransform, const Ref<RectTransform>& otherTransform,
                                    Direction direction);

Ref<RectTransform> FirstChild(const Ref<RectTransform>& rect);
Ref<RectTransform> LastChild(const Ref<RectTransform>& rect);

/// The pivot goes to the anchor too, except that TopCenter leaves it in the middle.
void SetAnchor(const Ref<RectTransform>& rect, Anchor anchor, bool setPivot = true);

/// Where layout puts a rectangle in the space of one of its ancestors, leaving out every scale and rotation on the
/// way: where it stands once the animations that pop it in are over. Empty when `space` is not above it.
Rect LaidOutBoundsIn(const Ref<RectTransform>& rect, const Ref<Transform>& space);

/// These three go by the bottom-left and the top-right corner.
Rect GetWorldRect(const Ref<RectTransform>& rectTransform);
Rect GetScreenRect(const Ref<RectTransform>& rectTransform, const Ref<Camera>& canvasCamera);
Vec2 GetScreenCenter(const Ref<RectTransform>& rect, const Ref<Camera>& canvasCamera);
/// These two bound all four corners.
Vec2 ScreenRectMin(const Ref<RectTransform>& rect, const Ref<Camera>& canvasCamera);
Vec2 ScreenRectMax(const Ref<RectTransform>& rect, const Ref<Camera>& canvasCamera);

} // namespace velmora
